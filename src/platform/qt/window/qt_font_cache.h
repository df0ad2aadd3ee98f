// QFonts for font records at a pixel size, built once and reused: every
// drawing tick selects the same fonts again.
#pragma once

#include <QFont>
#include <QRect>

#include "platform/types.h"

struct ResolvedFont {
    QFont font;
    // Where the glyphs of printable ASCII put ink, relative to the baseline
    // (top negative). The text box is this tall rather than the font's line
    // height: the fallbacks for the usual faces have line heights of 1.4 em,
    // whose opaque background would reach far out of a text band into the face.
    QRect ink;
};

// pixelSize in image pixels. A face that is not installed falls back to the
// desktop's default font of the kind the record asks for.
const ResolvedFont& FontFor(const LogFont& record, int pixelSize);
