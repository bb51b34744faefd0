// The building blocks of the sound effects: a stereo buffer of samples in
// about -1..1 at 22050 Hz, noise, oscillators, filters and the finishing
// step that scales, fades and converts to 16-bit PCM.
#pragma once

#include "Random.h"
#include "WavWriter.h"

#include <vector>

constexpr int synthSampleRate = 22050;

class SoundBuffer {
public:
    explicit SoundBuffer(double seconds);

    int frames() const { return static_cast<int>(left_.size()); }
    double seconds(int frame) const { return static_cast<double>(frame) / synthSampleRate; }
    void add(int frame, double left, double right);
    double left(int frame) const { return left_[static_cast<std::size_t>(frame)]; }
    double right(int frame) const { return right_[static_cast<std::size_t>(frame)]; }

private:
    std::vector<double> left_;
    std::vector<double> right_;
};

// A first-order low-pass filter; the cutoff may change every sample.
class LowPass {
public:
    double step(double input, double cutoffHz);

private:
    double state_ = 0.0;
};

// A sine oscillator whose frequency may change every sample without clicks,
// because it keeps its phase rather than computing it from time.
class Oscillator {
public:
    explicit Oscillator(double startPhase = 0.0) : phase_(startPhase) {}
    // The next sample of sin; `harmonics` adds odd overtones for a buzzier,
    // square-like tone (0 gives a pure sine).
    double step(double frequencyHz, double harmonics = 0.0);

private:
    double phase_;
};

// e^(-rate * t): the decay of every envelope here.
double decay(double rate, double seconds);

// Scales the loudest sample to `peak` (below 1, so below full scale), fades
// in over fadeInMs and out over fadeOutMs so the first and last samples are
// silent, and rounds to 16-bit stereo PCM.
StereoPcm finish(const SoundBuffer& sound, double peak, double fadeInMs, double fadeOutMs);
