// A bare clock window on Qt that end-to-end tests change while it is shown:
// it prints the native window's id once shown, then for each line of standard
// input applies it and prints the id again. "top" and "normal" place the
// window in that band; "round" and "rect" give it the round or the
// rectangular shape, as the Style dialog does.
#include <QApplication>
#include <QSocketNotifier>
#include <QWindow>
#include <iostream>
#include <string>

#include "platform/qt/qt_window.h"

namespace {
LRESULT DefaultOnly(Window& window, unsigned message, WPARAM wParam, LPARAM lParam) {
    return window.DefWindowProc(message, wParam, lParam);
}

void PrintId(const char* what, const QtWindow& window) {
    std::cout << what << " 0x" << std::hex << window.windowHandle()->winId() << std::endl;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtWindow window(DefaultOnly);
    window.SetWindowPos(Band::TopMost, 100, 100, 85, 120);
    window.show();
    PrintId("shown", window);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        if (line == "top" || line == "normal") {
            window.SetWindowPos(line == "top" ? Band::TopMost : Band::NotTopMost, 100, 100, 85, 120);
        } else if (line == "round") {
            window.SetSizingFrame(false);
            window.SetEllipticRegion(85, 120);
        } else if (line == "rect") {
            window.SetSizingFrame(true);
            window.ClearRegion();
        }
        PrintId("done", window);
    });
    return QApplication::exec();
}
