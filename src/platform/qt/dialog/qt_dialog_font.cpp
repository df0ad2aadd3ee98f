/*
 * Builds a template's font by face and point size, and measures it for the dialog units.
 */
#include "platform/qt/dialog/qt_dialog_font.h"

#include <QFontMetrics>

namespace {

void SubstituteOnce() {
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
        return true;
    }();
    (void)done;
}

}  // namespace

QFont DialogFont(const char* face, int points) {
    SubstituteOnce();
    QFont font(QString::fromUtf8(face));
    font.setPointSize(points);
    return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    // The width passed is that of all 52 letters together, not of one; the height is one line's.
    return BaseUnitsFromFont(metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
                             metrics.height());
}
