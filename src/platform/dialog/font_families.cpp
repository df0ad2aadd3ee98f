/*
 * Cuts each name at its last " [" if it ends in "]"; the set of names seen then drops repeats,
 * keeping first-appearance order.
 */
#include "platform/dialog/font_families.h"

#include <set>

std::vector<std::string> FamiliesWithoutFoundries(const std::vector<std::string>& families) {
    std::vector<std::string> plain;
    std::set<std::string> seen;
    for (std::string family : families) {
        const std::size_t bracket = family.rfind(" [");
        if (bracket != std::string::npos && !family.empty() && family.back() == ']') family.erase(bracket);
        if (seen.insert(family).second) plain.push_back(family);
    }
    return plain;
}
