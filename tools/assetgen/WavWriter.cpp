/*
 * Writes the 44-byte RIFF WAVE header for 2-channel, 16-bit integer PCM, then the samples. The
 * RIFF size is 36 plus the data size, which is the file length minus 8.
 */
#include "WavWriter.h"

#include "ByteWriter.h"

std::vector<std::uint8_t> encodeWav(const StereoPcm& sound) {
    const std::uint32_t channels = 2;
    const std::uint32_t bytesPerSample = 2;
    const std::uint32_t rate = static_cast<std::uint32_t>(sound.sampleRate);
    // The samples are already interleaved, so their count covers both channels.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.samples.size()) * bytesPerSample;

    ByteWriter out;
    out.tag("RIFF");
    out.u32(36 + dataBytes);
    out.tag("WAVE");
    out.tag("fmt ");
    out.u32(16);
    out.u16(1); // integer PCM
    out.u16(channels);
    out.u32(rate);
    // At 22050 Hz this is 88200 bytes per second, with 4-byte frames.
    out.u32(rate * channels * bytesPerSample);
    out.u16(channels * bytesPerSample);
    out.u16(bytesPerSample * 8);
    out.tag("data");
    out.u32(dataBytes);
    // The cast keeps the two's-complement bit pattern of each signed sample.
    for (std::int16_t sample : sound.samples) out.u16(static_cast<std::uint16_t>(sample));
    return out.take();
}
