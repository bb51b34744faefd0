#include "SoundEffects.h"

#include "PortableMath.h"
#include "Synth.h"

namespace {

// Every sound is scaled to this peak: loud, with headroom below full scale
// so the mixer's sum of a few effects clips less.
constexpr double peakLevel = 0.84;

} // namespace

StereoPcm makeZing() {
    SoundBuffer sound(0.32);
    Oscillator leftTone;
    Oscillator rightTone;
    Oscillator wobble;
    Random random(0x2196u);
    LowPass fizzBody;
    LowPass fizzTop;
    for (int frame = 0; frame < sound.frames(); ++frame) {
        const double t = sound.seconds(frame);
        // Falls from about 2.4 kHz to 300 Hz, fast at first.
        const double pitch = 2100.0 * decay(11.0, t) + 300.0;
        const double vibrato = 1.0 + 0.02 * wobble.step(38.0);
        const double body = decay(7.5, t);
        // The two channels are detuned a little, which widens the shot
        // without losing it when they are mixed to one speaker.
        const double left = leftTone.step(pitch * vibrato, 0.7) * body;
        const double right = rightTone.step(pitch * vibrato * 1.0015, 0.7) * body;
        // A band of noise between about 2.5 and 7 kHz, gone in 50 ms.
        const double hiss = fizzTop.step(random.signedUnit(), 7000.0);
        const double fizz = (hiss - fizzBody.step(hiss, 2500.0)) * decay(40.0, t) * 0.5;
        sound.add(frame, left + fizz, right + fizz);
    }
    return finish(sound, peakLevel, 2.0, 25.0);
}

StereoPcm makeRockExplosion() {
    SoundBuffer sound(0.4);
    Random random(0x40C4u);
    LowPass leftNoise;
    LowPass rightNoise;
    Oscillator thump;
    for (int frame = 0; frame < sound.frames(); ++frame) {
        const double t = sound.seconds(frame);
        const double cutoff = 5200.0 * decay(9.0, t) + 500.0;
        const double burst = decay(11.0, t);
        const double left = leftNoise.step(random.signedUnit(), cutoff) * burst * 1.6;
        const double right = rightNoise.step(random.signedUnit(), cutoff) * burst * 1.6;
        // Sharp crackles in the first tenth of a second: single sample
        // spikes, softened by the noise filters' neighbours.
        const double crackle = (t < 0.12 && random.below(90) == 0) ? random.signedUnit() * 0.8 * burst : 0.0;
        const double low = thump.step(150.0 * decay(12.0, t) + 55.0) * decay(16.0, t) * 0.7;
        sound.add(frame, left + low + crackle, right + low - crackle * 0.5);
    }
    return finish(sound, peakLevel, 1.5, 40.0);
}

StereoPcm makeBuildingExplosion() {
    SoundBuffer sound(2.0);
    Random random(0xB1D6u);
    LowPass leftRoar;
    LowPass rightRoar;
    LowPass leftRumble;
    LowPass rightRumble;
    LowPass debrisFilter;
    Oscillator boom;
    Oscillator sway;
    double debris = 0.0;
    for (int frame = 0; frame < sound.frames(); ++frame) {
        const double t = sound.seconds(frame);
        // The roar darkens as it dies away.
        const double cutoff = 1600.0 * decay(3.2, t) + 160.0;
        const double roar = decay(2.4, t) * (1.0 - decay(60.0, t) * 0.4);
        const double left = leftRoar.step(random.signedUnit(), cutoff) * roar * 1.9;
        const double right = rightRoar.step(random.signedUnit(), cutoff) * roar * 1.9;
        // A slow swell in the rumble, as walls come down in turns.
        const double swell = 0.75 + 0.25 * sway.step(3.0);
        const double rumbleLeft = leftRumble.step(random.signedUnit(), 110.0) * decay(1.5, t) * 4.0 * swell;
        const double rumbleRight = rightRumble.step(random.signedUnit(), 110.0) * decay(1.5, t) * 4.0 * swell;
        const double low = boom.step(62.0 * decay(2.5, t) + 28.0) * decay(3.0, t) * 0.9;
        const double crack = random.signedUnit() * decay(45.0, t) * 0.6;
        // Debris: knocks that thin out over the second and a half after the
        // blast, panned by chance.
        if (t > 0.15 && t < 1.7 && random.below(static_cast<int>(500.0 + t * 900.0)) == 0)
            debris = random.signedUnit() * 0.9 * decay(1.4, t);
        debris *= 0.996;
        const double knock = debrisFilter.step(debris * random.signedUnit(), 1800.0);
        sound.add(frame, left + rumbleLeft + low + crack + knock, right + rumbleRight + low + crack - knock * 0.6);
    }
    return finish(sound, peakLevel, 2.0, 120.0);
}
