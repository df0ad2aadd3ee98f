/*
 * Converts between the bytes of a file and the 8-bit text the parser works on, choosing by the
 * mark at the start. DecodeProfile strips the mark and reports the encoding, which EncodeProfile
 * needs to put both back. UTF-16 passes through code points in both directions: decoding is strict
 * and gives up on a broken surrogate pair, while encoding replaces a bad byte and goes on.
 */
#include "platform/profile/profile_encoding.h"

#include <cstdint>

namespace {
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// Expects a code point up to 0x10FFFF that is no surrogate, which DecodeUtf16 ensures. For
// example, 0xE9 becomes 0xC3 0xA9: the top bits go in the lead byte, six bits in each byte after
// it.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

std::optional<std::string> DecodeUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    const auto unit = [&](std::size_t i) {
        // Through unsigned char, since a negative char would be sign-extended and spill ones into
        // the other half of the unit.
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    const std::size_t units = bytes.size() / 2;
    std::string text;
    text.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = unit(i);
        // A low surrogate met here has no partner, as the branch below consumes the low half of
        // each pair.
        if (IsLowSurrogate(c)) return std::nullopt;
        if (IsHighSurrogate(c)) {
            // The end test comes first, so the unit after the last is not read.
            if (i + 1 == units || !IsLowSurrogate(unit(i + 1))) return std::nullopt;
            // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The ++i steps over the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(++i) - 0xDC00);
        }
        AppendUtf8(text, c);
    }
    return text;
}

// The next character of UTF-8 text; U+FFFD for a byte that starts no valid
// sequence (overlong forms and surrogates included), which is then skipped alone.
char32_t NextUtf8(std::string_view text, std::size_t& at) {
    // at moves past the lead byte now and past the rest only on success, so each failure return
    // skips exactly one byte.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would exceed 0x10FFFF, so
    // they get length 0.
    const std::size_t length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length - 1 > text.size()) return 0xFFFD;
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 0; k + 1 < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        c = c << 6 | (next & 0x3F);
    }
    // Indexed by length, the smallest code point that needs it; 0xE0 0x80 0x80 decodes to 0, below
    // 0x800, and is refused.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    at += length - 1;
    return c;
}

void AppendUtf16Unit(std::string& out, char32_t unit, bool bigEndian) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

std::string EncodeUtf16(std::string_view text, bool bigEndian) {
    std::string bytes(bigEndian ? kUtf16BigEndianMark : kUtf16LittleEndianMark);
    // Enough for any text: a byte of UTF-8 yields at most two bytes of UTF-16, a replaced one
    // included.
    bytes.reserve(bytes.size() + 2 * text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextUtf8(text, at);
        if (c < 0x10000) {
            AppendUtf16Unit(bytes, c, bigEndian);
        } else {
            // The reverse of the pairing in DecodeUtf16: 0x1F600 leaves 0xF600, split into 0x3D
            // and 0x200, giving 0xD83D 0xDE00.
            AppendUtf16Unit(bytes, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
            AppendUtf16Unit(bytes, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
        }
    }
    return bytes;
}
}  // namespace

std::optional<DecodedProfile> DecodeProfile(std::string_view bytes) {
    if (StartsWith(bytes, kUtf8Mark)) return DecodedProfile{ProfileEncoding::Utf8Mark, std::string(bytes.substr(3))};
    for (const bool bigEndian : {false, true}) {
        if (!StartsWith(bytes, bigEndian ? kUtf16BigEndianMark : kUtf16LittleEndianMark)) continue;
        auto text = DecodeUtf16(bytes.substr(2), bigEndian);
        if (!text) return std::nullopt;
        return DecodedProfile{bigEndian ? ProfileEncoding::Utf16BigEndian : ProfileEncoding::Utf16LittleEndian,
                              std::move(*text)};
    }
    // Without a mark the bytes pass through unchecked, so text in any 8-bit encoding survives a
    // write.
    return DecodedProfile{ProfileEncoding::Bytes, std::string(bytes)};
}

std::string EncodeProfile(ProfileEncoding encoding, std::string_view text) {
    switch (encoding) {
    case ProfileEncoding::Bytes:
        return std::string(text);
    case ProfileEncoding::Utf8Mark:
        return std::string(kUtf8Mark) + std::string(text);
    case ProfileEncoding::Utf16LittleEndian:
        return EncodeUtf16(text, false);
    case ProfileEncoding::Utf16BigEndian:
        return EncodeUtf16(text, true);
    }
    // Reached only by a value outside the enumerators.
    return std::string(text);
}
