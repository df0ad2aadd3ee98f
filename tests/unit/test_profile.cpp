// The private-profile reader and writer: lookups, value rules, edits that keep
// every other line, and the file-level guarantees.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <optional>
#include <set>

#include "platform/profile/profile.h"
#include "support/settings_folder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {
// Runs the profile reader and writer on small settings texts and compares the text, number or file
// that comes out with the expected one. Lookups, quotes, numbers and edits are tables of cases fed
// to parameterised tests, while guarantees about modes, links, odd file types and size limits have
// tests of their own. The helpers below pass kSettingsFileName to the profile calls, so a test
// makes its TestSettingsFolder first and then looks at the same file through that object. Refused
// writes are checked twice: the call returns false, and what was on disk is still there.
std::string ReadText(std::string_view section, std::string_view key, std::string_view def = "dflt",
                     std::size_t size = 256) {
    // The extra '#' byte catches a reader that returns the full size as its length: buffer[size]
    // is then '#', not the end mark. With exactly size bytes, that index would be the string's own
    // terminator and the check would pass wrongly.
    std::string buffer(size + 1, '#');
    const std::size_t length = GetPrivateProfileString(section, key, def, buffer.data(), size, kSettingsFileName);
    EXPECT_EQ(buffer[length], '\0');
    // Equal lengths mean that no NUL lies inside the returned text.
    EXPECT_EQ(length, std::strlen(buffer.c_str()));
    return buffer.substr(0, length);
}

// The default of 77 appears as no stored number in these tests, so a result of 77 means the
// default was used, and stays distinct from the 0 that text without digits gives.
std::int32_t ReadInt(std::string_view section, std::string_view key, std::int32_t def = 77) {
    return GetPrivateProfileInt(section, key, def, kSettingsFileName);
}

bool Write(std::string_view section, std::string_view key, std::string_view value) {
    return WritePrivateProfileString(section, key, value, kSettingsFileName);
}

// Root passes the permission checks on files, so the tests that take a permission away can't fail
// as intended for it and are skipped.
bool IsRoot() { return ::geteuid() == 0; }
}  // namespace

struct TextCase {
    const char* name;
    std::optional<std::string> file;  // nothing: no file at all
    const char* section;
    const char* key;
    std::string def;
    // Size of the caller's buffer with the end mark included: 8 leaves room for seven bytes of
    // text.
    std::size_t size;
    std::string expected;
};

class ReadsText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadsText, AsTheReaderDefinesIt) {
    const TextCase& c = GetParam();
    TestSettingsFolder folder;
    // Without a file text nothing is written, which differs from an empty file: the reader finds
    // no file to open.
    if (c.file) folder.Write(*c.file);
    EXPECT_EQ(ReadText(c.section, c.key, c.def, c.size), c.expected);
}

// 70000 bytes is more than 64 KiB (65536), so a reader or writer that takes lines through a buffer
// of that size would break the line up or lose the key after it.
const std::string kLong(70000, 'x');

// The UTF-8 cases turn on one byte. "ab" and a three-byte character make five bytes: size 5 leaves
// room for four, which would split the character, so only "ab" comes back; size 6 holds all five
// and drops just the "z". Bytes that are no valid UTF-8 are cut by count, so size 4 gives three.
// Texts with a NUL inside carry the s suffix, as a plain literal would end at it. The lambda turns
// the name field into the test name, so names must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Profile, ReadsText,
    ::testing::Values(
        TextCase{"MissingFile", std::nullopt, "S", "k", "dflt", 256, "dflt"},
        TextCase{"MissingSection", "[T]\nk=v\n", "S", "k", "dflt", 256, "dflt"},
        TextCase{"MissingKey", "[S]\nj=v\n", "S", "k", "dflt", 256, "dflt"},
        TextCase{"PlainValue", "[S]\nk=v\n", "S", "k", "dflt", 256, "v"},
        TextCase{"BlanksAtBothEndsDropped", "[S]\n  k \t=  a b \t\n", "S", "k", "", 256, "a b"},
        TextCase{"QuotesRemoved", "[S]\nk=\" a \"\n", "S", "k", "", 256, " a "},
        TextCase{"EmptyQuotes", "[S]\nk=\"\"\n", "S", "k", "dflt", 256, ""},
        TextCase{"LoneQuoteKept", "[S]\nk=\"a\n", "S", "k", "", 256, "\"a"},
        TextCase{"OnlyOnePairRemoved", "[S]\nk=\"\"a\"\"\n", "S", "k", "", 256, "\"a\""},
        TextCase{"QuotedDefaultIsOneBlank", std::nullopt, "S", "k", "\" \"", 8, " "},
        TextCase{"DefaultTrailingBlanksDropped", std::nullopt, "S", "k", "x  ", 8, "x"},
        TextCase{"CutToSizeLessOne", "[S]\nk=abcdefghij\n", "S", "k", "", 8, "abcdefg"},
        TextCase{"DefaultCutToSizeLessOne", std::nullopt, "S", "k", "abcdefghij", 8, "abcdefg"},
        TextCase{"SizeOneGivesEmpty", "[S]\nk=abc\n", "S", "k", "", 1, ""},
        TextCase{"CutNeverSplitsUtf8", "[S]\nk=ab\xe5\xb9\xb3\n", "S", "k", "", 5, "ab"},
        TextCase{"WholeUtf8CharacterKept", "[S]\nk=ab\xe5\xb9\xb3z\n", "S", "k", "", 6, "ab\xe5\xb9\xb3"},
        TextCase{"InvalidUtf8CutByBytes", "[S]\nk=\x80\x80\x80\x80\x80\x80\n", "S", "k", "", 4, "\x80\x80\x80"},
        TextCase{"SectionAndKeyIgnoreCase", "[wINDOW]\nXWINDOWORG=5\n", "Window", "xWindowOrg", "", 256, "5"},
        TextCase{"FirstDuplicateSectionWins", "[S]\nk=1\n[S]\nk=2\n", "S", "k", "", 256, "1"},
        TextCase{"KeysOfLaterDuplicateSectionUnseen", "[S]\nk=1\n[s]\nj=2\n", "S", "j", "dflt", 256, "dflt"},
        TextCase{"FirstDuplicateKeyWins", "[S]\nk=1\nk=2\n", "S", "k", "", 256, "1"},
        TextCase{"FirstKeyInAnyCaseWins", "[S]\nK=1\nk=2\n", "S", "k", "", 256, "1"},
        TextCase{"EmptyValueIsEmptyNotDefault", "[S]\nk=\n", "S", "k", "dflt", 256, ""},
        TextCase{"CrLfLines", "[S]\r\nk=v\r\nj=w\r\n", "S", "k", "", 256, "v"},
        TextCase{"NulEndsValue", "[S]\nk=ab\0cd\n"s, "S", "k", "", 256, "ab"},
        TextCase{"BinaryBytesKept", "[S]\nk=\x01\xff\xfe\n", "S", "k", "", 256, "\x01\xff\xfe"},
        TextCase{"GarbageLinesIgnored", "[S]\ngarbage\n=x\n\x01\x02\0\n[oops\nk=v\n"s, "S", "k", "", 256, "v"},
        TextCase{"KeyBeforeAnySectionIgnored", "k=v\n[S]\n", "S", "k", "dflt", 256, "dflt"},
        TextCase{"HeaderWithoutBracketIsNoHeader", "[S\nk=v\n", "S", "k", "dflt", 256, "dflt"},
        TextCase{"TextAfterHeaderIgnored", "[ S ] junk\nk=v\n", "S", "k", "", 256, "v"},
        TextCase{"EqualsInValueKept", "[S]\nk=a=b\n", "S", "k", "", 256, "a=b"},
        TextCase{"ByteOrderMarkBeforeFirstHeader", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "", 256, "v"},
        TextCase{"LastLineWithoutBreak", "[S]\nk=v", "S", "k", "", 256, "v"},
        TextCase{"LineOver64KiBBeforeKey", "[S]\n" + kLong + "\nk=v\n", "S", "k", "", 256, "v"},
        TextCase{"ValueOver64KiBCut", "[S]\nk=" + kLong + "\n", "S", "k", "", 256, std::string(255, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

// The quote rule: after the blanks, one pair of double quotes that encloses
// the whole value is removed; any other quote is text. A default goes through
// the same rule as a value read from the file.
struct QuoteCase {
    const char* name;
    // Put into the file as it stands after "k=", and also passed as the default, so it may carry
    // its own blanks and quotes.
    std::string value;
    std::string expected;
};

class QuoteRule : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteRule, HoldsForFileValuesAndDefaults) {
    const QuoteCase& c = GetParam();
    TestSettingsFolder folder;
    folder.Write("[S]\nk=" + c.value + "\n");
    // "dflt" is no expected value, so an empty pair that wrongly fell back to the default would
    // show up here.
    EXPECT_EQ(ReadText("S", "k", "dflt"), c.expected) << "read from the file";
    // The file has the section but not this key, so the lookup ends at the default, which must
    // lose its blanks and quotes just as a stored value does.
    EXPECT_EQ(ReadText("S", "missing", c.value), c.expected) << "as the default";
}

// Blanks go first, then the pair, so blanks inside the quotes survive. A pair needs two
// characters: a single quote is both the first and the last one and stays. Three quotes lose the
// outer two and leave one. In "a" b the last character is no quote, so nothing is removed.
INSTANTIATE_TEST_SUITE_P(
    Profile, QuoteRule,
    ::testing::Values(QuoteCase{"SingleQuote", "\"", "\""}, QuoteCase{"SingleQuoteInBlanks", "  \"  ", "\""},
                      QuoteCase{"Pair", "\"\"", ""}, QuoteCase{"PairAroundBlank", "\" \"", " "},
                      QuoteCase{"PairAroundText", "\"a b\"", "a b"}, QuoteCase{"PairInBlanks", " \t\"x\" ", "x"},
                      QuoteCase{"ThreeQuotes", "\"\"\"", "\""}, QuoteCase{"OpeningOnly", "\"a", "\"a"},
                      QuoteCase{"ClosingOnly", "a\"", "a\""}, QuoteCase{"InnerQuoteKept", "\"a\"b\"", "a\"b"},
                      QuoteCase{"QuotesInsideOnly", "a\"b\"c", "a\"b\"c"},
                      QuoteCase{"PairThenText", "\"a\" b", "\"a\" b"},
                      QuoteCase{"SingleQuotesAreText", "'a'", "'a'"}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntCase {
    const char* name;
    std::string value;  // the text after "k="; "<missing>" for no key
    std::int32_t expected;
};

class ReadsInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(ReadsInt, AsTheReaderDefinesIt) {
    const IntCase& c = GetParam();
    TestSettingsFolder folder;
    // The section is present either way, so the "<missing>" case tests an absent key and not an
    // absent section.
    folder.Write(c.value == "<missing>" ? "[S]\n" : "[S]\nk=" + c.value + "\n");
    EXPECT_EQ(ReadInt("S", "k", 77), c.expected);
}

// An empty value gives the default, but text without digits gives 0. Decimals stop at the 32-bit
// limits: 2147483648 becomes 2147483647. Hex digits fill an unsigned 32-bit pattern, so 0xffffffff
// reads as -1, and 0x1234567890 is held at that same pattern and also gives -1. In the last case
// the literal is split after \0 because "\034" would be read as one octal character.
INSTANTIATE_TEST_SUITE_P(
    Profile, ReadsInt,
    ::testing::Values(IntCase{"Decimal", "12", 12}, IntCase{"Negative", "-88", -88}, IntCase{"Plus", "+5", 5},
                      IntCase{"Hex", "0xffffff", 0xffffff}, IntCase{"HexUpperCase", "0XfF", 255},
                      IntCase{"NegativeHex", "-0x10", -16}, IntCase{"Blanks", "  42 \t", 42},
                      IntCase{"Quoted", "\"7\"", 7}, IntCase{"StopsAtOtherCharacter", "12abc", 12},
                      IntCase{"HexStopsAtOtherCharacter", "0x12g", 0x12}, IntCase{"NoDigits", "abc", 0},
                      IntCase{"BareHexPrefix", "0x", 0}, IntCase{"EmptyGivesDefault", "", 77},
                      IntCase{"MissingGivesDefault", "<missing>", 77},
                      IntCase{"Max", "2147483647", INT32_MAX}, IntCase{"Min", "-2147483648", INT32_MIN},
                      IntCase{"OverflowSaturates", "2147483648", INT32_MAX},
                      IntCase{"HugeSaturates", "99999999999999999999999", INT32_MAX},
                      IntCase{"NegativeOverflowSaturates", "-2147483649", INT32_MIN},
                      IntCase{"HexIsABitPattern", "0xffffffff", -1},
                      IntCase{"HexBeyond32BitsSaturates", "0x1234567890", -1},
                      IntCase{"NulEndsNumber", "12\0""34"s, 12}),
    [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    // Nothing means that no file exists before the write; an empty string means an empty file.
    std::optional<std::string> before;
    // Passed in a single call and applied in order, so a later entry sees the lines that earlier
    // ones added.
    std::vector<ProfileEntry> writes;
    std::string after;
};

class Writes : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Writes, ChangeOnlyTheirLine) {
    const WriteCase& c = GetParam();
    TestSettingsFolder folder;
    if (c.before) folder.Write(*c.before);
    EXPECT_TRUE(WritePrivateProfileEntries(c.writes, kSettingsFileName));
    // Compares the whole file byte for byte, so a lost comment, a changed line break or a moved
    // blank line fails too.
    EXPECT_EQ(folder.Read(), c.after);
}

// A replaced line is written afresh as key=value with the key spelled as in the write: "k = old"
// becomes "k=new", and K becomes k, while the header keeps its case. A new key goes after the
// section's last line that isn't blank, so the gap before the next section stays. CR, LF and NUL
// in a value become one blank each, so "\r\n" leaves two. In the last case j=2 is added, found
// again as J and turned into J=3, and the new section U is found as u.
INSTANTIATE_TEST_SUITE_P(
    Profile, Writes,
    ::testing::Values(
        WriteCase{"CreatesFileSectionAndKey", std::nullopt, {{"S", "k", "v"}}, "[S]\nk=v\n"},
        WriteCase{"EmptyFile", "", {{"S", "k", "v"}}, "[S]\nk=v\n"},
        WriteCase{"ReplacesValue", "[S]\nk=old\n", {{"S", "k", "new"}}, "[S]\nk=new\n"},
        WriteCase{"KeepsEveryOtherLine",
                  "; note\n[A]\nx=1\n\n[S]\n  garbage \nk = old\n\n[B]\ny=2\n",
                  {{"S", "k", "new"}},
                  "; note\n[A]\nx=1\n\n[S]\n  garbage \nk=new\n\n[B]\ny=2\n"},
        WriteCase{"NewKeyAfterSectionsLastLine", "[S]\nk=1\n\n\n[B]\ny=2\n", {{"S", "j", "2"}},
                  "[S]\nk=1\nj=2\n\n\n[B]\ny=2\n"},
        WriteCase{"NewKeyInEmptySection", "[S]\n[B]\n", {{"S", "j", "2"}}, "[S]\nj=2\n[B]\n"},
        WriteCase{"NewSectionAfterBlankLine", "[A]\nx=1\n", {{"S", "k", "v"}}, "[A]\nx=1\n\n[S]\nk=v\n"},
        WriteCase{"NewSectionAfterExistingBlankLine", "[A]\nx=1\n\n", {{"S", "k", "v"}}, "[A]\nx=1\n\n[S]\nk=v\n"},
        WriteCase{"ReplaceIgnoresCase", "[s]\nK=1\n", {{"S", "k", "2"}}, "[s]\nk=2\n"},
        WriteCase{"ReplacesFirstDuplicate", "[S]\nk=1\nk=1b\n[S]\nk=2\n", {{"S", "k", "3"}},
                  "[S]\nk=3\nk=1b\n[S]\nk=2\n"},
        WriteCase{"AddsToFirstDuplicateSection", "[S]\n[S]\nj=2\n", {{"S", "j", "3"}}, "[S]\nj=3\n[S]\nj=2\n"},
        WriteCase{"KeepsCrLf", "[S]\r\nk=1\r\n", {{"S", "k", "2"}, {"S", "j", "3"}}, "[S]\r\nk=2\r\nj=3\r\n"},
        WriteCase{"BreaksAnUnterminatedLastLine", "[S]\nk=1", {{"S", "j", "2"}}, "[S]\nk=1\nj=2\n"},
        WriteCase{"LineBreaksInValueBecomeBlanks", std::nullopt, {{"S", "k", "a\n[T]\r\nx=1\0b"s}},
                  "[S]\nk=a [T]  x=1 b\n"},
        WriteCase{"KeepsBinaryLines", "\x01\0\xff\n[S]\nk=1\n"s, {{"S", "k", "2"}}, "\x01\0\xff\n[S]\nk=2\n"s},
        WriteCase{"KeepsLinesOver64KiB", "[S]\n" + kLong + "\nk=1\n", {{"S", "k", "2"}}, "[S]\n" + kLong + "\nk=2\n"},
        WriteCase{"KeepsByteOrderMark", "\xEF\xBB\xBF[S]\nk=1\n", {{"S", "k", "2"}}, "\xEF\xBB\xBF[S]\nk=2\n"},
        WriteCase{"KeyBeforeSectionsUntouched", "k=1\n[S]\n", {{"S", "k", "2"}}, "k=1\n[S]\nk=2\n"},
        WriteCase{"InOrder", std::nullopt, {{"A", "x", "1"}, {"B", "y", "2"}, {"A", "z", "3"}, {"A", "x", "4"}},
                  "[A]\nx=4\nz=3\n\n[B]\ny=2\n"},
        WriteCase{"AddedKeysAreFoundByLaterWrites", "[S]\nk=1\n\n[T]\n",
                  {{"S", "j", "2"}, {"s", "J", "3"}, {"U", "u", "4"}, {"S", "k", "5"}, {"u", "U", "6"}},
                  "[S]\nk=5\nJ=3\n\n[T]\n\n[U]\nU=6\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileWrite, ValuesReadBackAsWritten) {
    TestSettingsFolder folder;
    folder.Write("[S]\nk=1\n\n[T]\n");
    ASSERT_TRUE(Write("S", "msg", "two words"));
    ASSERT_TRUE(Write("T", "n", "-88"));
    // The quotes are what keeps the blank: a bare blank would be dropped from the end of the value
    // when read.
    ASSERT_TRUE(Write("S", "sep", "\" \""));
    ASSERT_TRUE(Write("S", "k", "0x00ff00"));
    EXPECT_EQ(ReadText("S", "msg"), "two words");
    EXPECT_EQ(ReadInt("T", "n"), -88);
    EXPECT_EQ(ReadText("S", "sep"), " ");
    EXPECT_EQ(ReadInt("S", "k"), 0xff00);
}

TEST(ProfileWrite, AValueCannotInjectAKeyOrSection) {
    TestSettingsFolder folder;
    // The line breaks become blanks, so everything stays on the msg line; the last one ends up as
    // a trailing blank, which the reader drops.
    ASSERT_TRUE(Write("S", "msg", "hi\n[Window]\nxWindowOrg=999\n"));
    EXPECT_EQ(ReadInt("Window", "xWindowOrg"), 77);
    EXPECT_EQ(ReadText("S", "msg"), "hi [Window] xWindowOrg=999");
}

TEST(ProfileWrite, RefusesNamesThatWouldNotReadBack) {
    TestSettingsFolder folder;
    folder.Write("[S]\nk=1\n");
    // Each name would come back as something else: "a]b" ends its header early, "a=b" reads as key
    // a, a blank key trims to nothing, a line break splits the line, and a leading "[" could make
    // the line a header.
    for (const ProfileEntry& bad : std::vector<ProfileEntry>{{"a]b", "k", "v"},
                                                             {"", "k", "v"},
                                                             {"a\nb", "k", "v"},
                                                             {"S", "a=b", "v"},
                                                             {"S", " ", "v"},
                                                             {"S", "[k", "v"},
                                                             {"S", "a\rb", "v"}}) {
        // The good entry comes first on purpose: a writer that saved as it went would leave k=2
        // behind. One bad name must refuse the whole batch, which the unchanged text after the
        // loop confirms.
        EXPECT_FALSE(WritePrivateProfileEntries({{"S", "k", "2"}, bad}, kSettingsFileName))
            << bad.section << "/" << bad.key;
    }
    EXPECT_EQ(folder.Read(), "[S]\nk=1\n");
}

TEST(ProfileFile, FolderIsCreatedWhenMissing) {
    TestSettingsFolder folder;
    // Makes sure the folder is really absent; otherwise the write below would prove nothing about
    // creating it.
    ASSERT_FALSE(fs::exists(folder.configHome() / "zentil"));
    EXPECT_TRUE(Write("S", "k", "v"));
    EXPECT_EQ(folder.Read(), "[S]\nk=v\n");
}

TEST(ProfileFile, ModeIsKeptAndNewFilesArePrivate) {
    TestSettingsFolder folder;
    ASSERT_TRUE(Write("S", "k", "1"));
    EXPECT_EQ(fs::status(folder.file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Adds group read so that the mode differs from the one a new file gets. A writer that swaps
    // in a fresh file without copying the old mode would fall back to owner only.
    fs::permissions(folder.file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(Write("S", "k", "2"));
    EXPECT_EQ(fs::status(folder.file()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ProfileFile, NoTemporaryFileIsLeftBehind) {
    TestSettingsFolder folder;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Write("S", "k", std::to_string(i)));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.file().parent_path()))
        names.push_back(entry.path().filename().string());
    // The exact list also shows that five saves in a row reuse the one settings file.
    EXPECT_EQ(names, std::vector<std::string>{"Zentil.ini"});
}

TEST(ProfileFile, TemporariesOfAKilledWriterAreRemoved) {
    TestSettingsFolder folder;
    folder.Write("[S]\nk=1\n");
    const fs::path dir = folder.file().parent_path();
    // Only a leftover with exactly six characters after ".Zentil.ini." counts as a writer's
    // temporary. ".Zentil.ini.keep" has four and must stay, as must the unrelated notes.txt.
    for (const char* name : {".Zentil.ini.a1B2c3", ".Zentil.ini.zzzzzz", ".Zentil.ini.keep", "notes.txt"})
        std::ofstream(dir / name) << "x";
    ASSERT_TRUE(Write("S", "k", "2"));
    // A set, because a directory is listed in no fixed order.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Zentil.ini", ".Zentil.ini.keep", "notes.txt"}));
}

TEST(ProfileFile, WritesThroughASymbolicLink) {
    TestSettingsFolder folder;
    const fs::path real = folder.configHome() / "dotfiles" / "Zentil.ini";
    fs::create_directories(real.parent_path());
    // The link is made by hand here, before any write could create the settings folder, so the
    // folder has to exist first.
    fs::create_directories(folder.file().parent_path());
    { std::ofstream(real) << "[S]\nk=1\n"; }
    fs::create_symlink(real, folder.file());
    ASSERT_TRUE(Write("S", "k", "2"));
    // A replace aimed at the link's own path would turn it into a plain file and leave the linked
    // one at k=1. The new text must reach the target and the link must remain.
    EXPECT_TRUE(fs::is_symlink(folder.file()));
    EXPECT_EQ(folder.Read(), "[S]\nk=2\n");
}

TEST(ProfileFile, UnwritableFolderLeavesNothingAndReadsDefaults) {
    TestSettingsFolder folder;
    // A file where the settings folder should be: no one, root included, can create it.
    { std::ofstream(folder.configHome() / "zentil") << "not a folder"; }
    EXPECT_FALSE(Write("S", "k", "v"));
    EXPECT_EQ(ReadText("S", "k"), "dflt");
    EXPECT_EQ(ReadInt("S", "k"), 77);
}

TEST(ProfileFile, NotARegularFileIsNeitherReadNorReplaced) {
    TestSettingsFolder folder;
    // Makes a directory at the path of the settings file itself, so the name exists but holds no
    // text to read.
    fs::create_directories(folder.file());
    EXPECT_EQ(ReadText("S", "k"), "dflt");
    EXPECT_FALSE(Write("S", "k", "v"));
    EXPECT_TRUE(fs::is_directory(folder.file()));
}

TEST(ProfileFile, AFifoDoesNotHangTheReader) {
    TestSettingsFolder folder;
    fs::create_directories(folder.file().parent_path());
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so a reader that opens it in the plain way would block the test run for good.
    ASSERT_EQ(::mkfifo(folder.file().c_str(), 0600), 0);
    EXPECT_EQ(ReadInt("S", "k"), 77);
    EXPECT_FALSE(Write("S", "k", "v"));
    EXPECT_TRUE(fs::is_fifo(folder.file()));
}

TEST(ProfileFile, OversizedFileIsNeitherReadNorReplaced) {
    TestSettingsFolder folder;
    // Eight bytes of real settings come before the filler, so the file is eight bytes over the
    // limit. The key sits at the very start: a reader that merely stopped at the limit would
    // return 1 instead of the default.
    const std::string big = "[S]\nk=1\n" + std::string(kProfileMaxBytes, ';');
    folder.Write(big);
    EXPECT_EQ(ReadInt("S", "k"), 77);
    EXPECT_FALSE(Write("S", "k", "2"));
    EXPECT_EQ(folder.Read(), big);
}

TEST(ProfileFile, WriteThatWouldExceedTheLimitIsRefused) {
    TestSettingsFolder folder;
    folder.Write("[S]\nk=1\n");
    // The value alone is as long as the limit, so with the existing lines and "j=" the result must
    // exceed it. The check has to come before the old file is touched.
    EXPECT_FALSE(Write("S", "j", std::string(kProfileMaxBytes, 'x')));
    EXPECT_EQ(folder.Read(), "[S]\nk=1\n");
}

TEST(ProfileFile, ReadOnlyFileIsLeftUnsaved) {
    if (IsRoot()) GTEST_SKIP() << "root may write any file";
    TestSettingsFolder folder;
    folder.Write("[S]\nk=1\n");
    // Replacing a file by renaming needs write permission on the folder, not on the file, so the
    // rename alone would succeed. The writer has to respect the file's own mode.
    fs::permissions(folder.file(), fs::perms::owner_read);
    EXPECT_FALSE(Write("S", "k", "2"));
    EXPECT_EQ(folder.Read(), "[S]\nk=1\n");
}

TEST(ProfileFile, UnreadableFileIsNotReplaced) {
    if (IsRoot()) GTEST_SKIP() << "root may read any file";
    TestSettingsFolder folder;
    folder.Write("[S]\nk=1\n");
    // Leaves the file writable but not readable. The writer can't know which lines to keep, and
    // saving anyway would throw them away.
    fs::permissions(folder.file(), fs::perms::owner_write);
    EXPECT_EQ(ReadInt("S", "k"), 77);
    EXPECT_FALSE(Write("S", "k", "2"));
    // Read permission is given back only so that the test itself can look at the text.
    fs::permissions(folder.file(), fs::perms::owner_read);
    EXPECT_EQ(folder.Read(), "[S]\nk=1\n");
}

TEST(SettingsLocation, FollowsXdgConfigHomeThenHome) {
    TestSettingsFolder folder;
    // Copied into a string before HOME is changed, since the pointer from getenv may not survive a
    // setenv; the last line puts the value back for later tests.
    const std::string home = std::getenv("HOME");
    ::setenv("HOME", "/home/u", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(SettingsFolder(), "/cfg/zentil");
    EXPECT_EQ(SettingsFilePath(), "/cfg/zentil/Zentil.ini");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
    // A relative folder would depend on the current directory, so the lookup goes on to .config
    // under HOME.
    EXPECT_EQ(SettingsFolder(), "/home/u/.config/zentil");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    // Set but empty counts the same as not set; taken literally it would give "/zentil".
    EXPECT_EQ(SettingsFolder(), "/home/u/.config/zentil");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFilePath(), "/home/u/.config/zentil/Zentil.ini");
    // A name that is already an absolute path is used as it is and not placed under the settings
    // folder.
    EXPECT_EQ(ProfilePath("/elsewhere/x.ini"), "/elsewhere/x.ini");
    ::setenv("HOME", home.c_str(), 1);
}
