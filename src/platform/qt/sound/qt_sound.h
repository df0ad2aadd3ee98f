// The sound layer: one sound at a time, once or in a loop. The player and
// the sound libraries with it (the zentil_audio module) are loaded when the
// first sound plays, on a thread of their own (SoundThreadPlayer) so that a
// blocked GUI thread cannot starve them; a clock that never rings never
// loads them. That thread also looks the name up and reads the file, so a
// file on a hung mount cannot hold the clock. A name that leads to no
// playable file plays the built-in beep instead: an alarm is never silent
// because its file moved. Without an audio device nothing is heard and
// nothing fails or waits.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/qt/sound/qt_audio_player.h"

class QTemporaryFile;

class QtSound final : public Sound {
public:
    // Makes the player when the first sound plays; null means no player (silence).
    using PlayerLoader = std::function<std::unique_ptr<AudioPlayer>(std::function<void()> onError)>;

    // The player comes from the audio module (AudioModuleFolder) and plays
    // on the sound thread, which looks relative names up in SoundFolders().
    QtSound();
    explicit QtSound(PlayerLoader loadPlayer);
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // An empty name plays nothing (and stops what plays).
    void PlaySound(const std::string& file, SoundMode mode) override;
    void StopSound() override;
    unsigned long SoundsStarted() const override { return started_; }

    // The name handed to the player, "" when nothing is meant to play.
    const std::string& PlayingFile() const { return playing_; }

private:
    std::string BuiltInBeep();
    void Start(const std::string& name);
    void FallBackOnError();

    PlayerLoader loadPlayer_;
    std::unique_ptr<AudioPlayer> player_;
    bool playerMissing_ = false;
    std::unique_ptr<QTemporaryFile> beep_;
    std::string playing_;
    bool loop_ = false;
    unsigned long started_ = 0;
};
