/*
 * Turns a font record and pixel size into a ready font with its ink box and glyph store. FontFor
 * looks the key up in one shared map, and only on a miss does Resolve choose the family through
 * fontconfig and measure the font. The map is emptied when full and when the application object
 * goes, so callers must not keep the returned reference across later calls.
 */
#include "platform/qt/window/qt_font_cache.h"

#include "platform/qt/window/fc_face_match.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <cstring>
#include <map>
#include <tuple>

namespace {

constexpr int kMaxCachedFonts = 64;  // resizing makes new sizes; keep the cache bounded

using Key = std::tuple<QString, int, bool, bool, int>;

// Only the high four bits name the kind: 0x31 gives 0x30, Monospace.
FaceKind KindFor(std::uint8_t pitchAndFamily) {
    switch (pitchAndFamily & 0xf0) {
        case 0x10: return FaceKind::Serif;      // roman
        case 0x20: return FaceKind::SansSerif;  // swiss
        case 0x30: return FaceKind::Monospace;  // modern
        case 0x40: return FaceKind::Cursive;    // script
        case 0x50: return FaceKind::Fantasy;    // decorative
        default: return FaceKind::Any;
    }
}

QString FaceOf(const LogFont& record) {
    // Bounded, since a name that fills the array has no closing zero.
    std::size_t n = strnlen(record.lfFaceName, sizeof record.lfFaceName);
    return QString::fromUtf8(record.lfFaceName, static_cast<qsizetype>(n));
}

ResolvedFont Resolve(const QString& face, int pixelSize, bool bold, bool italic,
                     std::uint8_t pitchAndFamily) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Qt would ask fontconfig in the desktop's language; the family is chosen here instead.
    const QString family = DrawingFamily(face, KindFor(pitchAndFamily), bold, italic);
    if (!family.isEmpty()) font.setFamilies(QStringList{family});
    else if (!face.isEmpty()) font.setFamilies(QStringList{face});
    // FontGlyphs can use only glyphs of pure ink and paper, with no shades between.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    QString printable;
    // One string of all 94 characters, so the box's height spans the tallest and the deepest.
    for (char16_t c = 0x21; c < 0x7f; ++c) printable += QChar(c);
    return {font, QFontMetrics(font).tightBoundingRect(printable), std::make_shared<FontGlyphs>(font)};
}

std::map<Key, ResolvedFont>& Cache() {
    static std::map<Key, ResolvedFont> cache;
    return cache;
}

// The fonts must go with the application object, while Qt's font engines still exist.
void ClearCache() { Cache().clear(); }

}  // namespace

const ResolvedFont& FontFor(const LogFont& record, int pixelSize) {
    static const bool clearedOnExit = (qAddPostRoutine(ClearCache), true);
    (void)clearedOnExit;
    std::map<Key, ResolvedFont>& cache = Cache();
    bool bold = record.lfWeight > 550;
    bool italic = record.lfItalic != 0;
    // The low bits are masked off as in KindFor, so records that differ only there share an entry.
    Key key{FaceOf(record), pixelSize, bold, italic, record.lfPitchAndFamily & 0xf0};
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    // The 65th distinct font empties the whole map, which ends every reference returned before.
    if (cache.size() >= kMaxCachedFonts) cache.clear();
    ResolvedFont resolved = Resolve(std::get<0>(key), pixelSize, bold, italic, record.lfPitchAndFamily);
    return cache.emplace(std::move(key), std::move(resolved)).first->second;
}
