// The lines of a settings file in memory, after its encoding's mark (see
// profile_encoding.h): looking up a key and changing one while every other
// line keeps its bytes (see profile.h for the rules).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Drops blanks (space, tab, CR) at both ends.
std::string_view TrimProfileBlanks(std::string_view text);
// Section and key names compare without regard to ASCII case.
bool SameProfileName(std::string_view a, std::string_view b);

class ProfileText {
public:
    explicit ProfileText(std::string_view bytes);

    // The text after the first '=' of the key's line, as it stands; nothing
    // when the section or the key is missing.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    // section and key must be valid names (see profile.h), value one line.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Bytes() const;

private:
    struct Line {
        std::string text;
        std::string end;  // "\n", "\r\n", or "" for a last line without a break
    };
    struct Range {
        std::size_t header;
        std::size_t end;  // one past the section's last line
    };
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;
    void InsertLine(std::size_t at, std::string text);

    std::vector<Line> lines_;
};
