/*
 * Holds one pointer per service, null until its Install function runs; an accessor called earlier
 * prints the missing service's name and aborts.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace {
Clock* gClock = nullptr;
Sound* gSound = nullptr;
Modal* gModal = nullptr;
Desktop* gDesktop = nullptr;

template <typename T>
T& Installed(T* service, const char* name) {
    if (service == nullptr) {
        std::fprintf(stderr, "zentil: no %s installed\n", name);
        std::abort();
    }
    return *service;
}
}  // namespace

Clock& TheClock() { return Installed(gClock, "clock"); }
Sound& TheSound() { return Installed(gSound, "sound"); }
Modal& TheModal() { return Installed(gModal, "modal"); }
Desktop& TheDesktop() { return Installed(gDesktop, "desktop"); }

// Replaces the pointer without deleting the old service; the installed object must outlive its use
// through the accessor.
void InstallClock(Clock* clock) { gClock = clock; }
void InstallSound(Sound* sound) { gSound = sound; }
void InstallModal(Modal* modal) { gModal = modal; }
void InstallDesktop(Desktop* desktop) { gDesktop = desktop; }
