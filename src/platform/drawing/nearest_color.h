// The colour a true-colour display shows for a requested one: a channel that
// the display stores in fewer than 8 bits keeps its top bits, and reads back
// with those bits repeated into the low ones (5-bit 01010 shows as 0x52).
#pragma once

#include <cstdint>

#include "platform/types.h"

// Where a pixel of the display's visual keeps each channel.
struct ChannelMasks {
    std::uint32_t red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;
};

// A channel of 8 bits or more shows every value; a channel without bits (not
// a true-colour visual) is taken as it is asked for.
COLORREF NearestColorOn(const ChannelMasks& visual, COLORREF color);
