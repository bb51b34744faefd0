/*
 * Builds a private FIFO in a fresh /tmp folder and keeps one descriptor open on it, through which
 * the test writes button words. The destructor closes the descriptor and removes both the FIFO and
 * the folder.
 */
#include "FakeGpioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FakeGpioDevice::FakeGpioDevice()
{
    char pattern[] = "/tmp/tarvolune-gpio-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then names the folder it created.
    if (mkdtemp(pattern) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder";
        return;
    }
    folder_ = pattern;
    path_ = folder_ + "/GPIO";
    if (mkfifo(path_.c_str(), 0600) != 0) {
        ADD_FAILURE() << "cannot make the FIFO " << path_;
    }
    // Held open read-write so that the FIFO always has a writer and a reader
    // and the backend's opens and reads never wait.
    fd_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
    if (fd_ < 0) {
        ADD_FAILURE() << "cannot open the FIFO " << path_;
    }
}

FakeGpioDevice::~FakeGpioDevice()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
    ::unlink(path_.c_str());
    ::rmdir(folder_.c_str());
}

void FakeGpioDevice::writeWord(Uint32 word)
{
    // Low byte first: 0x400 is written as 00 04 00 00.
    writeBytes({Uint8(word), Uint8(word >> 8), Uint8(word >> 16), Uint8(word >> 24)});
}

void FakeGpioDevice::writeBytes(const std::vector<unsigned char>& bytes)
{
    // A short write fails the test just as an error does. The descriptor is non-blocking, so a
    // full FIFO fails instead of waiting.
    if (::write(fd_, bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
        ADD_FAILURE() << "writing to the FIFO failed";
    }
}
