/*
 * Reads a file in chunks up to a limit, and replaces one by renaming a finished temporary file
 * over it. Failures are told through errno, so a path where no system call failed sets it by hand.
 * A replacement resolves a symbolic link first, then checks the existing target and takes over its
 * mode, makes the folder, sweeps leftovers and writes. The rename comes last, so an earlier
 * failure leaves the target untouched.
 */
#include "platform/profile/whole_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/descriptor.h"

namespace {
// A write may take fewer bytes than offered, so the loop drops what was taken and offers the rest:
// of 10 bytes with 4 taken, the next call gets the last 6. Empty input succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, and the caller would report a stale one.
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creation and sweep both build names from this, so they must agree: "Zentil.ini" gives
// ".Zentil.ini.".
std::string TemporaryPrefix(const std::string& base) { return "." + base + "."; }

// Failures set errno, also those that no system call reported.
bool FailWith(int error) {
    errno = error;
    return false;
}

FileRead ReadFailure(int error) {
    errno = error;
    return FileRead::Failed;
}

// A process killed between creating its temporary file and renaming it leaves
// the file behind; the first replacement in a later run removes such files.
// Only one copy of the program writes the folder, so none of them is in use.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& base) {
    static std::set<std::string> cleaned;
    if (!cleaned.insert((folder / base).string()).second) return;
    const std::string prefix = TemporaryPrefix(base);
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Exactly six characters may follow the prefix, as mkostemp fills in: for "Zentil.ini"
        // that is 12 + 6 = 18.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(error))
            ::unlink(it->path().c_str());
    }
}

}  // namespace

// Renaming over a symbolic link would replace the link and leave its target stale. A link that
// does not resolve gives path itself.
std::string ReplacedFile(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    // Non-blocking, so that a FIFO in the file's place cannot hang the clock.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return FileRead::Failed;
    if (!S_ISREG(info.st_mode)) return ReadFailure(EINVAL);
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return ReadFailure(EFBIG);
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return FileRead::Failed;
        if (got == 0) return FileRead::Ok;
        // Checked again while reading, since the file can grow after fstat gave its size.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return ReadFailure(EFBIG);
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

bool ReplaceWholeFile(const std::string& path, std::string_view bytes) {
    const std::string target = ReplacedFile(path);
    mode_t mode = S_IRUSR | S_IWUSR;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        // A file made read-only stays as it is, as if the folder were read-only.
        if (!S_ISREG(info.st_mode)) return FailWith(EINVAL);
        if (::access(target.c_str(), W_OK) != 0) return false;
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return FailWith(error.value());

    const std::string base = std::filesystem::path(target).filename().string();
    RemoveStaleTemporaries(folder, base);
    std::string temporary = (folder / (TemporaryPrefix(base) + "XXXXXX")).string();
    // mkostemp writes the chosen name into temporary, which the rename and the unlink below then
    // use.
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    // The order matters: contents reach the disk before the rename makes them visible, and a
    // failed step stops the chain before the target changes.
    const bool written = ::fchmod(fd.get(), mode) == 0 && WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 &&
                         fd.Close() && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (written) return true;
    // Saved first, because unlink may overwrite errno.
    const int failure = errno;
    ::unlink(temporary.c_str());
    return FailWith(failure);
}
