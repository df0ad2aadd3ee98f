#include "platform/profile/profile_text.h"

#include <array>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Names are hashed and matched a byte at a time at every lookup and every
// line read: a table lookup per byte instead of two comparisons and a branch.
constexpr auto kLowerAscii = [] {
    std::array<unsigned char, 256> lower{};
    for (int c = 0; c < 256; ++c) lower[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}();

unsigned char LowerAscii(char c) { return kLowerAscii[static_cast<unsigned char>(c)]; }

// The name of a "[name]" line; text after ']' is ignored. A '[' line without
// ']' is no header.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const std::string_view text = TrimProfileBlanks(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Blanks inside the brackets go too, so "[ Main ] x" gives "Main". "[]" gives an empty name,
    // not nothing, and so still closes the section before it.
    return TrimProfileBlanks(text.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> SplitKeyLine(std::string_view line) {
    // The first '=' splits, so "a=b=c" is key "a" with value "b=c". The value keeps its blanks and
    // quotes for the caller to drop.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = TrimProfileBlanks(line.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, line.substr(equals + 1)};
}

bool IsBlankLine(std::string_view line) { return TrimProfileBlanks(line).empty(); }
}  // namespace

std::string_view TrimProfileBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::size_t ProfileText::FoldedHash::operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037u;  // FNV-1a
    // Folded exactly as in FoldedEqual: names that compare equal must hash equal, or a lookup in
    // another case would miss.
    for (const char c : name) hash = (hash ^ LowerAscii(c)) * 1099511628211u;
    return hash;
}

bool ProfileText::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Block 0 exists even for empty text and is never entered in firstSection_, so no lookup finds a
// section there.
ProfileText::ProfileText(std::string_view bytes) : read_(bytes), blocks_(1) {
    std::string_view rest = read_;
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        Line line;
        if (newline == std::string_view::npos) {
            line.text = rest;
            rest = {};
        } else {
            line.text = rest.substr(0, newline);
            const bool crlf = !line.text.empty() && line.text.back() == '\r';
            if (crlf) line.text.remove_suffix(1);
            // The line end is kept apart from the text but with its line, so files with mixed line
            // ends come back as they were. For "a=1\r\n" the newline is at 4 and the end is the
            // two bytes from 3.
            line.end = rest.substr(newline - (crlf ? 1 : 0), crlf ? 2 : 1);
            rest.remove_prefix(newline + 1);
        }
        if (const auto name = HeaderName(line.text)) {
            blocks_.emplace_back();
            // emplace leaves an existing entry alone, so the first section of a name wins; a
            // repeated one still gets its block, which keeps its lines for Bytes.
            firstSection_.emplace(*name, blocks_.size() - 1);
        } else if (const auto keyLine = SplitKeyLine(line.text); keyLine && blocks_.size() > 1) {
            // Keys before the first header belong to no section.
            blocks_.back().firstKey.emplace(keyLine->key, blocks_.back().lines.size());
        }
        // Appended after the indexing above, which relies on lines.size() being the place this
        // line is about to take.
        blocks_.back().lines.push_back(line);
    }
}

std::optional<std::string_view> ProfileText::Find(std::string_view section, std::string_view key) const {
    const auto block = firstSection_.find(TrimProfileBlanks(section));
    if (block == firstSection_.end()) return std::nullopt;
    const Block& lines = blocks_[block->second];
    const auto at = lines.firstKey.find(TrimProfileBlanks(key));
    if (at == lines.firstKey.end()) return std::nullopt;
    // No test is needed before the arrow, because firstKey holds only lines that split into key
    // and value.
    return SplitKeyLine(lines.lines[at->second].text)->value;
}

// The names must have passed the checks in WritePrivateProfileEntries: the split of the new line,
// and of a new header in AddSection, is dereferenced untested.
void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    section = TrimProfileBlanks(section);
    key = TrimProfileBlanks(key);
    const std::string_view text = Keep(std::string(key) + "=" + std::string(value));
    const auto found = firstSection_.find(section);
    const std::size_t index = found != firstSection_.end() ? found->second : AddSection(section);
    // Take the reference only after AddSection, which appends to blocks_ and may move its
    // elements.
    Block& block = blocks_[index];
    if (const auto at = block.firstKey.find(key); at != block.firstKey.end()) {
        // The line takes the caller's spelling of the key but keeps its own line end; the index
        // entry stays valid, as the old text is not freed.
        block.lines[at->second].text = text;
        return;
    }
    // After the section's last non-blank line, so blank lines before the
    // next section stay where they are; only blank lines move, so the
    // indexed key lines keep their places.
    std::size_t after = block.lines.size() - 1;
    while (after > 0 && IsBlankLine(block.lines[after].text)) --after;
    // The indexed name comes from the kept line, which outlives the key argument. With lines
    // "[A]", "x=1" and a blank one, after is 1 and the new key goes to 2, ahead of the blank.
    block.firstKey.emplace(SplitKeyLine(text)->key, after + 1);
    InsertLine(index, after + 1, text);
}

// Callers hold views of the stored string, so kept_ must not move its elements as it grows: a
// short string has its characters inside the object itself.
std::string_view ProfileText::Keep(std::string text) { return kept_.emplace_back(std::move(text)); }

// At the end of the file, after a blank line.
std::size_t ProfileText::AddSection(std::string_view section) {
    // Find the last block that has lines, since block 0 may be empty. A file without lines gets no
    // blank line ahead of its first header.
    for (std::size_t last = blocks_.size(); last-- > 0;) {
        if (blocks_[last].lines.empty()) continue;
        if (!IsBlankLine(blocks_[last].lines.back().text)) InsertLine(last, blocks_[last].lines.size(), "");
        break;
    }
    blocks_.emplace_back();
    const std::size_t index = blocks_.size() - 1;
    const std::string_view header = Keep("[" + std::string(section) + "]");
    firstSection_.emplace(*HeaderName(header), index);
    InsertLine(index, 0, header);
    return index;
}

// The new line copies the line end of the one before it, so a CRLF file stays CRLF. Lines after it
// shift by one without an update of firstKey, so insert only where no indexed key follows.
void ProfileText::InsertLine(std::size_t block, std::size_t at, std::string_view text) {
    Line* before = at > 0 ? &blocks_[block].lines[at - 1] : nullptr;
    for (std::size_t earlier = block; before == nullptr && earlier-- > 0;)
        if (!blocks_[earlier].lines.empty()) before = &blocks_[earlier].lines.back();
    std::string_view end = "\n";
    if (before != nullptr) {
        // A last line without a line end needs one first, or the new text would run on from it:
        // "x=1" plus "y=2" becomes "x=1\ny=2\n".
        if (before->end.empty()) before->end = "\n";
        end = before->end;
    }
    std::vector<Line>& lines = blocks_[block].lines;
    // This may move the lines that before points into, so before must not be used from here on.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{text, end});
}

std::string ProfileText::Bytes() const {
    // Adding up the sizes first lets the text be built in one allocation.
    std::size_t size = 0;
    for (const Block& block : blocks_)
        for (const Line& line : block.lines) size += line.text.size() + line.end.size();
    std::string bytes;
    bytes.reserve(size);
    for (const Block& block : blocks_)
        for (const Line& line : block.lines) bytes.append(line.text).append(line.end);
    return bytes;
}
