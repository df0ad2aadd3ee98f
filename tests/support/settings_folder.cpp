/*
 * Makes a unique folder, points XDG_CONFIG_HOME at it, and on destruction restores the variable
 * before deleting the folder.
 */
#include "support/settings_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "support/file_bytes.h"

TestSettingsFolder::TestSettingsFolder() {
    const char* base = std::getenv("ZENTIL_TEST_ROOT");
    std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/settings.XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so pattern holds the real name only after this call.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    hadPrevious_ = previous != nullptr;
    // Copied before setenv, which may invalidate getenv's pointer.
    if (hadPrevious_) previous_ = previous;
    ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
}

TestSettingsFolder::~TestSettingsFolder() {
    if (hadPrevious_)
        ::setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    std::error_code error;
    // Restores access a test may have removed, which remove_all needs.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, error);
    std::filesystem::remove_all(root_, error);
}

std::string TestSettingsFolder::Read() const { return ReadFileBytes(file()); }

void TestSettingsFolder::Write(const std::string& bytes) const { WriteFileBytes(file(), bytes); }
