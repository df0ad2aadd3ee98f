/*
 * Appends the drawn second and the current time in microseconds to a trace file, or does nothing
 * when no file is open.
 */
#include "platform/qt/qt_tick_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tick_trace {
namespace {

std::FILE* File() {
    // The lambda runs once, on the first call, so later changes to the variable have no effect.
    static std::FILE* const file = [] {
        const char* path = std::getenv("ZENTIL_TRACE_TICKS");
        return path && *path ? std::fopen(path, "a") : nullptr;
    }();
    return file;
}

}  // namespace

bool Enabled() { return File() != nullptr; }

void SecondShown(std::time_t second) {
    std::FILE* file = File();
    if (!file) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(file, "%lld %lld\n", static_cast<long long>(second),
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    // Flushed line by line, so a reader sees each second without waiting for the buffer to fill.
    std::fflush(file);
}

}  // namespace tick_trace
