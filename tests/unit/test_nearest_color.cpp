// The colour a display of a given visual shows for a requested one.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/drawing/nearest_color.h"

namespace {
constexpr ChannelMasks k565{0xf800, 0x07e0, 0x001f};
constexpr ChannelMasks k555{0x7c00, 0x03e0, 0x001f};
constexpr ChannelMasks k888{0xff0000, 0x00ff00, 0x0000ff};
constexpr ChannelMasks k101010{0x3ff00000, 0x000ffc00, 0x000003ff};

std::string Hex(COLORREF c) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", c);
    return text;
}
}  // namespace

TEST(NearestColor, EachChannelKeepsItsVisualsBitsRepeatedIntoTheLowOnes) {
    struct Case { const char* visual; ChannelMasks masks; COLORREF asked, shown; };
    const Case cases[] = {
        {"5-6-5", k565, 0x123456, 0x103452},  // red 0x56 → 01010 → 0x52, green 0x34 stays, blue 0x12 → 0x10
        {"5-6-5", k565, 0xffffff, 0xffffff},
        {"5-6-5", k565, 0x000000, 0x000000},
        {"5-6-5", k565, 0x808080, 0x848284},
        {"5-6-5", k565, 0x070307, 0x000000},  // below the lowest step of each channel
        {"5-6-5", k565, 0xff123456, 0x103452},  // bits above the colour are not part of it
        {"5-5-5", k555, 0x123456, 0x103152},
        {"8-8-8", k888, 0x123456, 0x123456},
        {"8-8-8", k888, 0xff123456, 0x123456},
        {"10-10-10", k101010, 0x123456, 0x123456},
        {"no masks", ChannelMasks{0, 0, 0}, 0x123456, 0x123456},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(NearestColorOn(c.masks, c.asked)), Hex(c.shown)) << c.visual << " asked " << Hex(c.asked);
    }
}

TEST(NearestColor, AShownColourIsShownAsItIsAndKeepsItsDisplayPixel) {
    // Loading snaps the background and writes the snapped colour: the next
    // load must find it unchanged, and it must land on the pixel the asked
    // colour had.
    for (const ChannelMasks& masks : {k565, k555}) {
        for (COLORREF c = 0; c <= 0xffffff; c += 0x0103) {
            const COLORREF shown = NearestColorOn(masks, c);
            ASSERT_EQ(Hex(NearestColorOn(masks, shown)), Hex(shown)) << Hex(c);
            const int greenBits = masks.green == k565.green ? 6 : 5;
            ASSERT_EQ(RedOf(shown) >> 3, RedOf(c) >> 3) << Hex(c);
            ASSERT_EQ(GreenOf(shown) >> (8 - greenBits), GreenOf(c) >> (8 - greenBits)) << Hex(c);
            ASSERT_EQ(BlueOf(shown) >> 3, BlueOf(c) >> 3) << Hex(c);
        }
    }
}
