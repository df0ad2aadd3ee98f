/*
 * Copies pixel rows between two images, turning each logical rectangle into device pixels and
 * clipping it to both images. The formats are checked first, so a refusal comes before any pixel
 * is written.
 */
#include "platform/qt/window/qt_region_copy.h"

#include <cmath>

namespace {
// The device pixels a logical rectangle touches, rounded outwards.
QRect DeviceRect(const QRect& logical, qreal ratio) {
    const int left = static_cast<int>(std::floor(logical.x() * ratio));
    const int top = static_cast<int>(std::floor(logical.y() * ratio));
    const int right = static_cast<int>(std::ceil((logical.x() + logical.width()) * ratio));
    const int bottom = static_cast<int>(std::ceil((logical.y() + logical.height()) * ratio));
    // These corners are inclusive, hence the minus one: x 3 and width 5 at ratio 1.5 span 4.5 to
    // 12, giving pixels 4 to 11.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool TakesOpaqueRgb32(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}
}  // namespace

bool CopyRegion(const QImage& from, QImage& to, const QRegion& region, qreal devicePixelRatio) {
    if (from.format() != QImage::Format_RGB32 || !TakesOpaqueRgb32(to.format())) return false;
    const QRect bounds = from.rect() & to.rect();
    for (const QRect& logical : region) {
        // A rectangle wholly outside comes out empty, its bottom above its top, so the row loop
        // does not run.
        const QRect r = DeviceRect(logical, devicePixelRatio) & bounds;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(y)) + r.left();
            auto* target = reinterpret_cast<QRgb*>(to.scanLine(y)) + r.left();
            // Opaque whatever a raster operation left in the unused byte.
            for (int x = 0; x < r.width(); ++x) target[x] = source[x] | 0xff000000u;
        }
    }
    return true;
}
