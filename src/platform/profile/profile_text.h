// The lines of a settings file in memory, after its encoding's mark (see
// profile_encoding.h): looking up a key and changing one while every other
// line keeps its bytes (see profile.h for the rules). Each section's lines
// are kept apart, with the first section of each name and the first key of
// each name in it indexed, so that a lookup or a change costs the same in a
// file of thousands of lines as in a short one. Lines refer to the bytes as
// read; only changed and added lines hold text of their own.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Drops blanks (space, tab, CR) at both ends.
std::string_view TrimProfileBlanks(std::string_view text);

class ProfileText {
public:
    explicit ProfileText(std::string_view bytes);
    // Its lines refer to its own storage.
    ProfileText(const ProfileText&) = delete;
    ProfileText& operator=(const ProfileText&) = delete;

    // The text after the first '=' of the key's line, as it stands; nothing
    // when the section or the key is missing.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    // section and key must be valid names (see profile.h), value one line.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Bytes() const;

private:
    struct Line {
        std::string_view text;
        std::string_view end;  // "\n", "\r\n", or "" for a last line without a break
    };
    // Section and key names match without regard to ASCII case.
    struct FoldedHash {
        std::size_t operator()(std::string_view name) const;
    };
    struct FoldedEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // A name → the first section (block) or key (line) of that name.
    using FirstOfName = std::unordered_map<std::string_view, std::size_t, FoldedHash, FoldedEqual>;
    // A "[name]" line and the lines up to the next one; the first block holds
    // the lines before the first header and has no header.
    struct Block {
        std::vector<Line> lines;
        FirstOfName firstKey;
    };
    std::string_view Keep(std::string text);
    std::size_t AddSection(std::string_view section);
    // The new line ends like the line before it; that one gets a break if it had none.
    void InsertLine(std::size_t block, std::size_t at, std::string_view text);

    const std::string read_;
    std::deque<std::string> kept_;  // the text of changed and added lines; a deque never moves them
    std::vector<Block> blocks_;
    FirstOfName firstSection_;
};
