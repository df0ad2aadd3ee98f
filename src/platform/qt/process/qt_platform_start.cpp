/*
 * Takes over Qt's message handler for as long as the guard lives. Messages that are not fatal are
 * copied into a list, and a fatal one ends the process; the destructor restores the earlier
 * handler and replays the list to it in order.
 */
#include "platform/qt/process/qt_platform_start.h"

#include <cstdio>
#include <unistd.h>

namespace {
// Qt's handler is a plain function without a user pointer, so OnMessage finds the guard here.
PlatformStartGuard* gGuard = nullptr;
}  // namespace

PlatformStartGuard::PlatformStartGuard(std::string platform) : platform_(std::move(platform)) {
    gGuard = this;
    previous_ = qInstallMessageHandler(OnMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previous_);
    gGuard = nullptr;
    for (const Held& held : held_) {
        const QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(), held.category.c_str());
        previous_(held.type, context, held.text);
    }
}

std::string PlatformStartGuard::FailureLine(const std::string& platform) {
    const std::string plugin = platform.empty() ? "its default platform plugin" : "the platform plugin \"" + platform + "\"";
    return "zentil: Qt cannot open the display through " + plugin +
           " (it is not installed, or no display server answers)\n";
}

void PlatformStartGuard::OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    PlatformStartGuard* guard = gGuard;
    if (type != QtFatalMsg) {
        // The context's strings are copied because the replay comes after this call; null becomes
        // "", as std::string cannot be built from null.
        guard->held_.push_back({type, context.category ? context.category : "", context.file ? context.file : "",
                                context.function ? context.function : "", context.line, message});
        return;
    }
    // Qt would abort next; nothing of the program has run yet.
    std::fputs(FailureLine(guard->platform_).c_str(), stderr);
    // _exit skips the stdio flush that exit would do.
    std::fflush(nullptr);
    ::_exit(1);
}
