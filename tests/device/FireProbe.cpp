// Preloaded into the game by the end-to-end tests to see a shot fired from
// outside: the first sound the game loads is the shot's, and every time it
// starts playing a line "fire" is appended to the file named by
// TARVOLUNE_FIRE_LOG. Everything else goes on to SDL_mixer unchanged.
#include <SDL_mixer.h>

#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

Mix_Chunk* shotSound = nullptr;
int soundsLoaded = 0;

template <typename Function>
Function mixerOwn(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void noteFire()
{
    const char* log = std::getenv("TARVOLUNE_FIRE_LOG");
    if (log == nullptr) {
        return;
    }
    int fd = open(log, O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (fd >= 0) {
        ssize_t ignored = write(fd, "fire\n", 5);
        (void)ignored;
        close(fd);
    }
}

}  // namespace

extern "C" Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* source, int freeSource)
{
    static auto load = mixerOwn<Mix_Chunk* (*)(SDL_RWops*, int)>("Mix_LoadWAV_RW");
    Mix_Chunk* chunk = load(source, freeSource);
    if (soundsLoaded++ == 0) {
        shotSound = chunk;
    }
    return chunk;
}

extern "C" int Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks)
{
    static auto play = mixerOwn<int (*)(int, Mix_Chunk*, int, int)>("Mix_PlayChannelTimed");
    if (chunk != nullptr && chunk == shotSound) {
        noteFire();
    }
    return play(channel, chunk, loops, ticks);
}
