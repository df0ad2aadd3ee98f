#include "platform/qt/process/qt_display_loss.h"

#include <QGuiApplication>
#include <QThread>
#include <cstdio>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
QtDisplayLoss* gWatch = nullptr;
bool gEnding = false;

bool OnGuiThread() { return qApp && QThread::currentThread() == qApp->thread(); }

bool X11ConnectionBroken() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() && xcb_connection_has_error(x11->connection());
}
}  // namespace

QtDisplayLoss::QtDisplayLoss(std::function<int()> endSession) : endSession_(std::move(endSession)) {
    gWatch = this;
    previous_ = qInstallMessageHandler(OnMessage);
}

QtDisplayLoss::~QtDisplayLoss() {
    qInstallMessageHandler(previous_);
    gWatch = nullptr;
}

void QtDisplayLoss::OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QtDisplayLoss* watch = gWatch;
    if (!watch) return;
    if (watch->previous_) watch->previous_(type, context, message);
    // Messages that ending the session itself causes go out as usual.
    if (gEnding || !OnGuiThread() || !X11ConnectionBroken()) return;
    gEnding = true;
    const int exitCode = watch->endSession_();
    std::fflush(nullptr);
    // Not exit(): the sound thread may still run, and static destruction
    // under it is no safe way to end; the settings are written already.
    ::_exit(exitCode);
}
