// QFonts for font records at a pixel size, built once and reused: every
// drawing tick selects the same fonts again.
#pragma once

#include <QFont>

#include "platform/types.h"

struct ResolvedFont {
    QFont font;
    int ascent = 0;
    int height = 0;
};

// pixelSize in image pixels. A face that is not installed falls back to the
// desktop's default font of the kind the record asks for.
const ResolvedFont& FontFor(const LogFont& record, int pixelSize);
