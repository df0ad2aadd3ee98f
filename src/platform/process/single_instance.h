// The single-instance lock: an flock on the folder that holds the settings
// file, so every start that would write the same file, whatever its
// environment, meets the same lock. The kernel drops the lock with the
// process, so a crashed or killed clock never keeps the next one from
// starting, and no lock file is left anywhere.
#pragma once

#include <string>

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the lock on the folder (or already
    // did); false when another holds it. The folder is created when missing.
    // A folder that cannot be made or opened gives true: the clock then runs
    // unguarded rather than not at all (it cannot save its settings there
    // either).
    bool Acquire(const std::string& folder);

private:
    int fd_ = -1;
};

// The folder of the settings file, or of the file a symbolic link in its
// place points to: where the writes of the settings go.
std::string SingleInstanceLockPath();
