/*
 * Blends colours in integer steps. mix interpolates each channel in 1/256 steps, ramp finds the
 * two stops around a position and mixes them, and scaled multiplies the channels.
 */
#include "Rgb.h"

namespace {

int clampChannel(int value) { return value < 0 ? 0 : (value > 255 ? 255 : value); }

// Integer division truncates, so mixing 0 toward 255 at amount 128 gives 127.
int blendChannel(int a, int b, int amount) { return a + ((b - a) * amount) / 256; }

} // namespace

Rgb mix(Rgb a, Rgb b, int amount) {
    if (amount < 0) amount = 0;
    if (amount > 256) amount = 256;
    return Rgb(blendChannel(a.r, b.r, amount), blendChannel(a.g, b.g, amount),
               blendChannel(a.b, b.b, amount));
}

Rgb ramp(const Rgb* stops, int stopCount, int position4096) {
    if (stopCount == 1 || position4096 <= 0) return stops[0];
    if (position4096 >= 4096) return stops[stopCount - 1];
    const int spans = stopCount - 1;
    // With three stops at position 3072, scaledPosition is 6144, giving index 1 and within 2048.
    // The result is stops[1] mixed toward stops[2] at 128.
    const int scaledPosition = position4096 * spans;
    const int index = scaledPosition / 4096;
    const int within = scaledPosition % 4096;
    return mix(stops[index], stops[index + 1], within / 16);
}

Rgb scaled(Rgb colour, int scale256) {
    return Rgb(clampChannel(colour.r * scale256 / 256), clampChannel(colour.g * scale256 / 256),
               clampChannel(colour.b * scale256 / 256));
}
