// The font families a person chooses from. The font database names a family
// once per foundry when several make it ("C059 [UKWN]", "C059 [urw]"); a
// font record holds the family alone, and the text face picks the foundry.
#pragma once

#include <string>
#include <vector>

// The families without a trailing " [foundry]", each once, in their order.
std::vector<std::string> FamiliesWithoutFoundries(const std::vector<std::string>& families);
