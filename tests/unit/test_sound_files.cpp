// Relative sound names: the user's settings folder first, then the shipped
// sounds; a name found nowhere gives "" so the player uses its own beep.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sound_files.h"

namespace fs = std::filesystem;

namespace {
struct Folders : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("zentil-sounds-" + std::to_string(::getpid()));
    fs::path user = root / "user", shipped = root / "shipped";
    void SetUp() override {
        fs::create_directories(user);
        fs::create_directories(shipped / "bells");
        Touch(shipped / "Pi.wav");
        Touch(shipped / "Kaan.wav");
        Touch(shipped / "bells" / "Big.wav");
        Touch(user / "Pi.wav");
    }
    void TearDown() override { fs::remove_all(root); }
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
    std::string Find(const std::string& name) { return FindSoundFile(name, {user.string(), shipped.string()}); }
};
}  // namespace

TEST_F(Folders, RelativeNamesFirstInTheSettingsFolderThenShipped) {
    EXPECT_EQ(Find("Pi.wav"), (user / "Pi.wav").string());
    EXPECT_EQ(Find("Kaan.wav"), (shipped / "Kaan.wav").string());
    EXPECT_EQ(Find("bells/Big.wav"), (shipped / "bells" / "Big.wav").string());
    EXPECT_EQ(Find("Gone.wav"), "");
    EXPECT_EQ(Find("bells"), "");  // a folder is no sound
    EXPECT_EQ(Find(""), "");
}

TEST_F(Folders, AbsoluteNamesAreTakenAsTheyStand) {
    EXPECT_EQ(Find((shipped / "Kaan.wav").string()), (shipped / "Kaan.wav").string());
    EXPECT_EQ(Find((root / "Kaan.wav").string()), "");
}

TEST(SoundFolders, SettingsFolderFollowsXdgConfigHome) {
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(SoundFolders().front(), "/tmp/cfg/zentil");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(SoundFolders().front(), "/home/u/.config/zentil");
    EXPECT_EQ(SoundFolders()[1], ZENTIL_DATA_DIR);
}
