// A trace file for the benchmark, named by an environment variable. Unset
// (the default), nothing is opened.
#pragma once

#include <cstdio>

// The file the variable names, opened for appending; null when it names none.
std::FILE* OpenTraceFile(const char* variable);
// Microseconds since 1970, for trace lines.
long long TraceMicroseconds();
