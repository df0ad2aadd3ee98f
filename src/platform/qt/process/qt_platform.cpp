#include "platform/qt/process/qt_platform.h"

#include <QApplication>
#include <cstdio>
#include <memory>

#include "platform/qt/dialog/qt_modal.h"
#include "platform/qt/process/qt_desktop.h"
#include "platform/qt/process/qt_platform_choice.h"
#include "platform/qt/process/qt_platform_start.h"
#include "platform/qt/process/qt_xwayland_input.h"
#include "platform/qt/sound/qt_sound.h"
#include "platform/qt/timer/qt_clock.h"
#include "platform/qt/window/qt_program_icon.h"

namespace {

// The clock hands the display server a few kilobytes once a second. Through
// shared memory Qt's X11 backing store waits for the server after every
// flush, a round trip that costs three more wake-ups a second; over the
// socket it does not wait. The user's own QT_XCB_NO_MITSHM wins.
void SendImagesOverTheSocket() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace

int RunOnQt(int argc, char** argv, ProgramMain program) {
    if (!DisplayAvailable(argc, argv)) {
        std::fputs("zentil: no display to show the clock on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        return 1;
    }
    ChooseQtPlatform();
    SendImagesOverTheSocket();
    TakeCoreInputOnXwayland(argc, argv);
    auto startGuard = std::make_unique<PlatformStartGuard>(RequestedQtPlatform(argc, argv));
    QApplication app(argc, argv);
    startGuard.reset();
    QApplication::setApplicationVersion(QStringLiteral(ZENTIL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(ZENTIL_APP_ID));  // the installed menu entry
    QApplication::setWindowIcon(ProgramIcon());

    QtDesktop desktop;
    QtModal modal;
    QtClock clock([&desktop] {
        if (QtWindow* window = desktop.ClockWindow()) QtClock::FlushToScreen(*window);
    });
    QtSound sound;
    InstallDesktop(&desktop);
    InstallModal(&modal);
    InstallClock(&clock);
    InstallSound(&sound);
    const int exitCode = program(argc, argv);
    InstallSound(nullptr);
    InstallClock(nullptr);
    InstallModal(nullptr);
    InstallDesktop(nullptr);
    return exitCode;
}
