/*
 * Takes an exclusive flock on a folder descriptor and keeps that descriptor open while the lock
 * object lives, since closing it gives the lock up.
 */
#include "platform/process/single_instance.h"

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/profile/profile.h"
#include "platform/profile/whole_file.h"

SingleInstanceLock::~SingleInstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool SingleInstanceLock::Acquire(const std::string& folder) {
    if (fd_ >= 0) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read errno before close can change it; only EWOULDBLOCK means another holder, other
        // flock failures count as success.
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return !heldElsewhere;
    }
    fd_ = fd;
    return true;
}

std::string SingleInstanceLockPath() {
    return std::filesystem::path(ReplacedFile(SettingsFilePath())).parent_path().string();
}
