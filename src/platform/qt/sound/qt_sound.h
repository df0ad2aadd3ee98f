// The sound layer: one sound at a time, once or in a loop. The player and
// the sound libraries with it (the zentil_audio module) are loaded when the
// first sound plays, on a thread of their own (SoundThreadPlayer) so that a
// blocked GUI thread cannot starve them; a clock that never rings never
// loads them. A name
// that leads to no playable file plays the built-in beep instead: an alarm is
// never silent because its file moved. Without an audio device nothing is
// heard and nothing fails or waits.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/sound/qt_audio_player.h"

class QTemporaryFile;

class QtSound final : public Sound {
public:
    // Makes the player when the first sound plays; null means no player (silence).
    using PlayerLoader = std::function<std::unique_ptr<AudioPlayer>(std::function<void()> onError)>;

    // Relative names are looked up in SoundFolders(); the player comes from
    // the audio module (AudioModuleFolder) and plays on the sound thread.
    QtSound();
    QtSound(std::vector<std::string> folders, PlayerLoader loadPlayer);
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // An empty name plays nothing (and stops what plays).
    void PlaySound(const std::string& file, SoundMode mode) override;
    void StopSound() override;

    // The file handed to the player, "" when nothing is meant to play.
    QString PlayingFile() const { return playing_; }

private:
    QString BuiltInBeep();
    void Start(const QString& path);
    void FallBackOnError();

    std::vector<std::string> folders_;
    PlayerLoader loadPlayer_;
    std::unique_ptr<AudioPlayer> player_;
    bool playerMissing_ = false;
    std::unique_ptr<QTemporaryFile> beep_;
    QString playing_;
    bool loop_ = false;
};
