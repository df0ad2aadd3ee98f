/*
 * Appends a line for each second reported to it and flushes at once, so lines already written
 * survive an abrupt end.
 */
#include "platform/qt/process/qt_tick_trace.h"

#include "platform/qt/process/qt_trace_file.h"

namespace tick_trace {
namespace {

std::FILE* File() {
    // Opened on the first call; a null result is kept too.
    static std::FILE* const file = OpenTraceFile("ZENTIL_TRACE_TICKS");
    return file;
}

}  // namespace

bool Enabled() { return File() != nullptr; }

void SecondShown(std::time_t second) {
    std::FILE* file = File();
    if (!file) return;
    std::fprintf(file, "%lld %lld\n", static_cast<long long>(second), TraceMicroseconds());
    std::fflush(file);
}

}  // namespace tick_trace
