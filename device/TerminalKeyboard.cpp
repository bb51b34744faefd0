#include "TerminalKeyboard.h"

#include "Keymap.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// With signal characters off, Ctrl-C reaches the keyboard as this character.
constexpr SDLKey ctrlCSymbol = SDLKey(3);

SDL_keysym keyForByte(unsigned char byte)
{
    SDL_keysym key{};
    key.scancode = Uint8(byte & 0x7F);
    key.sym = keySymbolFor(byte);
    key.mod = KMOD_NONE;
    key.unicode = 0;
    return key;
}

}  // namespace

TerminalKeyboard::TerminalKeyboard(InputSink& sink, std::string terminalPath)
    : sink_(sink), terminalPath_(std::move(terminalPath))
{
}

TerminalKeyboard::~TerminalKeyboard()
{
    closeKeyboard();
}

int TerminalKeyboard::openKeyboard()
{
    if (keyboardFd >= 0) {
        return keyboardFd;
    }
    // O_NOCTTY only matters for an injected path: the real "/dev/tty" is
    // already the controlling terminal.
    keyboardFd = ::open(terminalPath_.c_str(), O_RDWR | O_NOCTTY);
    return keyboardFd;
}

int TerminalKeyboard::enterTerminalMode()
{
    if (keyboardFd < 0) {
        return keyboardFd;
    }
    termios current;
    if (tcgetattr(keyboardFd, &current) < 0) {
        closeKeyboard();
        SDL_SetError("Unable to get terminal attributes");
        return -1;
    }
    // Every mode set reads the settings, but only the first reading is the
    // player's: a later one finds our own character mode, and handing that
    // back at close would leave the terminal dead.
    if (!haveSavedTermios) {
        savedTermios = current;
        haveSavedTermios = true;
    }
    termios characterMode = current;
    characterMode.c_iflag &= ~(ISTRIP | IGNCR | ICRNL | INLCR | IXOFF | IXON);
    characterMode.c_lflag = 0;
    characterMode.c_cc[VTIME] = 0;
    characterMode.c_cc[VMIN] = 1;
    tcflush(keyboardFd, TCIFLUSH);
    if (tcsetattr(keyboardFd, TCSAFLUSH, &characterMode) < 0) {
        closeKeyboard();
        SDL_SetError("Unable to set terminal attributes");
        return -1;
    }
    return keyboardFd;
}

bool TerminalKeyboard::hasInput() const
{
    if (keyboardFd < 0) {
        return false;
    }
    // poll rather than select: same zero-timeout test, no FD_SETSIZE limit.
    pollfd watch{keyboardFd, POLLIN, 0};
    return ::poll(&watch, 1, 0) > 0;
}

int TerminalKeyboard::pumpConsoleEvents()
{
    int total = 0;
    int posted = 0;
    do {
        posted = 0;
        if (!hasInput()) {
            break;
        }
        unsigned char bytes[maxReadBytes];
        ssize_t count = ::read(keyboardFd, bytes, sizeof bytes);
        // Three bytes or more at once are an escape sequence (a cursor key)
        // or typing faster than the game pumps: none of it is one key.
        if (count > 0 && count <= 2) {
            for (ssize_t i = 0; i < count; ++i) {
                posted += postKeyPress(SDL_PRESSED, keyForByte(bytes[i])) ? 1 : 0;
            }
        }
        total += posted;
    } while (posted > 0);
    return total;
}

bool TerminalKeyboard::postKeyPress(Uint8 state, const SDL_keysym& key)
{
    if (state != SDL_PRESSED) {
        return false;
    }
    sink_.holdKey(key.sym);
    return key.sym == ctrlCSymbol ? sink_.postQuit() : sink_.postKeyPress(key);
}

void TerminalKeyboard::leaveTerminalMode()
{
    // Before the first mode set nothing was changed, and savedTermios holds
    // no settings worth applying.
    if (!haveSavedTermios) {
        return;
    }
    tcsetattr(keyboardFd, TCSAFLUSH, &savedTermios);
    haveSavedTermios = false;
}

void TerminalKeyboard::closeKeyboard()
{
    if (keyboardFd >= 0) {
        leaveTerminalMode();
        // Descriptor 0 is left alone: it is the program's standard input.
        if (keyboardFd > 0) {
            ::close(keyboardFd);
        }
    }
    keyboardFd = -1;
    haveSavedTermios = false;
}
