// The private-profile settings file: "[Section]" lines open sections, each
// setting is a "key=value" line. Plain C++, no window system.
//
// Reading (each call reads the file afresh, nothing is kept open):
// - a missing or unreadable file, section or key gives the default;
// - section and key names match without regard to ASCII case; of duplicate
//   sections only the first counts, of duplicate keys in it the first;
// - blanks (space, tab, CR) at both ends of a value are dropped, then one pair
//   of enclosing double quotes; a default is treated the same way;
// - a NUL byte ends a value; other bytes are taken as they are; a file that
//   starts with a UTF-8 or UTF-16 byte order mark is read in that encoding,
//   and writes keep it in that encoding, mark included (profile_encoding.h);
//   a UTF-16 file that does not decode is treated as unreadable and unwritable;
// - a line without "=" that is not a "[name]" header, and a key line before
//   the first header, are ignored (and kept as they are by writes);
// - a file larger than kProfileMaxBytes, or that is not a regular file, is
//   treated as unreadable, and then also as unwritable.
//
// Writing replaces the value of the first matching key, or adds the key at the
// end of the first matching section, or adds the section at the end of the
// file; every other line keeps its bytes. CR, LF and NUL in a value become
// blanks, so a value can never start a new line, key or section. The file is
// replaced as a whole (temporary file in the same folder, fsync, rename), so no
// reader and no crash ever sees it half written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/profile_text.h"

inline constexpr const char* kSettingsFileName = "Zentil.ini";
// A whole settings file is a few kB; one of more than 1 MiB is damage or a
// mistake, and every save would rewrite and flush all of it.
inline constexpr std::size_t kProfileMaxBytes = 1024 * 1024;

// $XDG_CONFIG_HOME/zentil when that is an absolute path, else ~/.config/zentil.
std::string SettingsFolder();
// A file name without a folder lives in the settings folder; a path with a
// '/' is taken as it stands.
std::string ProfilePath(std::string_view file);
// The settings file "Zentil.ini" in the settings folder.
std::string SettingsFilePath();

// An optionally signed decimal number, or hexadecimal after "0x"; reading stops
// at the first other character, no digits at all read as 0, an empty value
// gives the default. Decimal values beyond 32 bits saturate at INT32_MIN /
// INT32_MAX; hexadecimal digits are a 32-bit pattern ("0xffffffff" is -1),
// saturating at 0xffffffff.
std::int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                  std::string_view file);

// Copies the value (or the default) into buffer, cut to size - 1 bytes without
// splitting a UTF-8 character, NUL-terminated; returns the length copied.
std::size_t GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    char* buffer, std::size_t size, std::string_view file);

// The value as a read returns it: blanks and one pair of quotes dropped, cut at
// a NUL and to size - 1 bytes. Returns the length copied.
std::size_t CopyProfileText(std::string_view value, char* buffer, std::size_t size);

// One read of the file for many lookups, each by the rules of the two
// functions above; for loading every setting at once.
class ProfileReader {
public:
    explicit ProfileReader(std::string_view file);
    // 0 when the file was read or is missing, else errno of the failure, as
    // the writes give it (EFBIG, EINVAL, EILSEQ, the failing call's own).
    int Error() const { return error_; }
    std::int32_t Int(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    std::size_t String(std::string_view section, std::string_view key, std::string_view defaultValue, char* buffer,
                       std::size_t size) const;

private:
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    std::optional<ProfileText> text_;  // nothing when the file could not be read
    int error_ = 0;
};

struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
};

// Writes the entries in order, all in one replacement of the file, creating
// the folder, file, sections and keys as needed. False (and the file left as
// it was) when the file cannot be read or written, or a section name holds
// ']' or a line break, or a key is empty or holds '=' or a line break; errno
// then tells why (EINVAL for such a name, EILSEQ for a file that does not
// decode, EFBIG for one that would grow beyond kProfileMaxBytes).
bool WritePrivateProfileEntries(const std::vector<ProfileEntry>& entries, std::string_view file);
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view file);
