// Encodes stereo 16-bit signed little-endian PCM as a RIFF WAVE file, the
// format SDL_mixer loads for the game's sound effects.
#pragma once

#include <cstdint>
#include <vector>

struct StereoPcm {
    int sampleRate = 22050;
    // Interleaved left, right, left, right...
    std::vector<std::int16_t> samples;
};

std::vector<std::uint8_t> encodeWav(const StereoPcm& sound);
