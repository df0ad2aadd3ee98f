// QFonts for font records at a pixel size, built once and reused: every
// drawing tick selects the same fonts again.
#pragma once

#include <QFont>
#include <QRect>
#include <memory>

#include "platform/qt/window/qt_glyph_line.h"
#include "platform/types.h"

struct ResolvedFont {
    QFont font;
    // Where the glyphs of printable ASCII put ink, relative to the baseline
    // (top negative). The text box is this tall rather than the font's line
    // height: the fallbacks for the usual faces have line heights of 1.4 em,
    // whose opaque background would reach far out of a text band into the face.
    QRect ink;
    std::shared_ptr<FontGlyphs> glyphs;  // the font's glyphs, for lines Qt need not lay out
};

// pixelSize in image pixels. The face is drawn with the family fontconfig
// gives it in one fixed language, the same in every locale: an installed
// family, the family an alias stands in for it (a metric-compatible one), or
// else the desktop's default font of the kind the record asks for.
const ResolvedFont& FontFor(const LogFont& record, int pixelSize);
