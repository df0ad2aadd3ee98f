// What the Qt sound layer hands to the player: names as they are, byte for
// byte (the player looks them up on its own thread), and its built-in beep
// for anything the player reports it cannot play: a name found nowhere, an
// unplayable file. The player is a recording stand-in: the real one (the
// audio module) is played end to end on a sound server by the alarm sound test.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/qt/sound/qt_sound.h"
#include "platform/sound/wave.h"
#include "qt/core_app.h"

namespace {
struct RecordedPlayer : AudioPlayer {
    struct Log {
        std::vector<std::pair<std::string, bool>> plays;  // name, loop
        int stops = 0;
        std::function<void()> onError;
    };
    explicit RecordedPlayer(Log& log) : log_(log) {}
    void Play(const std::string& name, bool loop) override { log_.plays.emplace_back(name, loop); }
    void Stop() override { ++log_.stops; }
    Log& log_;
};

struct QtSoundTest : ::testing::Test {
    CoreApp core;
    RecordedPlayer::Log player;
    int loads = 0;
    QtSound sound{[this](std::function<void()> onError) {
        ++loads;
        player.onError = std::move(onError);
        return std::make_unique<RecordedPlayer>(player);
    }};
};
}  // namespace

TEST_F(QtSoundTest, HandsNamesOnByteForByteAndStops) {
    const std::string odd = "/media/old/bad\xff\xfename.wav";  // not UTF-8
    sound.PlaySound("Mine.wav", SoundMode::Loop);
    EXPECT_EQ(sound.PlayingFile(), "Mine.wav");
    sound.PlaySound(odd, SoundMode::Once);  // replaces it
    EXPECT_EQ(sound.PlayingFile(), odd);
    sound.StopSound();
    EXPECT_TRUE(sound.PlayingFile().empty());
    EXPECT_EQ(player.plays, (std::vector<std::pair<std::string, bool>>{{"Mine.wav", true}, {odd, false}}));
    EXPECT_GE(player.stops, 2);  // before the replacement and at the end
    EXPECT_EQ(loads, 1);         // loaded at the first sound, kept afterwards
}

TEST_F(QtSoundTest, NothingIsLoadedBeforeTheFirstSound) {
    sound.StopSound();
    sound.PlaySound("", SoundMode::Loop);
    EXPECT_EQ(loads, 0);
}

TEST_F(QtSoundTest, AFileThePlayerCannotPlayFallsBackToTheBeepOnce) {
    sound.PlaySound("Mine.wav", SoundMode::Loop);
    ASSERT_TRUE(player.onError);
    player.onError();
    const std::string beep = sound.PlayingFile();
    EXPECT_NE(beep, "Mine.wav");
    EXPECT_TRUE(IsPlayableWaveFile(beep));
    player.onError();  // the beep itself failing must not loop for ever
    EXPECT_EQ(player.plays.size(), 2u);
    EXPECT_EQ(player.plays.back(), std::make_pair(beep, true));
}

TEST_F(QtSoundTest, AnEmptyNamePlaysNothing) {
    sound.PlaySound("Kaan.wav", SoundMode::Loop);
    sound.PlaySound("", SoundMode::Loop);
    EXPECT_TRUE(sound.PlayingFile().empty());
    EXPECT_EQ(player.plays.size(), 1u);
}

TEST(QtSoundWithoutPlayer, IsSilentAndAsksOnlyOnce) {
    CoreApp core;
    int loads = 0;
    QtSound sound{[&](std::function<void()>) {
        ++loads;
        return std::unique_ptr<AudioPlayer>();
    }};
    sound.PlaySound("Kaan.wav", SoundMode::Loop);
    sound.PlaySound("Pi.wav", SoundMode::Once);
    sound.StopSound();
    EXPECT_EQ(loads, 1);
}
