/*
 * Carries a Unix signal into the event loop: the handler writes a byte to a pipe, a notifier wakes
 * on the other end, and Drain empties the pipe and emits ending. The session manager's request is
 * connected to ending directly.
 */
#include "platform/qt/process/qt_session_end.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler may only write to a pipe; the event loop reads the other end.
int gPipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

void OnSignal(int) {
    // The write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

QtSessionEnd::QtSessionEnd() {
    // Non-blocking ends keep a full pipe from stalling the handler and let Drain's loop stop at an
    // empty one.
    if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QtSessionEnd::Drain);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : kSignals) ::sigaction(sig, &action, nullptr);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &QtSessionEnd::ending);
}

QtSessionEnd::~QtSessionEnd() {
    if (gPipe[0] < 0) return;
    // The handlers go before the pipe closes, so none writes to a closed descriptor.
    for (const int sig : kSignals) std::signal(sig, SIG_DFL);
    delete notifier_;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void QtSessionEnd::Drain() {
    char bytes[16];
    while (::read(gPipe[0], bytes, sizeof bytes) > 0) {
    }
    emit ending();
}
