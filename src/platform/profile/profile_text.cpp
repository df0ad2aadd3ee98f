#include "platform/profile/profile_text.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The name of a "[name]" line; text after ']' is ignored. A '[' line without
// ']' is no header.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const std::string_view text = TrimProfileBlanks(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimProfileBlanks(text.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> SplitKeyLine(std::string_view line) {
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

bool SameProfileName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

ProfileText::ProfileText(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        if (newline == std::string_view::npos) {
            lines_.push_back({std::string(bytes), ""});
            break;
        }
        std::string_view text = bytes.substr(0, newline);
        const bool crlf = !text.empty() && text.back() == '\r';
        if (crlf) text.remove_suffix(1);
        lines_.push_back({std::string(text), crlf ? "\r\n" : "\n"});
        bytes.remove_prefix(newline + 1);
    }
}

std::optional<ProfileText::Range> ProfileText::FindSection(std::string_view section) const {
    section = TrimProfileBlanks(section);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = HeaderName(lines_[i].text);
        if (!name || !SameProfileName(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !HeaderName(lines_[end].text)) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileText::FindKey(const Range& range, std::string_view key) const {
    key = TrimProfileBlanks(key);
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto line = SplitKeyLine(lines_[i].text);
        if (line && SameProfileName(line->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> ProfileText::Find(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    const auto at = FindKey(*range, key);
    if (!at) return std::nullopt;
    return SplitKeyLine(lines_[*at].text)->value;
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    section = TrimProfileBlanks(section);
    key = TrimProfileBlanks(key);
    std::string text = std::string(key) + "=" + std::string(value);
    const auto range = FindSection(section);
    if (!range) {
        if (!lines_.empty() && !IsBlankLine(lines_.back().text)) InsertLine(lines_.size(), "");
        InsertLine(lines_.size(), "[" + std::string(section) + "]");
        InsertLine(lines_.size(), std::move(text));
        return;
    }
    if (const auto at = FindKey(*range, key)) {
        lines_[*at].text = std::move(text);
        return;
    }
    // After the section's last non-blank line, so blank lines before the
    // next section stay where they are.
    std::size_t after = range->end - 1;
    while (after > range->header && IsBlankLine(lines_[after].text)) --after;
    InsertLine(after + 1, std::move(text));
}

// The new line ends like the line before it; that one gets a break if it had none.
void ProfileText::InsertLine(std::size_t at, std::string text) {
    std::string end = "\n";
    if (at > 0) {
        Line& before = lines_[at - 1];
        if (before.end.empty()) before.end = "\n";
        end = before.end;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), std::move(end)});
}

std::string ProfileText::Bytes() const {
    std::string bytes;
    for (const Line& line : lines_) bytes += line.text + line.end;
    return bytes;
}
