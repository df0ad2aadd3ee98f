// Which family draws a face on this desktop, run under a Japanese locale (see
// tests/CMakeLists.txt): the faces the settings name by default are no
// families here, but fontconfig's metric aliases stand installed families in
// for them; those draw the clock in every locale, and the Font dialog selects
// them. A name nothing stands in for gets no family.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <algorithm>
#include <string>

#include "gui_app.h"
#include "platform/dialog/font_families.h"
#include "platform/qt/process/qt_desktop.h"
#include "platform/qt/window/fc_face_match.h"
#include "platform/qt/window/qt_font_cache.h"

namespace {

LogFont Record(const char* face, std::int32_t weight) {
    LogFont font{};
    std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
    font.lfWeight = weight;
    return font;
}

}  // namespace

TEST(FaceFamily, TheTestRunsWhereTheLocalePrefersAJapaneseFace) {
    // Else the cases below would pass without showing anything.
    EXPECT_STREQ(std::getenv("LANG"), "ja_JP.UTF-8");
    EnsureWidgetsApp();
    EXPECT_FALSE(QFontDatabase::families().filter(QStringLiteral("IPA")).isEmpty())
        << "fonts-ipafont-gothic is not installed";
}

TEST(FaceFamily, AnAliasedFaceStandsForAListedFamilyThatAlsoDrawsItAndAnUnknownOneForNone) {
    EnsureWidgetsApp();
    QtDesktop desktop;
    const std::vector<std::string> listed = *desktop.FontFamilies();
    const struct {
        const char* face;
        bool aliased;
    } cases[] = {
        {"Times New Roman", true},  // the default digital face
        {"Arial", true},            // the default dial face
        {"Helvetica", true},
        {"No Such Face", false},
        {"Times New Roman X", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        ASSERT_EQ(QFontDatabase::hasFamily(QString::fromUtf8(c.face)), false) << "an installed family proves nothing";
        const std::optional<std::string> family = desktop.FamilyStandingFor(c.face);
        EXPECT_EQ(family.has_value(), c.aliased);
        if (!family) continue;
        EXPECT_NE(std::find(listed.begin(), listed.end(), *family), listed.end()) << *family << " is not listed";
        EXPECT_EQ(family->find("IPA"), std::string::npos) << "the locale's face came in: " << *family;
        for (const std::int32_t weight : {400, 700}) {
            const QFontInfo drawn(FontFor(Record(c.face, weight), 40).font);
            // Qt adds the foundry where several make the family.
            EXPECT_EQ(FamiliesWithoutFoundries({drawn.family().toStdString()}).front(), *family)
                << "the clock draws it with another family";
        }
    }
}

TEST(FaceFamily, AFaceNotInstalledFallsBackToTheKindTheRecordAsks) {
    EnsureWidgetsApp();
    const QString serif = DrawingFamily(QStringLiteral("No Such Face"), FaceKind::Serif, false, false);
    const QString sans = DrawingFamily(QStringLiteral("No Such Face"), FaceKind::SansSerif, false, false);
    EXPECT_NE(serif, sans);
    EXPECT_EQ(DrawingFamily(QStringLiteral("No Such Face"), FaceKind::Monospace, false, false),
              DrawingFamily(QStringLiteral("monospace"), FaceKind::Any, false, false));
    EXPECT_FALSE(serif.contains(QStringLiteral("IPA")));
}
