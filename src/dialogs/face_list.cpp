/*
 * Grows one block of 32-byte slots; the caller must stop at kMostFaces, and ReleaseFaceList leaves
 * an empty list that can be filled again.
 */
#include "dialogs/face_list.h"

#include <cstdlib>
#include <cstring>

#include "platform/dialog/dialog.h"

bool CollectFaceName(FaceList& list, std::string_view name, Reallocate reallocate) {
    const std::size_t bytes = (static_cast<std::size_t>(list.count) + 1) * sizeof(list.slots[0]);
    void* grown = reallocate(list.slots, bytes);
    // A failed realloc leaves the old block valid, so slots is replaced only after this check.
    if (grown == nullptr) return false;
    list.slots = static_cast<char(*)[32]>(grown);
    char* slot = list.slots[list.count];
    const std::string_view cut = CutUtf8(name, sizeof(list.slots[0]) - 1);
    // Clearing all 32 bytes supplies the NUL after at most 31 copied ones.
    std::memset(slot, 0, sizeof(list.slots[0]));
    std::memcpy(slot, cut.data(), cut.size());
    ++list.count;
    return true;
}

bool CollectFaceName(FaceList& list, std::string_view name) { return CollectFaceName(list, name, std::realloc); }

void ReleaseFaceList(FaceList& list) {
    std::free(list.slots);
    list = {};
}
