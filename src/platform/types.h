// Plain value types shared by the program logic and the platform layer.
#pragma once

#include <cstdint>

// A colour as 0x00bbggrr: red in the low byte, blue in the third.
using COLORREF = std::uint32_t;

constexpr COLORREF Rgb(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int RedOf(COLORREF c) { return static_cast<int>(c & 0xff); }
constexpr int GreenOf(COLORREF c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int BlueOf(COLORREF c) { return static_cast<int>((c >> 16) & 0xff); }

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A font request. Only height, weight, italic and face name are ever stored;
// the others stay zero for the whole run, lfCharSet is set to 1 after loading.
struct LogFont {
    std::int32_t lfHeight = 0;  // negative: character height without internal leading
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};
