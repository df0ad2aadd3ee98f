// The per-user single-instance lock: an flock on a file in the user's runtime
// folder. The kernel drops the lock with the process, so a crashed or killed
// clock never keeps the next one from starting.
#pragma once

#include <string>

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the lock on path (or already did);
    // false when another holds it. A lock file that cannot be opened at all
    // gives true: the clock then runs unguarded rather than not at all.
    bool Acquire(const std::string& path);

private:
    int fd_ = -1;
};

// $XDG_RUNTIME_DIR/zentil.lock; without that folder, /tmp/zentil-UID.lock.
std::string SingleInstanceLockPath();
