// The list box's rules, common to every host: entries sorted without regard
// to ASCII case, and the search for the first entry that begins with a text.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Where a sorted list box puts a new entry: after every entry that does not
// sort behind it, so equal entries keep the order in which they came.
int SortedInsertIndex(std::span<const std::string> entries, std::string_view text);

// The first entry, from the top, that begins with prefix (ASCII case
// ignored); LB_ERR for none. An empty prefix finds the first entry.
int FindEntryByPrefix(std::span<const std::string> entries, std::string_view prefix);
