/*
 * Times one opening at a time: Opening stores the start, Shown writes the elapsed microseconds and
 * clears it.
 */
#include "platform/qt/dialog/qt_dialog_trace.h"

#include "platform/qt/process/qt_trace_file.h"

namespace dialog_trace {
namespace {

std::FILE* File() {
    static std::FILE* const file = OpenTraceFile("ZENTIL_TRACE_DIALOGS");
    return file;
}

long long openingAt = 0;

}  // namespace

void Opening() {
    if (File()) openingAt = TraceMicroseconds();
}

void Shown(int templateId) {
    std::FILE* file = File();
    // Zero means no opening is pending, so a second Shown writes nothing.
    if (!file || openingAt == 0) return;
    std::fprintf(file, "%d %lld\n", templateId, TraceMicroseconds() - openingAt);
    std::fflush(file);
    openingAt = 0;
}

}  // namespace dialog_trace
