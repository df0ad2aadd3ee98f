#include "platform/qt/window/qt_program_icon.h"

#include <QImageReader>
#include <QPixmap>

QImage ProgramIconImage(int size) {
    // Told it is PNG and not to guess, the reader uses Qt's own PNG code
    // instead of loading every image-format plugin installed to ask each one.
    QImageReader reader(QStringLiteral(":/zentil/zentil-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}
