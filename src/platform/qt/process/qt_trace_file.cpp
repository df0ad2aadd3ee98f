/*
 * Opens the trace file and supplies the wall-clock time for its lines.
 */
#include "platform/qt/process/qt_trace_file.h"

#include <chrono>
#include <cstdlib>

std::FILE* OpenTraceFile(const char* variable) {
    const char* path = std::getenv(variable);
    // An empty value counts as unset, and appending keeps earlier runs' lines.
    return path && *path ? std::fopen(path, "a") : nullptr;
}

long long TraceMicroseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}
