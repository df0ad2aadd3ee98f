#include "platform/qt/dialog/qt_color_chooser.h"

#include <QColorDialog>

std::optional<COLORREF> RunColorChooser(QWidget* parent, const ColorRequest& request) {
    // Qt keeps custom colours for the whole process: each request sets all of them anew.
    for (std::size_t i = 0; i < request.customColors.size(); ++i) {
        const COLORREF c = request.customColors[i];
        QColorDialog::setCustomColor(static_cast<int>(i), QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    }
    // Qt's own dialog, not the desktop's: the same on every desktop, and it takes the custom colours.
    QColorDialog chooser(parent);
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    const COLORREF initial = request.initial;
    chooser.setCurrentColor(QColor(RedOf(initial), GreenOf(initial), BlueOf(initial)));
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = chooser.selectedColor();
    return Rgb(chosen.red(), chosen.green(), chosen.blue());
}
