// The copy of the clock's picture into the window's backing store: exactly the
// region's pixels, opaque, in the 32-bit formats a store can have; any other
// pair of formats is refused and nothing is touched.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include "platform/qt/window/qt_region_copy.h"

namespace {
// Checks CopyRegion pixel by pixel: a picture whose colours encode their coordinates is copied
// into a store filled with one old colour. A pixel inside the region must then equal the picture's
// at the same place, and one outside must still be kOld. The two cannot be confused, as the
// picture's blue is 200 and kOld's is 16. Further cases cover the opaque byte, a fractional ratio,
// clipping and refused formats.
constexpr QRgb kOld = 0xff101010u;

QImage Picture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // Red is x and green is y, so a copy shifted by even one pixel shows; this holds for sides up
    // to 256.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x, y, 200));
    return image;
}

QImage Store(QSize size, QImage::Format format) {
    QImage image(size, format);
    // A new QImage has undefined contents. kOld is opaque, so its value reads the same in
    // premultiplied and plain formats.
    image.fill(kOld);
    return image;
}
}  // namespace

TEST(RegionCopy, CopiesExactlyTheRegionInEveryStoreFormat) {
    const QImage picture = Picture({40, 30});
    // Two separate rectangles, so copying their bounding box would fail in the gap between them.
    const QRegion region = QRegion(2, 3, 5, 4) + QRegion(20, 10, 10, 15);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage store = Store(picture.size(), format);
        ASSERT_TRUE(CopyRegion(picture, store, region, 1.0)) << format;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const QRgb want = region.contains(QPoint(x, y)) ? picture.pixel(x, y) : kOld;
                ASSERT_EQ(store.pixel(x, y), want) << format << " at " << x << "," << y;
            }
    }
}

TEST(RegionCopy, APixelThatLostItsOpaqueByteArrivesOpaque) {
    QImage picture = Picture({4, 4});
    // Written straight to memory to get an alpha byte of 0 into an RGB32 image.
    reinterpret_cast<QRgb*>(picture.scanLine(1))[2] = 0x00abcdefu;  // as a raster operation can leave it
    QImage store = Store(picture.size(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_TRUE(CopyRegion(picture, store, QRegion(0, 0, 4, 4), 1.0));
    // Read raw as well, to see the stored bytes without pixel() converting them.
    EXPECT_EQ(reinterpret_cast<const QRgb*>(store.constScanLine(1))[2], 0xffabcdefu);
}

TEST(RegionCopy, AFractionalRatioCoversEveryDevicePixelTheRegionTouches) {
    const QImage picture = Picture({30, 30});  // a 20 × 20 window at 1.5
    QImage store = Store(picture.size(), QImage::Format_RGB32);
    ASSERT_TRUE(CopyRegion(picture, store, QRegion(3, 3, 3, 3), 1.5));  // device 4.5 .. 9
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // 3 × 1.5 = 4.5 is rounded down to 4 and 6 × 1.5 = 9 is the end, so pixels 4 to 8 are
            // copied.
            const bool inside = x >= 4 && x < 9 && y >= 4 && y < 9;
            ASSERT_EQ(store.pixel(x, y), inside ? picture.pixel(x, y) : kOld) << x << "," << y;
        }
}

TEST(RegionCopy, ARegionBeyondEitherImageIsHeldToBoth) {
    const QImage picture = Picture({20, 20});
    QImage store = Store({10, 30}, QImage::Format_RGB32);
    ASSERT_TRUE(CopyRegion(picture, store, QRegion(-5, -5, 100, 100), 1.0));
    // The images share 10 columns and 20 rows, so this is the last corner copied.
    EXPECT_EQ(store.pixel(9, 19), picture.pixel(9, 19));
    EXPECT_EQ(store.pixel(9, 25), kOld);  // below the picture
}

TEST(RegionCopy, OtherFormatsAreRefusedUntouched) {
    struct Case { QImage::Format from, to; };
    // In the last pair the store's format is allowed but the picture's is not: the picture must be
    // RGB32.
    const Case cases[] = {
        {QImage::Format_RGB32, QImage::Format_RGB16},
        {QImage::Format_RGB32, QImage::Format_RGB888},
        {QImage::Format_ARGB32, QImage::Format_ARGB32},
    };
    for (const Case& c : cases) {
        const QImage picture = Picture({8, 8}).convertToFormat(c.from);
        QImage store(8, 8, c.to);
        store.fill(Qt::black);
        const QImage before = store.copy();
        EXPECT_FALSE(CopyRegion(picture, store, QRegion(0, 0, 8, 8), 1.0)) << c.from << " → " << c.to;
        EXPECT_EQ(store, before);
    }
}
