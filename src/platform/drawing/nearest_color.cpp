/*
 * Converts each channel separately, using only the number of bits in its mask, not their position.
 */
#include "platform/drawing/nearest_color.h"

#include <bit>

namespace {
int ShownChannel(int value, std::uint32_t mask) {
    const int bits = std::popcount(mask);
    if (bits == 0 || bits >= 8) return value;
    const int kept = value >> (8 - bits);
    int shown = 0;
    // Copies fill from the top; the last may be cut: 5-bit 11111 gives 0xF8, then 0x07, together
    // 0xFF.
    for (int filled = 0; filled < 8; filled += bits) {
        const int shift = 8 - bits - filled;
        shown |= shift >= 0 ? kept << shift : kept >> -shift;
    }
    return shown & 0xff;
}
}  // namespace

COLORREF NearestColorOn(const ChannelMasks& visual, COLORREF color) {
    return Rgb(ShownChannel(RedOf(color), visual.red), ShownChannel(GreenOf(color), visual.green),
               ShownChannel(BlueOf(color), visual.blue));
}
