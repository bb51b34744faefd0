// Construction, colour key, visibility and drawing of ZRSprite. Animation,
// motion and the collision tests live in ZRSpriteAnimation.cpp,
// ZRSpriteMotion.cpp and ZRSpriteCollision.cpp.
#include "ZRSprite.h"

#include <stdexcept>
#include <string>

#include "Clock.h"
#include "FloatToInt.h"

namespace {

[[noreturn]] void failWith(const char* path, const std::string& what) {
    throw std::runtime_error(std::string(path) + ": " + what + ": " + SDL_GetError());
}

// Frames are created with these channel masks and then converted to the
// display format; the masks only shape the blank surface.
constexpr Uint32 kBlankRedMask = 0xFFu;
constexpr Uint32 kBlankGreenMask = 0xFFu << 8;
constexpr Uint32 kBlankBlueMask = 0xFFu << 16;
constexpr Uint32 kBlankAlphaMask = 0xFFu << 24;

// SDL_BlitSurface clips against the target, but SDL_Rect holds 16-bit
// coordinates: a far-off draw position must not wrap back onto the screen.
constexpr Uint32 kLargestDrawCoordinate = 32767;

Sint16 toDrawCoordinate(float position) {
    Uint32 pixel = truncateToUnsigned(position);
    if (pixel > kLargestDrawCoordinate) pixel = kLargestDrawCoordinate;
    return static_cast<Sint16>(pixel);
}

}  // namespace

ZRSprite::ZRSprite(const char* path, int frames) : ZRSprite(path, frames, 1) {}

ZRSprite::ZRSprite(const char* path, int columns, int rows) {
    reset();
    if (columns < 1 || rows < 1) {
        SDL_SetError("%d x %d frames requested", columns, rows);
        failWith(path, "a sprite needs at least one frame");
    }
    sheet = loadDisplayFormatBmp(path);
    frameCount = static_cast<Uint32>(columns) * static_cast<Uint32>(rows);
    firstFrame = 0;
    lastFrame = frameCount - 1;
    frameHeight = sheet->h / rows;
    frameWidth = sheet->w / columns;
    if (frameWidth < 1 || frameHeight < 1) {
        SDL_SetError("a %d x %d sheet cut into %d x %d frames", sheet->w, sheet->h, columns, rows);
        failWith(path, "frames would be empty");
    }
    cutFrames(path, columns, rows);
    frame = 0;
    frameSurface = frames[0].get();
    insetY = frameHeight / 10;
    insetX = frameWidth / 10;
    colorKey = unmatchableColorKey();
    // What emptying the stack and pushing the running state would leave.
    animationTop = 0;
    animationStack[0] = runningState();
}

ZRSprite::~ZRSprite() {
    sheet.reset();
    for (SurfacePtr& cut : frames) cut.reset();
}

void ZRSprite::reset() {
    vx = vy = ax = ay = 0.0f;
    x = y = drawX = drawY = 0.0f;
    visible = true;
    Uint32 now = currentTicks();
    lastMoveTime = lastAnimationTime = lastAccelerationTime = now;
    moveInterval = animationInterval = accelerationInterval = 0;
    loopForever = false;
    loopsLeft = 0;
    playingOnce = false;
}

// Each frame is a display-format surface of its own, so drawing is one blit
// with no conversion. No colour key is set yet, so every pixel is copied.
void ZRSprite::cutFrames(const char* path, int columns, int rows) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    frames.resize(frameCount);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            SurfacePtr blank(SDL_CreateRGBSurface(screen->flags, frameWidth, frameHeight,
                                                  screen->format->BitsPerPixel, kBlankRedMask,
                                                  kBlankGreenMask, kBlankBlueMask, kBlankAlphaMask));
            if (!blank) failWith(path, "cannot create a frame");
            SurfacePtr cut(SDL_DisplayFormat(blank.get()));
            if (!cut) failWith(path, "cannot convert a frame to the display format");
            SDL_Rect source = {static_cast<Sint16>(column * frameWidth),
                               static_cast<Sint16>(row * frameHeight),
                               static_cast<Uint16>(frameWidth), static_cast<Uint16>(frameHeight)};
            SDL_BlitSurface(sheet.get(), &source, cut.get(), nullptr);
            frames[column + row * columns] = std::move(cut);
        }
    }
}

// Bits outside every channel mask are never set by SDL's conversions, so a
// key made only of them matches no pixel by accident.
Uint32 ZRSprite::unmatchableColorKey() const {
    const SDL_PixelFormat* format = sheet->format;
    return ~(format->Rmask | format->Gmask | format->Bmask | format->Amask);
}

void ZRSprite::setColorKey(int r, int g, int b) {
    // The sheet is in the display format, so its format maps colours exactly
    // as the video surface's does.
    colorKey = SDL_MapRGB(sheet->format, static_cast<Uint8>(r), static_cast<Uint8>(g),
                          static_cast<Uint8>(b));
    const Uint32 flags = SDL_SRCCOLORKEY | SDL_RLEACCEL;
    SDL_SetColorKey(sheet.get(), flags, colorKey);
    for (SurfacePtr& cut : frames) SDL_SetColorKey(cut.get(), flags, colorKey);
}

void ZRSprite::draw(SDL_Surface* target) {
    if (!visible) return;
    SDL_Rect source = {0, 0, static_cast<Uint16>(frameWidth), static_cast<Uint16>(frameHeight)};
    SDL_Rect destination = {toDrawCoordinate(drawX), toDrawCoordinate(drawY), 0, 0};
    SDL_BlitSurface(frameSurface, &source, target, &destination);
}

void ZRSprite::draw() { draw(SDL_GetVideoSurface()); }

void ZRSprite::applyDrawOffset(int dx, int dy) {
    drawX = x - static_cast<float>(dx);
    drawY = y - static_cast<float>(dy);
}

void ZRSprite::syncDrawPosition() {
    drawX = x;
    drawY = y;
}

bool ZRSprite::isOnScreen(int dx, int dy) {
    applyDrawOffset(dx, dy);
    if (!visible) return false;
    const SDL_Surface* screen = SDL_GetVideoSurface();
    if (!screen) return false;
    const float width = static_cast<float>(screen->w);
    const float height = static_cast<float>(screen->h);
    // Written so that a NaN coordinate fails.
    return drawX >= 0.0f && drawX < width && drawY >= 0.0f && drawY < height;
}

bool ZRSprite::isOnScreen() { return isOnScreen(0, 0); }
