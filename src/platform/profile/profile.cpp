/*
 * Reads and writes settings kept as keys within sections of a text file. A read loads and decodes
 * the whole file once into a ProfileReader, and its lookups then answer from that copy, falling
 * back to the caller's default when the file could not be used. A write checks the entries, reads
 * the file, edits the decoded text, encodes it as it was found and replaces the file whole. Failed
 * writes return false, and the checks made here leave the reason in errno.
 */
#include "platform/profile/profile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <pwd.h>
#include <unistd.h>

#include "platform/profile/profile_encoding.h"
#include "platform/profile/profile_text.h"
#include "platform/profile/whole_file.h"

namespace {
// An empty HOME counts as unset, and the user's password entry is asked next. With neither, the
// result is empty and paths built on it start at the root.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

// The length 3 is given because the set itself contains a NUL, at which a plain literal would end.
bool HasLineBreakOrNul(std::string_view name) { return name.find_first_of(std::string_view("\r\n\0", 3)) != name.npos; }

bool ValidSection(std::string_view section) {
    section = TrimProfileBlanks(section);
    return !section.empty() && !HasLineBreakOrNul(section) && section.find(']') == section.npos;
}

// A key starting with '[' could read back as a section header.
bool ValidKey(std::string_view key) {
    key = TrimProfileBlanks(key);
    return !key.empty() && !HasLineBreakOrNul(key) && key.find('=') == key.npos && key.front() != '[';
}

// Each break or NUL becomes one blank, so the length stays the same and a value cannot spill onto
// a line of its own.
std::string OneLine(std::string_view value) {
    std::string line(value);
    for (char& c : line)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return line;
}

// Bytes kept from the front of text when at most limit fit, without ending
// inside a UTF-8 sequence.
std::size_t CutPoint(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    // Steps back over at most three continuation bytes to the lead byte. With "abc€" (3 + 3 bytes)
    // and limit 4, start goes from 4 to 3; the lead announces 3 bytes, 3 + 3 exceeds 4, so only
    // "abc" is kept.
    std::size_t start = limit;
    while (start > 0 && limit - start < 3 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const unsigned char lead = static_cast<unsigned char>(text[start]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return start + length > limit ? start : limit;
}

bool FailWith(int error) {
    errno = error;
    return false;
}

// Reads an optional sign, then decimal or 0x digits up to the first other character: "12px" gives
// 12, and text without digits gives 0.
std::int32_t ParseInt(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t pattern = 0;
        for (char c : text.substr(2)) {
            const int digit = c >= '0' && c <= '9' ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) break;
            pattern = std::min<std::uint64_t>(pattern * 16 + static_cast<unsigned>(digit), 0xffffffffu);
        }
        const std::uint32_t bits = static_cast<std::uint32_t>(pattern);
        // Hex is a bit pattern, so "0xFFFFFFFF" gives -1. Negating while still unsigned wraps
        // instead of overflowing.
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Held at each digit, so no length of input overflows. The cap is one above INT32_MAX so
        // that "-2147483648" can be reached; positive values are capped once more below.
        magnitude = std::min<std::int64_t>(magnitude * 10 + (c - '0'), std::int64_t{INT32_MAX} + 1);
    }
    const std::int64_t value = negative ? -magnitude : std::min<std::int64_t>(magnitude, INT32_MAX);
    return static_cast<std::int32_t>(value);
}
}  // namespace

std::string SettingsFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative path is ignored, as if the variable were unset.
    if (config != nullptr && config[0] == '/') return std::string(config) + "/zentil";
    return HomeFolder() + "/.config/zentil";
}

std::string ProfilePath(std::string_view file) {
    if (file.find('/') != file.npos) return std::string(file);
    return SettingsFolder() + "/" + std::string(file);
}

std::string SettingsFilePath() { return ProfilePath(kSettingsFileName); }

// Returns the bytes copied, without the terminating NUL; a size of 0 leaves the buffer untouched.
std::size_t CopyProfileText(std::string_view value, char* buffer, std::size_t size) {
    if (size == 0) return 0;
    value = value.substr(0, value.find('\0'));
    value = TrimProfileBlanks(value);
    // Quotes go after the trimming, so blanks inside them survive. The size test keeps a lone
    // quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const std::size_t length = CutPoint(value, size - 1);
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
    return length;
}

ProfileReader::ProfileReader(std::string_view file) {
    std::string bytes;
    // A missing file reads as an empty one.
    if (ReadWholeFile(ProfilePath(file), kProfileMaxBytes, bytes) == FileRead::Failed) {
        error_ = errno;
        return;
    }
    if (const auto decoded = DecodeProfile(bytes))
        text_.emplace(decoded->text);
    else
        error_ = EILSEQ;
}

std::optional<std::string_view> ProfileReader::Find(std::string_view section, std::string_view key) const {
    return text_ ? text_->Find(section, key) : std::nullopt;
}

std::int32_t ProfileReader::Int(std::string_view section, std::string_view key, std::int32_t defaultValue) const {
    const auto value = Find(section, key);
    if (!value) return defaultValue;
    // One byte more than the value, for the NUL, so a long number is never cut before parsing.
    std::string text(value->size() + 1, '\0');
    text.resize(CopyProfileText(*value, text.data(), text.size()));
    // An empty value gives the default, but one without digits, such as "abc", gives 0.
    return text.empty() ? defaultValue : ParseInt(text);
}

std::size_t ProfileReader::String(std::string_view section, std::string_view key, std::string_view defaultValue,
                                  char* buffer, std::size_t size) const {
    const auto value = Find(section, key);
    // The default is trimmed and unquoted like a stored value. A key that is present but empty
    // gives an empty string, not the default.
    return CopyProfileText(value ? *value : defaultValue, buffer, size);
}

std::int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                  std::string_view file) {
    return ProfileReader(file).Int(section, key, defaultValue);
}

std::size_t GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    char* buffer, std::size_t size, std::string_view file) {
    return ProfileReader(file).String(section, key, defaultValue, buffer, size);
}

bool WritePrivateProfileEntries(const std::vector<ProfileEntry>& entries, std::string_view file) {
    // All names are checked before the file is touched, so one bad entry rejects the whole batch.
    for (const ProfileEntry& entry : entries)
        if (!ValidSection(entry.section) || !ValidKey(entry.key)) return FailWith(EINVAL);
    const std::string path = ProfilePath(file);
    std::string before;
    const FileRead read = ReadWholeFile(path, kProfileMaxBytes, before);
    if (read == FileRead::Failed) return false;
    // What could not be read is not written either: the edit would mix in
    // lines of another encoding.
    const auto decoded = DecodeProfile(before);
    if (!decoded) return FailWith(EILSEQ);
    ProfileText text(decoded->text);
    for (const ProfileEntry& entry : entries) text.Set(entry.section, entry.key, OneLine(entry.value));
    const std::string after = EncodeProfile(decoded->encoding, text.Bytes());
    // Identical bytes need no write, but only when the file was actually read.
    if (read == FileRead::Ok && after == before) return true;
    // Never write what a later read would refuse.
    if (after.size() > kProfileMaxBytes) return FailWith(EFBIG);
    return ReplaceWholeFile(path, after);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view file) {
    return WritePrivateProfileEntries({{std::string(section), std::string(key), std::string(value)}}, file);
}
