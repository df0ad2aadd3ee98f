// What the Qt sound layer hands to the player: found files as they are, and
// its built-in beep for anything missing or unplayable.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fstream>

#include "platform/qt/qt_sound.h"
#include "platform/wave.h"

namespace {
struct QtSoundTest : ::testing::Test {
    int argc = 1;
    char arg0[8] = "test";
    char* argv[1] = {arg0};
    QCoreApplication app{argc, argv};
    QTemporaryDir folder;
    std::string dir = folder.path().toStdString();
    QtSound sound{{dir, ZENTIL_BUILD_SOUND_DIR}};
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
}

TEST_F(QtSoundTest, MissingOrUnplayableFilesPlayTheBuiltInBeep) {
    Write("Text.wav", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', '!'});
    for (const char* name : {"Gone.wav", "Text.wav", "/nonexistent/Pi.wav"}) {
        sound.PlaySound(name, SoundMode::Loop);
        const QString played = sound.PlayingFile();
        EXPECT_FALSE(played.isEmpty()) << name;
        EXPECT_FALSE(played.endsWith(name)) << name;
        EXPECT_TRUE(IsPlayableWaveFile(played.toStdString())) << name;
    }
}

TEST_F(QtSoundTest, AnEmptyNamePlaysNothing) {
    sound.PlaySound("Kaan.wav", SoundMode::Loop);
    sound.PlaySound("", SoundMode::Loop);
    EXPECT_TRUE(sound.PlayingFile().isEmpty());
}
