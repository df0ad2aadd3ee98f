/*
 * Keeps no list of its own: it answers with positions in the caller's entries. Insertion and
 * prefix search share one folding of A to Z.
 */
#include "platform/dialog/list_box.h"

#include <algorithm>

#include "platform/messages.h"

namespace {

char Folded(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SortsBefore(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Compared as unsigned, so bytes above 0x7F sort after the ASCII letters even where char
        // is signed.
        return static_cast<unsigned char>(Folded(x)) < static_cast<unsigned char>(Folded(y));
    });
}

bool BeginsWith(std::string_view text, std::string_view prefix) {
    // The length test must come first: std::equal reads as many characters of text as prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return Folded(a) == Folded(b); });
}

}  // namespace

int SortedInsertIndex(std::span<const std::string> entries, std::string_view text) {
    // The binary search needs entries already in SortsBefore order; "B" into "a", "b", "c" gives
    // 2.
    const auto at = std::upper_bound(entries.begin(), entries.end(), text,
                                     [](std::string_view t, const std::string& entry) { return SortsBefore(t, entry); });
    return static_cast<int>(at - entries.begin());
}

int FindEntryByPrefix(std::span<const std::string> entries, std::string_view prefix) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (BeginsWith(entries[i], prefix)) return static_cast<int>(i);
    }
    return LB_ERR;
}
