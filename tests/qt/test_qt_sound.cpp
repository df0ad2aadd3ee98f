// What the Qt sound layer hands to the player: found files as they are, and
// its built-in beep for anything missing, unplayable or failing in the player.
// The player is a recording stand-in: the real one (the audio module) is played
// end to end on a sound server by the alarm sound test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fstream>

#include "platform/qt/sound/qt_sound.h"
#include "platform/sound/wave.h"
#include "qt/core_app.h"

namespace {
struct RecordedPlayer : AudioPlayer {
    struct Log {
        std::vector<std::pair<QString, bool>> plays;  // path, loop
        int stops = 0;
        std::function<void()> onError;
    };
    explicit RecordedPlayer(Log& log) : log_(log) {}
    void Play(const QString& path, bool loop) override { log_.plays.emplace_back(path, loop); }
    void Stop() override { ++log_.stops; }
    Log& log_;
};

struct QtSoundTest : ::testing::Test {
    CoreApp core;
    QTemporaryDir folder;
    std::string dir = folder.path().toStdString();
    RecordedPlayer::Log player;
    int loads = 0;
    QtSound sound{{dir, ZENTIL_BUILD_SOUND_DIR}, [this](std::function<void()> onError) {
                      ++loads;
                      player.onError = std::move(onError);
                      return std::make_unique<RecordedPlayer>(player);
                  }};
    void Write(const std::string& name, const WaveBytes& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};
}  // namespace

TEST_F(QtSoundTest, PlaysFoundFilesAndStops) {
    Write("Mine.wav", BellWave());
    sound.PlaySound("Mine.wav", SoundMode::Loop);
    EXPECT_EQ(sound.PlayingFile().toStdString(), dir + "/Mine.wav");
    sound.PlaySound("Kaan.wav", SoundMode::Once);  // replaces it; found among the shipped
    EXPECT_EQ(sound.PlayingFile().toStdString(), ZENTIL_BUILD_SOUND_DIR "/Kaan.wav");
    sound.StopSound();
    EXPECT_TRUE(sound.PlayingFile().isEmpty());
    ASSERT_EQ(player.plays.size(), 2u);
    EXPECT_EQ(player.plays[0], std::make_pair(QString::fromStdString(dir + "/Mine.wav"), true));
    EXPECT_EQ(player.plays[1], std::make_pair(QStringLiteral(ZENTIL_BUILD_SOUND_DIR "/Kaan.wav"), false));
    EXPECT_GE(player.stops, 2);  // before the replacement and at the end
    EXPECT_EQ(loads, 1);         // loaded at the first sound, kept afterwards
}

TEST_F(QtSoundTest, NothingIsLoadedBeforeTheFirstSound) {
    sound.StopSound();
    sound.PlaySound("", SoundMode::Loop);
    EXPECT_EQ(loads, 0);
}

TEST_F(QtSoundTest, MissingOrUnplayableFilesPlayTheBuiltInBeep) {
    Write("Text.wav", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', '!'});
    for (const char* name : {"Gone.wav", "Text.wav", "/nonexistent/Pi.wav"}) {
        sound.PlaySound(name, SoundMode::Loop);
        const QString played = sound.PlayingFile();
        EXPECT_FALSE(played.isEmpty()) << name;
        EXPECT_FALSE(played.endsWith(name)) << name;
        EXPECT_TRUE(IsPlayableWaveFile(played.toStdString())) << name;
        ASSERT_FALSE(player.plays.empty());
        EXPECT_EQ(player.plays.back(), std::make_pair(played, true)) << name;
    }
}

TEST_F(QtSoundTest, AFileThePlayerCannotPlayFallsBackToTheBeepOnce) {
    Write("Mine.wav", BellWave());
    sound.PlaySound("Mine.wav", SoundMode::Loop);
    ASSERT_TRUE(player.onError);
    player.onError();
    const QString beep = sound.PlayingFile();
    EXPECT_NE(beep.toStdString(), dir + "/Mine.wav");
    EXPECT_TRUE(IsPlayableWaveFile(beep.toStdString()));
    player.onError();  // the beep itself failing must not loop for ever
    EXPECT_EQ(player.plays.size(), 2u);
    EXPECT_EQ(player.plays.back(), std::make_pair(beep, true));
}

TEST_F(QtSoundTest, AnEmptyNamePlaysNothing) {
    sound.PlaySound("Kaan.wav", SoundMode::Loop);
    sound.PlaySound("", SoundMode::Loop);
    EXPECT_TRUE(sound.PlayingFile().isEmpty());
    EXPECT_EQ(player.plays.size(), 1u);
}

TEST(QtSoundWithoutPlayer, IsSilentAndAsksOnlyOnce) {
    CoreApp core;
    int loads = 0;
    QtSound sound{{ZENTIL_BUILD_SOUND_DIR}, [&](std::function<void()>) {
                      ++loads;
                      return std::unique_ptr<AudioPlayer>();
                  }};
    sound.PlaySound("Kaan.wav", SoundMode::Loop);
    sound.PlaySound("Pi.wav", SoundMode::Once);
    sound.StopSound();
    EXPECT_EQ(loads, 1);
}
