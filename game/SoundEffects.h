// The game's three sound effects. A sound whose file is missing or damaged
// stays silent: its chunk is null and playing it does nothing.
#pragma once

#include <SDL_mixer.h>

#include <memory>

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

struct SoundEffects {
    ChunkPtr fireSound;               // "zing.wav": a shot leaves a gun
    ChunkPtr buildingExplosionSound;  // "explodebldg.wav": a rock destroys a building
    ChunkPtr rockExplosionSound;      // "exploderock.wav": a shot destroys a rock
};

// Loads the three WAV files from the working directory, in that order.
// Needs the mixer open.
SoundEffects loadSoundEffects();

// Loads one WAV file; null when it cannot be opened or decoded.
ChunkPtr loadSound(const char* path);

// Plays `chunk` once on the first free channel; nothing for a null chunk.
void playSound(const ChunkPtr& chunk);
