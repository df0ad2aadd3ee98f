// The program's icon: every size loads from the built-in images, and loading
// them maps no image-format plugin into the process (each one costs memory
// for as long as the clock runs). Alone in its binary, so that no other test
// loads a plugin first.
#include <gtest/gtest.h>

#include <QImage>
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
}  // namespace

TEST(ProgramIcon, EverySizeLoadsWithoutImagePlugins) {
    EnsureGuiApp();
    for (const int size : {16, 32, 48}) {
        const QImage image = ProgramIconImage(size);
        ASSERT_FALSE(image.isNull()) << size;
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel()) << size;
    }
    EXPECT_TRUE(ProgramIconImage(24).isNull());
    EXPECT_EQ(ProgramIcon().availableSizes().size(), 3);
    EXPECT_FALSE(AnyImagePluginMapped());
}
