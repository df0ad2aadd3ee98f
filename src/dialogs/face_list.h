// The typeface names collected while the Font dialog opens: one 32-byte
// slot per name (NUL-terminated, cut to 31 bytes, never inside a UTF-8
// character), the block grown by exactly one slot per name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct FaceList {
    char (*slots)[32] = nullptr;
    std::int16_t count = 0;
};

// Where a list stops taking names: its count is a signed 16-bit number.
constexpr std::int16_t kMostFaces = INT16_MAX;

using Reallocate = void* (*)(void*, std::size_t);

// Stores name in a new slot; false, leaving the list as it was, when the
// block cannot be enlarged.
bool CollectFaceName(FaceList& list, std::string_view name, Reallocate reallocate);
bool CollectFaceName(FaceList& list, std::string_view name);
void ReleaseFaceList(FaceList& list);
