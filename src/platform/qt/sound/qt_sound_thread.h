// The player on a thread of its own. The stroke flash blocks the GUI thread
// for half a second at a time, and a player fed by that thread's event loop
// starves meanwhile: strokes and alarm loops came out chopped. Here the real
// player lives and is fed on a worker thread with its own event loop, and
// the GUI thread only hands it requests, which return at once.
#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/sound/qt_audio_player.h"

class SoundThreadPlayer final : public AudioPlayer {
public:
    // Makes the real player on the worker thread (null: silence); its error
    // reports are called from that thread.
    using PlayerFactory = std::function<std::unique_ptr<AudioPlayer>(std::function<void()> onError)>;

    // The file a name plays, "" for none; it may touch a file system that
    // hangs, so it runs on the worker thread too.
    using Resolver = std::function<std::string(const std::string& name)>;

    // Each Play resolves its name first; a name that resolves to nothing is
    // reported as an error of the player's. onError runs on the creating
    // thread, and only for the latest request: an error of a file that has
    // since been replaced or stopped is dropped.
    SoundThreadPlayer(PlayerFactory makePlayer, Resolver resolve, std::function<void()> onError);
    // Carries out every request before it, then ends the thread. A thread
    // that does not end within kEndWaitMs is stuck in a file system that
    // does not answer: the process then ends at once, with exit code 0 (this
    // player lives as long as the program).
    ~SoundThreadPlayer() override;
    static constexpr int kEndWaitMs = 2000;
    SoundThreadPlayer(const SoundThreadPlayer&) = delete;
    SoundThreadPlayer& operator=(const SoundThreadPlayer&) = delete;

    void Play(const std::string& name, bool loop) override;
    void Stop() override;

private:
    void OnWorker(std::function<void()> job);
    void ReportError();  // on the worker thread

    QThread thread_;
    QObject* worker_;  // lives on thread_; the context of the jobs
    QObject owner_;    // lives on the creating thread; the context of error reports
    Resolver resolve_;
    std::function<void()> onError_;
    std::unique_ptr<AudioPlayer> player_;  // made, used and destroyed on thread_ only
    unsigned requested_ = 0;  // the latest request, counted on the creating thread
    unsigned served_ = 0;     // the latest request the worker has carried out
};
