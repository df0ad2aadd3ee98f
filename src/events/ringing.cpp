#include "events/ringing.h"

#include <algorithm>

#include "events/firing.h"
#include "events/tick_state.h"
#include "platform/platform.h"

namespace {
int nNextRingId = 0;

bool SignalHasTheSound() { return fSignalOn == 1 && (nSignalDone < nSignalStrokes || tNow < tStrokeRoomEnd); }

Ringing* NewestNotCutOff() {
    const auto it = std::find_if(aRinging.rbegin(), aRinging.rend(), [](const Ringing& r) { return !r.cutOff; });
    return it == aRinging.rend() ? nullptr : &*it;
}

// The sound to the newest ringing event not cut off, or silence when there
// is none; nothing changes while a signal strikes or the right one plays.
void GiveSound() {
    if (SignalHasTheSound()) return;
    Ringing* const wanted = NewestNotCutOff();
    if (!wanted) {
        if (nSoundRing != -1) TheSound().StopSound();
        nSoundRing = -1;
        fSoundOn = 0;
        return;
    }
    if (wanted->id == nSoundRing) return;
    TheSound().PlaySound(wanted->file, SoundMode::Loop);
    if (!wanted->sounded) {
        wanted->sounded = true;
        wanted->stamp = MonthSecond(*ptmNow);
    }
    nSoundRing = wanted->id;
    nSoundStamp = wanted->stamp;
    fSoundOn = 1;
}
}  // namespace

int StartRinging(const std::string& file, bool boxed) {
    const int id = nNextRingId++;
    aRinging.push_back({id, file, boxed});
    GiveSound();
    return id;
}

void EndRinging(int id) {
    std::erase_if(aRinging, [id](const Ringing& r) { return r.id == id; });
    if (id == nSoundRing) GiveSound();
}

void StrokeSounded() {
    tStrokeRoomEnd = tNow + kStrokeRoom;
    // The stroke replaced whatever played.
    nSoundRing = -1;
    fSoundOn = 0;
}

void ShareSound() {
    const std::int32_t now = MonthSecond(*ptmNow);
    for (Ringing& r : aRinging) r.cutOff = r.cutOff || (r.sounded && now - r.stamp > 60);
    // A notice's event is over with its sound; a box stays until it is closed.
    std::erase_if(aRinging, [](const Ringing& r) { return r.cutOff && !r.boxed; });
    GiveSound();
}
