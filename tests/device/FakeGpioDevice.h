// A FIFO in a temporary folder standing in for the GPIO device: every word
// written is what one read of the device delivers; with nothing written, a
// read fails as a non-blocking read of an idle device does.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

class FakeGpioDevice {
public:
    FakeGpioDevice();
    ~FakeGpioDevice();
    FakeGpioDevice(const FakeGpioDevice&) = delete;
    FakeGpioDevice& operator=(const FakeGpioDevice&) = delete;

    const std::string& path() const { return path_; }
    // A path in the same folder where no device exists.
    std::string missingPath() const { return folder_ + "/absent"; }

    // The button word as the device delivers it: 4 bytes, little-endian.
    void writeWord(Uint32 word);
    void writeBytes(const std::vector<unsigned char>& bytes);

private:
    std::string folder_;
    std::string path_;
    int fd_ = -1;
};
