// A process killed at any instant while it writes the window rectangle never
// leaves a damaged settings file: the file always holds the other lines as
// they were and one whole rectangle.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>

#include "config/settings.h"
#include "config/settings_file.h"
#include "support/scripted_platform.h"
#include "support/settings_folder.h"

namespace {
LRESULT Ignore(Window&, unsigned, WPARAM, LPARAM) { return 0; }

// The height is a check sum of the other three, so a file mixing two
// rectangles shows.
Rect RectangleFor(unsigned n) {
    const int x = static_cast<int>(n % 2000) - 500;
    const int y = static_cast<int>((n / 7) % 1500) - 300;
    const int cx = 50 + static_cast<int>((n / 13) % 500);
    const int cy = 50 + ((x * 7 + y * 13 + cx * 17) % 500 + 500) % 500;
    return {x, y, x + cx, y + cy};
}

const std::string kBefore = "; kept\n[Format]\nfTopMost=0\n\n[Window]\n";
const std::string kAfter = "fRoundWindow=1\n\n[Alarm0]\nszAlarmMessage=  wake \xe5\xb9\xb3  \n";

std::string FileFor(const Rect& r) {
    return kBefore + "xWindowOrg=" + std::to_string(r.left) + "\nyWindowOrg=" + std::to_string(r.top) +
           "\nxWindowSize=" + std::to_string(r.Width()) + "\nyWindowSize=" + std::to_string(r.Height()) + "\n" +
           kAfter;
}

[[noreturn]] void WriteRectanglesForever(unsigned seed) {
    ScriptedPlatform platform;
    ScriptedWindow window{platform.desktop, Ignore};
    for (unsigned n = seed;; n = n * 1103515245u + 12345u) {
        window.rect = RectangleFor(n);
        SaveWindowRect(window, Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize, Settings.yWindowSize);
        // The rectangle timer's write, as if a period had passed: every rectangle is written.
        WriteDeferredWindowRect(window);
    }
}

bool IsSomeRectangle(const std::string& file) {
    const std::size_t at = file.find("xWindowOrg=");
    if (at == std::string::npos) return false;
    int x = 0, y = 0, cx = 0, cy = 0;
    if (std::sscanf(file.c_str() + at, "xWindowOrg=%d\nyWindowOrg=%d\nxWindowSize=%d\nyWindowSize=%d\n", &x, &y, &cx,
                    &cy) != 4)
        return false;
    return file == FileFor({x, y, x + cx, y + cy}) && cy == 50 + ((x * 7 + y * 13 + cx * 17) % 500 + 500) % 500;
}
}  // namespace

TEST(SettingsCrash, KilledWriterLeavesAWholeFile) {
    TestSettingsFolder folder;
    folder.Write(FileFor(RectangleFor(1)));
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    int kills = 0;
    int interrupted = 0;  // kills that left a temporary file: they landed inside a write
    while (kills < 300 && std::chrono::steady_clock::now() < deadline) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteRectanglesForever(static_cast<unsigned>(random()));
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
        ++kills;
        const std::string file = folder.Read();
        ASSERT_TRUE(IsSomeRectangle(file)) << "after kill " << kills << ":\n" << file;
        for (const auto& entry : std::filesystem::directory_iterator(folder.file().parent_path()))
            if (entry.path().filename() != "Zentil.ini") {
                ++interrupted;
                break;
            }
    }
    std::cout << kills << " kills, " << interrupted << " inside a write\n";
    EXPECT_GE(kills, 50);
}
