// The ALSA output as the audio module sees it: it lives in a module of its
// own (zentil_alsa), beside the audio module, loaded only when no sound
// server answers, so that a desktop with a server never maps libasound.
#pragma once

#include <memory>

#include "platform/qt/sound/module/sample_feed.h"

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Replaces what plays; false (and silence) when this output cannot play it.
    virtual bool Play(std::unique_ptr<SampleFeed> feed) = 0;
    virtual void Stop() = 0;
};

using MakeSoundOutputFn = SoundOutput* (*)();
inline constexpr const char* kMakeAlsaOutput = "ZentilMakeAlsaOutput";
inline constexpr const char* kAlsaModuleName = "zentil_alsa";
