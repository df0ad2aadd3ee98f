// The families the Font dialog lists: one entry per family, without the
// foundry the font database adds when several foundries make it.
#include <gtest/gtest.h>

#include "platform/dialog/font_families.h"

TEST(FontFamilies, EachFamilyOnceWithoutItsFoundry) {
    const std::vector<std::string> database = {
        "C059 [UKWN]", "C059 [urw]", "D050000L [URW ]", "D050000L [urw]", "DejaVu Sans",
        "IPAGothic",   "Odd]",       "Brackets [in] Name", "[Leading]",      "DejaVu Sans",
    };
    EXPECT_EQ(FamiliesWithoutFoundries(database),
              (std::vector<std::string>{"C059", "D050000L", "DejaVu Sans", "IPAGothic", "Odd]", "Brackets [in] Name",
                                        "[Leading]"}));
    EXPECT_TRUE(FamiliesWithoutFoundries({}).empty());
}
