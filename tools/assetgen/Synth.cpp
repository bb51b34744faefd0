/*
 * Sounds are built by summing layers into a SoundBuffer of floating-point left and right samples,
 * one per frame at 22050 Hz. LowPass and Oscillator carry state from one call to the next, so each
 * voice needs its own instance, stepped once per frame in order. finish then scales the buffer to
 * a peak, fades both ends and turns it into interleaved 16-bit PCM.
 */
#include "Synth.h"

#include "PortableMath.h"

#include <cmath>

// The frame count is truncated: 0.5 s gives 11025 frames, all silent at the start.
SoundBuffer::SoundBuffer(double seconds)
    : left_(static_cast<std::size_t>(seconds * synthSampleRate), 0.0),
      right_(static_cast<std::size_t>(seconds * synthSampleRate), 0.0) {}

// Layers mix by addition. The frame must be in 0..frames()-1, because the vectors are indexed
// without a bounds check.
void SoundBuffer::add(int frame, double left, double right) {
    left_[static_cast<std::size_t>(frame)] += left;
    right_[static_cast<std::size_t>(frame)] += right;
}

double LowPass::step(double input, double cutoffHz) {
    // With a 1000 Hz cutoff, 2π·1000/22050 ≈ 0.285 and e^-0.285 ≈ 0.752, so the state moves about
    // 25% of the way to the input on each sample.
    const double amount = 1.0 - portable::exponential(-2.0 * portable::pi * cutoffHz / synthSampleRate);
    state_ += (input - state_) * amount;
    return state_;
}

namespace {

// Overtones fade out as they near half the sample rate, where they would
// fold back as harsh, unrelated pitches.
double belowNyquist(double frequencyHz) { return portable::clamp((9500.0 - frequencyHz) / 2000.0, 0.0, 1.0); }

} // namespace

double Oscillator::step(double frequencyHz, double harmonics) {
    // These are the 3rd and 5th terms of a square wave's series, each at 1/n strength.
    const double third = belowNyquist(3.0 * frequencyHz) * portable::sine(3.0 * phase_) / 3.0;
    const double fifth = belowNyquist(5.0 * frequencyHz) * portable::sine(5.0 * phase_) / 5.0;
    const double value = portable::sine(phase_) + harmonics * (third + fifth);
    phase_ += 2.0 * portable::pi * frequencyHz / synthSampleRate;
    // A single subtraction is enough while one step's increment stays under 2π, that is, while the
    // frequency stays below the sample rate.
    if (phase_ > 2.0 * portable::pi) phase_ -= 2.0 * portable::pi;
    return value;
}

// With a rate of 5 at 0.2 s, this gives e^-1 ≈ 0.37.
double decay(double rate, double seconds) { return portable::exponential(-rate * seconds); }

namespace {

// A raised-cosine ramp from 0 to 1 over `length` samples.
double fadeGain(int position, int length) {
    // A zero length hits this case first, so a zero-millisecond fade leaves the sound untouched.
    if (position >= length) return 1.0;
    if (position <= 0) return 0.0;
    return 0.5 - 0.5 * portable::cosine(portable::pi * position / length);
}

std::int16_t toSample(double value) {
    // The value is rounded half up, and clamping to ±32767 keeps the output symmetric; -32768
    // never appears.
    const double scaled = std::floor(value * 32767.0 + 0.5);
    return static_cast<std::int16_t>(portable::clamp(scaled, -32767.0, 32767.0));
}

} // namespace

StereoPcm finish(const SoundBuffer& sound, double peak, double fadeInMs, double fadeOutMs) {
    double loudest = 0.0;
    for (int frame = 0; frame < sound.frames(); ++frame)
        loudest = std::fmax(loudest, std::fmax(std::fabs(sound.left(frame)), std::fabs(sound.right(frame))));
    // A silent buffer gets a gain of 0, which avoids dividing by zero.
    const double gain = loudest > 0.0 ? peak / loudest : 0.0;
    // A 5 ms fade spans 5·22050/1000 = 110.25, truncated to 110 frames.
    const int fadeIn = static_cast<int>(fadeInMs * synthSampleRate / 1000.0);
    const int fadeOut = static_cast<int>(fadeOutMs * synthSampleRate / 1000.0);
    StereoPcm pcm;
    pcm.sampleRate = synthSampleRate;
    const int last = sound.frames() - 1;
    for (int frame = 0; frame < sound.frames(); ++frame) {
        // The fade-out counts back from the last frame, so the last frame is 0 whenever fadeOut is
        // above 0.
        const double fade = fadeGain(frame, fadeIn) * fadeGain(last - frame, fadeOut);
        pcm.samples.push_back(toSample(sound.left(frame) * gain * fade));
        pcm.samples.push_back(toSample(sound.right(frame) * gain * fade));
    }
    return pcm;
}
