// The program's icon: every size comes from the pixels built into the
// program, equal to the PNGs in res/icons, and making it maps no
// image-format plugin into the process (each one costs memory for as long as
// the clock runs). Alone in its binary, so that no other test loads a plugin
// first.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <fstream>
#include <string>

#include "platform/qt/window/qt_program_icon.h"
#include "qt/gui_app.h"

namespace {
bool AnyImagePluginMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos) return true;
    return false;
}

QImage PngOfSize(int size) {
    QImageReader reader(QStringLiteral(ZENTIL_ICON_DIR "/zentil-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}
}  // namespace

TEST(ProgramIcon, EverySizeIsThePngWithoutImagePlugins) {
    EnsureGuiApp();
    QImage built[3];
    const int sizes[] = {16, 32, 48};
    for (int i = 0; i < 3; ++i) built[i] = ProgramIconImage(sizes[i]);
    EXPECT_TRUE(ProgramIconImage(24).isNull());
    EXPECT_EQ(ProgramIcon().availableSizes().size(), 3);
    EXPECT_FALSE(AnyImagePluginMapped());

    for (int i = 0; i < 3; ++i) {
        const QImage png = PngOfSize(sizes[i]);
        ASSERT_EQ(png.size(), QSize(sizes[i], sizes[i])) << sizes[i];
        ASSERT_EQ(built[i].size(), png.size()) << sizes[i];
        EXPECT_TRUE(built[i].hasAlphaChannel()) << sizes[i];
        int differing = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) differing += built[i].pixel(x, y) != png.pixel(x, y);
        EXPECT_EQ(differing, 0) << sizes[i] << " px: pixels that differ from the PNG's";
    }
}
