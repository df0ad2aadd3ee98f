// The player behind QtSound. It lives in a module of its own (zentil_audio),
// loaded when the first sound plays, so that the sound server's and ALSA's
// libraries are neither loaded nor relocated by a clock that never rings.
#pragma once

#include <functional>
#include <string>

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    // Plays a WAVE file once or in a loop, replacing what plays. The path is
    // bytes, as the file system has them: a name need not be UTF-8.
    virtual void Play(const std::string& path, bool loop) = 0;
    virtual void Stop() = 0;
};

// The module's one entry point: a player that calls onError whenever the
// file it was given cannot be played.
using MakeAudioPlayerFn = AudioPlayer* (*)(std::function<void()> onError);
inline constexpr const char* kMakeAudioPlayer = "ZentilMakeAudioPlayer";
inline constexpr const char* kAudioModuleName = "zentil_audio";
