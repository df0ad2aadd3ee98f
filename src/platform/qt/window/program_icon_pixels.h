// The program icon's images as 32-bit ARGB pixels (QImage::Format_ARGB32),
// row after row, generated at build time from res/icons/zentil-*.png by
// tools/make_icon_pixels.cpp.
#pragma once

#include <cstdint>

struct ProgramIconPixels {
    int size;                    // width and height
    const std::uint32_t* argb;  // size × size pixels
};

extern const ProgramIconPixels kProgramIconPixels[3];  // 16, 32 and 48 px
