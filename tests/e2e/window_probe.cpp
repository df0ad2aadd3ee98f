// A bare clock window on Qt that end-to-end tests change while it is shown:
// it prints the native window's id once shown, then for each line of standard
// input applies it through the program's own placement routines and prints
// the id again. "top" and "normal" place the window in that band; "round"
// and "rect" give it the round or the rectangular shape.
#include <QApplication>
#include <QSocketNotifier>
#include <QWindow>
#include <iostream>
#include <string>

#include "app/placement.h"
#include "config/settings.h"
#include "platform/qt/window/qt_window.h"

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
    Settings.xWindowOrg = Settings.yWindowOrg = 100;
    Settings.xWindowSize = 85;
    Settings.yWindowSize = 120;
    Settings.fTopMost = 1;
    PlaceClockWindow(window);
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
            Settings.fTopMost = line == "top" ? 1 : 0;
            PlaceClockWindow(window);
        } else if (line == "round" || line == "rect") {
            Settings.fRoundWindow = line == "round" ? 1 : 0;
            ApplyWindowShape(window);
        }
        PrintId("done", window);
    });
    return QApplication::exec();
}
