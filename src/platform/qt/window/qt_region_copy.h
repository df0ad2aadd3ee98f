// Copies the pixels of a region from the clock window's RGB32 picture into
// another 32-bit image (the window's backing store): how the picture reaches
// the store without a painter, whose blending splits a tall region over Qt's
// thread pool and so starts threads for a copy of a few kilobytes.
#pragma once

#include <QImage>
#include <QRegion>

// region is in logical pixels; both images are at devicePixelRatio. Pixels
// outside either image are left alone. False, with nothing copied, unless
// from is RGB32 and to is RGB32, ARGB32 or ARGB32_Premultiplied (the
// picture is opaque, so each pixel is the same in all three).
bool CopyRegion(const QImage& from, QImage& to, const QRegion& region, qreal devicePixelRatio);
