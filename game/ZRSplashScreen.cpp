/*
 * Runs the title screen. It loads the picture into a splash, then loops, calling the subclass
 * hooks around each redraw, until a polled event has a type that ends the title.
 */
#include "ZRSplashScreen.h"

namespace {
// Bits 2, 5, 10 and 12: key down, mouse button down, joystick button down,
// quit.
constexpr Uint32 kTitleEndingTypes = 0x1424;
constexpr Uint8 kHighestEndingType = SDL_QUIT;
constexpr Uint32 kTitlePassDelay = 10;

void discardPendingEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}
}  // namespace

bool endsTitle(Uint8 eventType) {
    // SDL_QUIT is the highest bit in the mask. Checking the type against it first keeps the shift
    // below the mask's 32-bit width for every larger event type.
    return eventType <= kHighestEndingType && ((kTitleEndingTypes >> eventType) & 1u);
}

void loadTitlePicture(ZRSplashScreen& splash, const char* path) {
    splash.picture = loadDisplayFormatBmp(path);
    splash.sourceRect = {0, 0, static_cast<Uint16>(splash.picture->w), static_cast<Uint16>(splash.picture->h)};
}

void runTitleScreen(ZRSplashScreen& splash) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    // A press made before the picture appeared must not skip it.
    discardPendingEvents();
    splash.onShow(screen);
    bool titleDone = false;
    do {
        splash.onFrame(screen);
        SDL_Event event;
        // One event is taken per pass, so queued events drain 10 ms apart. The pass that sees the
        // ending event still draws and flips before the loop stops.
        if (SDL_PollEvent(&event) && endsTitle(event.type)) titleDone = true;
        SDL_BlitSurface(splash.picture.get(), &splash.sourceRect, screen, nullptr);
        splash.onDraw(screen);
        SDL_Flip(screen);
        SDL_Delay(kTitlePassDelay);
    } while (!titleDone);
    splash.onHide(screen);
}
