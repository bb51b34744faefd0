/*
 * Loads the three effect chunks one file at a time, so a file that will not open or decode leaves
 * only its own chunk null. It also plays a chunk once, only when it is not null.
 */
#include "SoundEffects.h"

ChunkPtr loadSound(const char* path) {
    SDL_RWops* stream = SDL_RWFromFile(path, "rb");
    if (!stream) return nullptr;
    return ChunkPtr(Mix_LoadWAV_RW(stream, 1));
}

SoundEffects loadSoundEffects() {
    SoundEffects sounds;
    sounds.fireSound = loadSound("zing.wav");
    sounds.buildingExplosionSound = loadSound("explodebldg.wav");
    sounds.rockExplosionSound = loadSound("exploderock.wav");
    return sounds;
}

void playSound(const ChunkPtr& chunk) {
    if (chunk) Mix_PlayChannel(-1, chunk.get(), 0);
}
