// The sound file boxes of the Timer, Alarm and Signal dialogs, each worked
// the same way: a name whose bytes are not UTF-8 (old archives, removable
// media) is played by Test as it is and goes back through OK byte for byte
// unless the person edits it; the sound a Test started ends with its dialog,
// unless an alarm or another sound has replaced it since.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "app/commands.h"
#include "config/settings.h"
#include "events/alarm_dialog.h"
#include "events/signal_dialog.h"
#include "events/tick_state.h"
#include "events/timer_dialog.h"
#include "res/context_menu.h"
#include "support/tick_driver.h"

namespace {
using Call = ScriptedSound::Call;

// One row per name field, so each test runs the same steps over all four. The setting is a
// function, not a pointer, because the Timer and Alarm rows look up nTimerShown and nAlarmShown at
// the moment of the call; it returns the live buffer in Settings, so writing through it changes
// the setting.
struct SoundBox {
    const char* dialog;
    int command;  // the menu command that opens it
    int box, test;
    std::function<char*()> setting;
};

const SoundBox kBoxes[] = {
    {"Timer", IDM_TIMER, IDC_TIMER_FILE, IDC_TIMER_TEST, [] { return Settings.aTimer[nTimerShown].szTimerFile; }},
    {"Alarm", IDM_ALARM, IDC_ALARM_FILE, IDC_ALARM_TEST, [] { return Settings.aAlarm[nAlarmShown].szAlarmFile; }},
    {"Signal, full hour", IDM_SIGNAL, IDC_SIGNAL00_FILE, IDC_SIGNAL00_TEST, [] { return Settings.szSignal00File; }},
    {"Signal, half hour", IDM_SIGNAL, IDC_SIGNAL30_FILE, IDC_SIGNAL30_TEST, [] { return Settings.szSignal30File; }},
};

// The bytes ff and fe occur in no valid UTF-8 text, so decoding the name and encoding it again
// could not give them back. The escape for fe ends at the n, which is no hex digit.
const std::string kOddName = "/media/old/bad\xff\xfename.wav";

struct SoundFileBoxes : ::testing::Test {
    ScriptedPlatform p;
    TickDriver d{p};

    void SetUp() override { d.Start(TickDriver::At(2027, 3, 15, 9, 10, 0)); }
    // The script must be in place before the command, because it runs while the dialog is open,
    // inside RunMenuCommand. A failed assertion here leaves only Open, not the test that called
    // it.
    void Open(const SoundBox& b, const std::function<void(ScriptedDialog&)>& script) {
        p.modal.whileDialogOpen = script;
        ASSERT_TRUE(RunMenuCommand(d.window, b.command)) << b.dialog;
    }
    static void SetName(const SoundBox& b, const std::string& name) {
        // The copy below adds no terminator, so these zeros end the name and wipe the rest of a
        // longer one. Names must stay under 256 bytes.
        std::memset(b.setting(), 0, 256);
        std::memcpy(b.setting(), name.data(), name.size());
    }
    std::vector<Call> Calls() const { return p.sound.calls; }
};
}  // namespace

TEST_F(SoundFileBoxes, ANameThatIsNotUtf8IsPlayedAndKeptByteForByte) {
    for (const SoundBox& b : kBoxes) {
        SetName(b, kOddName);
        // One platform serves all four rounds; without this the second round would count two Play
        // calls.
        p.sound.calls.clear();
        Open(b, [&](ScriptedDialog& dlg) {
            // Each undecodable byte shows as one replacement character, two here, so the text on
            // screen no longer tells which bytes the name had.
            EXPECT_EQ(dlg.GetItemText(b.box), "/media/old/bad\uFFFD\uFFFDname.wav") << b.dialog;
            dlg.Click(b.test);
            dlg.Click(IDOK);
        });
        EXPECT_EQ(std::string(b.setting()), kOddName) << b.dialog;
        ASSERT_FALSE(p.sound.calls.empty()) << b.dialog;
        const auto played = SoundCalls(p.sound, Call::Play);
        ASSERT_EQ(played.size(), 1u) << b.dialog;
        EXPECT_EQ(played[0].file, kOddName) << b.dialog;
    }
}

TEST_F(SoundFileBoxes, AnEditedNameReplacesTheBytes) {
    for (const SoundBox& b : kBoxes) {
        SetName(b, kOddName);
        Open(b, [&](ScriptedDialog& dlg) {
            dlg.Type(b.box, "/media/old/good name.wav");
            dlg.Click(IDOK);
        });
        EXPECT_EQ(std::string(b.setting()), "/media/old/good name.wav") << b.dialog;
    }
}

TEST_F(SoundFileBoxes, TheSoundATestStartedEndsWithItsDialog) {
    struct Case {
        const char* what;
        int closeWith;
        bool replaced;  // another sound started after the Test
        bool stopped;
    };
    const Case cases[] = {
        {"OK", IDOK, false, true},
        {"CANCEL", IDCANCEL, false, true},
        {"OK after an alarm began to ring", IDOK, true, false},
    };
    for (const SoundBox& b : kBoxes) {
        for (const Case& c : cases) {
            SetName(b, "Long.wav");
            p.sound.calls.clear();
            Open(b, [&](ScriptedDialog& dlg) {
                dlg.Click(b.test);
                // This bypasses the dialog and comes after its Test, so the last call is the
                // alarm's Play and closing must add no Stop after it.
                if (c.replaced) TheSound().PlaySound("Alarm.wav", SoundMode::Loop);
                dlg.Click(c.closeWith);
            });
            const std::vector<Call> calls = Calls();
            ASSERT_FALSE(calls.empty()) << b.dialog << ", " << c.what;
            EXPECT_EQ(calls.back().kind == Call::Stop, c.stopped) << b.dialog << ", " << c.what;
            EXPECT_EQ(p.sound.Playing(), !c.stopped) << b.dialog << ", " << c.what;
        }
    }
}

TEST_F(SoundFileBoxes, ClosingADialogWithoutATestLeavesTheSoundAlone) {
    for (const SoundBox& b : kBoxes) {
        // Started before the dialog opens and with no Test clicked, this loop is not the dialog's
        // to end.
        TheSound().PlaySound("Alarm.wav", SoundMode::Loop);
        Open(b, [&](ScriptedDialog& dlg) { dlg.Click(IDOK); });
        EXPECT_TRUE(p.sound.Playing()) << b.dialog;
    }
}
