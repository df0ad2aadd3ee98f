/*
 * Checks that 16-bit halves packed into a message parameter come back with their sign.
 */
#include <gtest/gtest.h>

#include "platform/messages.h"

TEST(MessageParameters, PackedHalvesAreSigned16Bit) {
    const LPARAM l = MakeLParam(-5, 300);
    EXPECT_EQ(SignedLoWord(l), -5);
    EXPECT_EQ(SignedHiWord(l), 300);
    EXPECT_EQ(LoWord(MakeLParam(65535, 0)), 65535);
}
