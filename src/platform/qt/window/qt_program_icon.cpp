#include "platform/qt/window/qt_program_icon.h"

#include <QPixmap>

#include "platform/qt/window/program_icon_pixels.h"

QImage ProgramIconImage(int size) {
    // The pixels are built into the program: decoding a PNG at start-up would
    // map and run the PNG reader, which costs memory for as long as the clock runs.
    for (const ProgramIconPixels& icon : kProgramIconPixels)
        if (icon.size == size)
            return QImage(reinterpret_cast<const uchar*>(icon.argb), size, size, size * 4, QImage::Format_ARGB32);
    return {};
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const ProgramIconPixels& pixels : kProgramIconPixels)
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(pixels.size)));
    return icon;
}
