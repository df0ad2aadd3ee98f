// Relative sound names: the user's settings folder first, then the shipped
// sounds; a name found nowhere gives "" so the player uses its own beep.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/process/program_files.h"
#include "platform/sound/sound_files.h"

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

// A name's bytes need not be UTF-8: they are looked up as they are.
TEST_F(Folders, ANameThatIsNotUtf8IsFoundByItsBytes) {
    const std::string odd = "bad\xff\xfename.wav";
    Touch(user / odd);
    EXPECT_EQ(Find(odd), (user / odd).string());
    EXPECT_EQ(Find((user / odd).string()), (user / odd).string());
    EXPECT_EQ(Find("bad\xff" "name.wav"), "");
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
}

// An installed program takes its sounds and its audio module from the
// install prefix alone; only a test that names a build tree gets that tree.
TEST(ProgramFiles, InstallFoldersUnlessATestNamesABuildTree) {
    struct Case {
        const char* testTree;  // null: unset
        std::string sounds, module;
    };
    const Case cases[] = {
        {nullptr, ZENTIL_DATA_DIR, ZENTIL_AUDIO_DIR},
        {"", ZENTIL_DATA_DIR, ZENTIL_AUDIO_DIR},
        {"relative/build", ZENTIL_DATA_DIR, ZENTIL_AUDIO_DIR},
        {"/src/build", "/src/build/sounds", "/src/build"},
    };
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    for (const Case& c : cases) {
        if (c.testTree) ::setenv(kTestBuildTreeVariable, c.testTree, 1);
        else ::unsetenv(kTestBuildTreeVariable);
        const std::string label = c.testTree ? c.testTree : "(unset)";
        EXPECT_EQ(ShippedSoundFolder(), c.sounds) << label;
        EXPECT_EQ(AudioModuleFolder(), c.module) << label;
        EXPECT_EQ(SoundFolders(), (std::vector<std::string>{"/tmp/cfg/zentil", c.sounds})) << label;
    }
}
