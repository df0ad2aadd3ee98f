// Settings files in UTF-16 with a byte order mark: read in that encoding,
// written back in it, mark included; one that does not decode is neither read
// nor written.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/profile/profile.h"
#include "support/settings_folder.h"

using namespace std::string_literals;

namespace {
// The read and write tests combine their rows with both orders, so each row there runs twice; the
// undecodable rows pick their order themselves.
enum class Order { Little, Big };

// The text's UTF-16 code units as bytes, mark first.
std::string Utf16(const std::u16string& text, Order order) {
    // The mark is U+FEFF in the chosen order. Empty text still gives these two bytes, which is
    // what the MarkOnly and AnEmptyFileKeepsItsMark rows feed in.
    std::string bytes = order == Order::Little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        // U+5E73 splits into 5E and 73, stored as 73 5E in little endian. Units are not checked
        // for pairing, so the undecodable rows can build lone surrogates with this same helper.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += order == Order::Little ? low : high;
        bytes += order == Order::Little ? high : low;
    }
    return bytes;
}

// The default "dflt" appears in no file here, so a result of "dflt" means the key was not found or
// the file was not read.
std::string ReadText(std::string_view section, std::string_view key, std::size_t size = 256) {
    std::string buffer(size, '\0');
    // The returned count becomes the length, so a count that included the terminating NUL would
    // make the comparisons fail.
    buffer.resize(GetPrivateProfileString(section, key, "dflt", buffer.data(), size, kSettingsFileName));
    return buffer;
}
}  // namespace

struct Utf16ReadCase {
    // Becomes part of the test's name, so GoogleTest needs it unique in its table and made of
    // letters, digits and underscores.
    const char* name;
    std::u16string file;
    const char* section;
    const char* key;
    // Buffer size in bytes of UTF-8, terminator included. With 5, "ab" and the three bytes of
    // U+5E73 would fill the buffer and leave no room for the NUL, so the whole character is
    // dropped and "ab" remains.
    std::size_t size;
    std::string expected;  // UTF-8
};

class ReadsUtf16 : public ::testing::TestWithParam<std::tuple<Utf16ReadCase, Order>> {};

TEST_P(ReadsUtf16, InEitherByteOrder) {
    const auto& [c, order] = GetParam();
    TestSettingsFolder folder;
    folder.Write(Utf16(c.file, order));
    EXPECT_EQ(ReadText(c.section, c.key, c.size), c.expected);
}

// The row with a NUL inside needs the s suffix: a plain literal would end at the NUL when
// converted to a string, and the reader would never meet the "cd" behind it.
INSTANTIATE_TEST_SUITE_P(
    Profile, ReadsUtf16,
    ::testing::Combine(
        ::testing::Values(
            Utf16ReadCase{"Ascii", u"[Window]\r\nxWindowOrg=120\r\n", "Window", "xWindowOrg", 256, "120"},
            Utf16ReadCase{"NamesIgnoreCase", u"[wINDOW]\nXWINDOWORG=7\n", "Window", "xWindowOrg", 256, "7"},
            Utf16ReadCase{"NonAsciiBecomesUtf8", u"[Date]\nszDateYearInitialLetter=\u5e73\u6210\n", "Date",
                          "szDateYearInitialLetter", 256, "\xe5\xb9\xb3\xe6\x88\x90"},
            Utf16ReadCase{"SurrogatePairIsOneCharacter", u"[S]\nk=a\U0001F514\n", "S", "k", 256,
                          "a\xf0\x9f\x94\x94"},
            Utf16ReadCase{"CutNeverSplitsACharacter", u"[S]\nk=ab\u5e73\n", "S", "k", 5, "ab"},
            Utf16ReadCase{"NulEndsValue", u"[S]\nk=ab\0cd\n"s, "S", "k", 256, "ab"},
            Utf16ReadCase{"MissingKeyGivesDefault", u"[S]\nj=1\n", "S", "k", 256, "dflt"},
            Utf16ReadCase{"MarkOnly", u"", "S", "k", 256, "dflt"}),
        ::testing::Values(Order::Little, Order::Big)),
    [](const auto& info) {
        // The order has to be in the name, because both runs of a row share the same name field
        // and GoogleTest rejects duplicates.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Order::Little ? "_LittleEndian" : "_BigEndian");
    });

struct Utf16WriteCase {
    const char* name;
    // Text without the mark, as in after; the test adds mark and byte order to both through Utf16.
    std::u16string before;
    std::vector<ProfileEntry> writes;  // values in UTF-8
    std::u16string after;
};

class WritesUtf16 : public ::testing::TestWithParam<std::tuple<Utf16WriteCase, Order>> {};

TEST_P(WritesUtf16, KeepTheFileInItsEncoding) {
    const auto& [c, order] = GetParam();
    TestSettingsFolder folder;
    folder.Write(Utf16(c.before, order));
    EXPECT_TRUE(WritePrivateProfileEntries(c.writes, kSettingsFileName));
    // Comparing the raw bytes of the whole file also catches a lost mark, a swapped order, a
    // changed line break or a doubled mark.
    EXPECT_EQ(folder.Read(), Utf16(c.after, order));
}

// In the row with invalid bytes, FF gives one U+FFFD and the cut-off sequence E5 B9 gives two, one
// per byte. Its literal is split after \xff because the b that follows would otherwise be read as
// another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Profile, WritesUtf16,
    ::testing::Combine(
        ::testing::Values(
            Utf16WriteCase{"ReplacesValue", u"[Window]\r\nxWindowOrg=1\r\n", {{"Window", "xWindowOrg", "300"}},
                           u"[Window]\r\nxWindowOrg=300\r\n"},
            Utf16WriteCase{"AddsSectionAndKey", u"[A]\nx=1\n", {{"Color", "nColorBack", "0xffffff"}},
                           u"[A]\nx=1\n\n[Color]\nnColorBack=0xffffff\n"},
            Utf16WriteCase{"KeepsOtherLinesAndCharacters",
                           u"; \u6642\u8a08\n[S]\nmsg=\u304a\u306f\u3088\u3046 \U0001F514\nk=1\n",
                           {{"S", "k", "2"}},
                           u"; \u6642\u8a08\n[S]\nmsg=\u304a\u306f\u3088\u3046 \U0001F514\nk=2\n"},
            Utf16WriteCase{"WritesNonAsciiValues", u"[S]\n", {{"S", "msg", "\xe6\x9c\x9d \xf0\x9f\x94\x94"}},
                           u"[S]\nmsg=\u671d \U0001F514\n"},
            Utf16WriteCase{"BytesThatAreNotUtf8BecomeReplacementCharacters", u"[S]\n",
                           {{"S", "k", "a\xff" "b\xe5\xb9"}}, u"[S]\nk=a\uFFFDb\uFFFD\uFFFD\n"},
            Utf16WriteCase{"AnEmptyFileKeepsItsMark", u"", {{"S", "k", "v"}}, u"[S]\nk=v\n"},
            // A last line without a line break ends the text with the last byte of
            // its character, the encoder's edge for 2, 3 and 4 bytes.
            Utf16WriteCase{"LastLineEndsInATwoByteCharacter", u"[S]\nk=1\n[T]\nm=\u00e9", {{"S", "k", "2"}},
                           u"[S]\nk=2\n[T]\nm=\u00e9"},
            Utf16WriteCase{"LastLineEndsInAThreeByteCharacter", u"[S]\nk=1\n[T]\nm=\u671d", {{"S", "k", "2"}},
                           u"[S]\nk=2\n[T]\nm=\u671d"},
            Utf16WriteCase{"LastLineEndsInAFourByteCharacter", u"[S]\nk=1\n[T]\nm=\U0001F514", {{"S", "k", "2"}},
                           u"[S]\nk=2\n[T]\nm=\U0001F514"}),
        ::testing::Values(Order::Little, Order::Big)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Order::Little ? "_LittleEndian" : "_BigEndian");
    });

struct UndecodableCase {
    const char* name;
    // The complete file, mark included, written as it stands.
    std::string bytes;
};

class UndecodableUtf16 : public ::testing::TestWithParam<UndecodableCase> {};

TEST_P(UndecodableUtf16, IsNeitherReadNorWritten) {
    const UndecodableCase& c = GetParam();
    TestSettingsFolder folder;
    folder.Write(c.bytes);
    EXPECT_EQ(ReadText("S", "k"), "dflt");
    // 77 differs from the 1 stored in some rows, so reading just the part that decodes would show.
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 77, kSettingsFileName), 77);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", kSettingsFileName));
    EXPECT_EQ(folder.Read(), c.bytes);
}

// The odd row has 2 bytes of mark, 16 of text and one extra, 19 in all, so the last unit is only
// half there.
INSTANTIATE_TEST_SUITE_P(
    Profile, UndecodableUtf16,
    ::testing::Values(UndecodableCase{"OddByteCount", Utf16(u"[S]\nk=1\n", Order::Little) + "x"},
                      UndecodableCase{"LoneHighSurrogate", Utf16(u"[S]\nk=1\n\xD83D", Order::Little)},
                      UndecodableCase{"LoneLowSurrogate", Utf16(u"[S]\nk=\xDD14\n", Order::Big)},
                      UndecodableCase{"HighSurrogateBeforeNonSurrogate", Utf16(u"[S]\nk=\xD83Dx\n", Order::Big)}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike in a UTF-16 file, FF and FE are not valid UTF-8 here yet pass through both ways without
// becoming replacement characters.
TEST(ProfileEncoding, AUtf8MarkIsKeptAndItsBytesStayAsTheyAre) {
    TestSettingsFolder folder;
    folder.Write("\xEF\xBB\xBF[S]\nk=\xff\n");
    EXPECT_EQ(ReadText("S", "k"), "\xff");
    EXPECT_TRUE(WritePrivateProfileString("S", "j", "\xfe", kSettingsFileName));
    EXPECT_EQ(folder.Read(), "\xEF\xBB\xBF[S]\nk=\xff\nj=\xfe\n");
}

// The value has half the limit plus one ASCII characters. At two bytes each it alone exceeds the
// limit, so the size has to be judged after encoding, not on the UTF-8 text.
TEST(ProfileEncoding, AFileTooLargeOnceEncodedIsNotWritten) {
    TestSettingsFolder folder;
    const std::string before = Utf16(u"[S]\n", Order::Little);
    folder.Write(before);
    // Within the limit as UTF-8, twice as long in UTF-16.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", std::string(kProfileMaxBytes / 2 + 1, 'x'), kSettingsFileName));
    EXPECT_EQ(folder.Read(), before);
}
