// The sound thread: the player is made, fed and destroyed on a thread of its
// own, so requests are carried out while the GUI thread is blocked (the
// stroke flash), and its errors come back to the GUI thread, stale ones
// dropped. The player is a recording stand-in; the real one is heard end to
// end by the signal sound test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/qt/sound/qt_sound_thread.h"
#include "qt/core_app.h"

namespace {
struct Log {
    std::mutex mutex;
    std::vector<std::string> calls;  // "make", "find NAME", "play PATH loop", "stop", "gone"
    std::vector<QThread*> threads;   // the thread of each call
    std::function<void()> onError;   // the player's error report
    void Add(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
        threads.push_back(QThread::currentThread());
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(mutex);
        return calls;
    }
};

struct RecordedPlayer : AudioPlayer {
    explicit RecordedPlayer(Log& log) : log_(log) {}
    ~RecordedPlayer() override { log_.Add("gone"); }
    // A file named bad.wav fails at once, as a player reports it.
    void Play(const std::string& path, bool loop) override {
        log_.Add("play " + path + (loop ? " loop" : " once"));
        if (path.ends_with("bad.wav")) log_.onError();
    }
    void Stop() override { log_.Add("stop"); }
    Log& log_;
};

struct SoundThread : ::testing::Test {
    CoreApp core;
    Log log;
    int errors = 0;
    std::unique_ptr<SoundThreadPlayer> player = std::make_unique<SoundThreadPlayer>(
        [this](std::function<void()> onError) {
            log.Add("make");
            log.onError = std::move(onError);
            return std::make_unique<RecordedPlayer>(log);
        },
        // Names in /sounds are found there; any other is found nowhere.
        [this](const std::string& name) {
            log.Add("find " + name);
            return name.starts_with("/") ? name : name.ends_with("gone.wav") ? std::string() : "/sounds/" + name;
        },
        [this] { ++errors; });

    // Waits without running the GUI thread's event loop.
    bool BlockUntil(size_t calls) {
        for (int i = 0; i < 200 && log.Calls().size() < calls; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return log.Calls().size() >= calls;
    }
    void RunEvents(int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};
}  // namespace

TEST_F(SoundThread, RequestsAreCarriedOutOnItsThreadWhileTheGuiThreadIsBlocked) {
    player->Play("/a.wav", true);
    player->Stop();
    player->Play("/b.wav", false);
    // The GUI thread runs no event loop here, as in the flash's Sleep.
    ASSERT_TRUE(BlockUntil(6));
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"make", "find /a.wav", "play /a.wav loop", "stop", "find /b.wav",
                                                     "play /b.wav once"}));
    player.reset();
    EXPECT_EQ(log.Calls().back(), "gone");
    ASSERT_EQ(log.threads.size(), 7u);
    for (QThread* thread : log.threads) {
        EXPECT_NE(thread, core.app.thread());
        EXPECT_EQ(thread, log.threads.front());  // made, fed and destroyed on one thread
    }
}

TEST_F(SoundThread, EveryRequestIsCarriedOutBeforeThePlayerGoes) {
    player->Play("/a.wav", true);
    player->Stop();
    player.reset();  // at once, before the thread has necessarily started
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"make", "find /a.wav", "play /a.wav loop", "stop", "gone"}));
}

// The name is looked up on the sound thread (a file system that hangs holds
// that thread, never the clock's), in bytes as they are: a name that is not
// UTF-8 reaches the player unchanged.
TEST_F(SoundThread, NamesAreLookedUpOnItsThreadByteForByte) {
    const std::string name = "bad\xff\xfename.wav";
    player->Play(name, true);
    player->Play("gone.wav", false);
    ASSERT_TRUE(BlockUntil(4));
    EXPECT_EQ(log.Calls(),
              (std::vector<std::string>{"make", "find " + name, "play /sounds/" + name + " loop", "find gone.wav"}));
    for (QThread* thread : log.threads) EXPECT_NE(thread, core.app.thread());
    RunEvents(50);
    EXPECT_EQ(errors, 1);  // found nowhere: reported as the player's error, and the beep plays
}

TEST_F(SoundThread, ErrorsReachTheGuiThreadOnlyForTheLatestRequest) {
    player->Play("/bad.wav", true);
    ASSERT_TRUE(BlockUntil(3));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(errors, 0);  // delivered through the GUI thread's loop, never from the worker
    RunEvents(50);
    EXPECT_EQ(errors, 1);

    // Failed, but replaced before the GUI thread saw the report: dropped.
    player->Play("/bad.wav", true);
    player->Play("/good.wav", true);
    ASSERT_TRUE(BlockUntil(7));
    RunEvents(50);
    EXPECT_EQ(errors, 1);
}

TEST(SoundThreadWithoutPlayer, IsSilent) {
    CoreApp core;
    int made = 0;
    {
        SoundThreadPlayer player([&](std::function<void()>) {
            ++made;
            return std::unique_ptr<AudioPlayer>();
        }, [](const std::string& name) { return name; }, [] {});
        player.Play("/a.wav", true);
        player.Stop();
    }
    EXPECT_EQ(made, 1);
}
