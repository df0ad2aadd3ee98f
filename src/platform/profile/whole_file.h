// Reading a small file whole, and replacing a file in one step, so that a
// reader or a crash sees either the old or the new contents, never a part.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class FileRead { Ok, Missing, Failed };

// Failed for anything but a readable regular file of at most maxBytes, with
// errno telling why (EINVAL: not a regular file, EFBIG: too large).
FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// The file that ReplaceWholeFile(path) replaces: the file a symbolic link at
// path points to, else path itself.
std::string ReplacedFile(const std::string& path);

// Writes a temporary file next to the target (the target of a symbolic link),
// flushes it to disk and renames it over the target, keeping the target's
// permission bits (a new file gets 0600). Creates missing folders. Refuses a
// target that exists but is not a writable regular file. On failure the
// target is left as it was, the temporary file is removed and errno tells why
// (EINVAL: the target is not a regular file). The first call
// for a target in a process also removes temporary files that a killed
// process left next to it.
bool ReplaceWholeFile(const std::string& path, std::string_view bytes);
