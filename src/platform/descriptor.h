// A file descriptor that is closed when it goes out of scope.
#pragma once

#include <utility>

#include <unistd.h>

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Hands the descriptor on, to be closed by its new owner.
    int release() { return std::exchange(fd_, -1); }
    // Closes it now; false when close reports an error (a write that failed late).
    bool Close() { return ::close(release()) == 0; }

private:
    int fd_;
};
