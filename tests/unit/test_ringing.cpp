// The one sound shared by the alarms and timers ringing at once: the newest
// open box has it, and when that closes, the newest one still open takes it
// back until its own cut-off; a box closed under newer ones ends its ringing
// at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "events/firing.h"
#include "events/tick_state.h"
#include "support/event_test.h"
#include "support/tick_driver.h"

namespace {
// 2027-03-15 is a Monday.
std::time_t Mar(int day, int hour, int minute, int second) { return TickDriver::At(2027, 3, day, hour, minute, second); }

struct SharedSound : EventTest {};
}  // namespace

TEST_F(SharedSound, TheSoundGoesBackToTheNewestOpenBoxUntilItsCutOff) {
    // Alarm 0 rings at 07:30:00, alarm 1 at 07:30:01, alarm 2 at 07:30:02.
    struct Case {
        const char* what;
        std::vector<int> closeAfter;      // seconds after 07:30:00 at which box i is closed
        std::vector<std::string> sounds;  // from 07:30:00
        std::vector<int> openAt11;        // boxes (alarm indices) open at 07:30:11
    };
    const Case cases[] = {
        {"newest closed first: each older one's sound comes back", {30, 20, 10},
         {"+0 loop Alarm0.wav", "+1 loop Alarm1.wav", "+2 loop Alarm2.wav", "+10 loop Alarm1.wav",
          "+20 loop Alarm0.wav", "+30 stop"},
         {0, 1}},
        {"oldest closed first, under the others: gone at once, never heard again", {5, 20, 10},
         {"+0 loop Alarm0.wav", "+1 loop Alarm1.wav", "+2 loop Alarm2.wav", "+10 loop Alarm1.wav", "+20 stop"},
         {1}},
        {"the middle one closed first", {30, 5, 10},
         {"+0 loop Alarm0.wav", "+1 loop Alarm1.wav", "+2 loop Alarm2.wav", "+10 loop Alarm0.wav", "+30 stop"},
         {0}},
        {"back only until its own cut-off, 61 s after it first rang", {120, 50, 60},
         {"+0 loop Alarm0.wav", "+1 loop Alarm1.wav", "+2 loop Alarm2.wav", "+60 loop Alarm0.wav", "+61 stop"},
         {0, 1, 2}},
        {"all cut off, the boxes still open", {200, 190, 180},
         {"+0 loop Alarm0.wav", "+1 loop Alarm1.wav", "+2 loop Alarm2.wav", "+63 stop"}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        p.modal.boxes.clear();
        p.sound.calls.clear();
        ResetTickState();
        for (int i = 0; i < 3; ++i) {
            SetAlarm(i, 7, 30, {1});
            closeAt["Zentil - Alarm(" + std::to_string(i) + ")  07:30"] = {Mar(15, 7, 30, c.closeAfter[i]), 500};
        }
        // Looked at in the nested loops, which run past 07:30:11.
        std::vector<int> openAt11;
        int boxesAt11 = -1;
        const std::function<void()> closeBoxes = d.beforeTick;
        d.beforeTick = [&] {
            closeBoxes();
            if (boxesAt11 >= 0 || d.NowMs() < Mar(15, 7, 30, 11) * 1000) return;
            for (std::size_t box : p.modal.OpenEventBoxes()) openAt11.push_back(p.modal.boxes[box].caption[15] - '0');
            boxesAt11 = EventBoxesOpen();
        };
        d.Start(Mar(15, 7, 29, 58));
        d.RunUntil(Mar(15, 7, 34, 0));
        d.beforeTick = closeBoxes;
        EXPECT_EQ(SoundsSince(Mar(15, 7, 30, 0)), c.sounds) << c.what;
        EXPECT_EQ(openAt11, c.openAt11) << c.what;
        EXPECT_EQ(boxesAt11, static_cast<int>(c.openAt11.size())) << c.what;
        EXPECT_EQ(EventBoxesOpen(), 0) << c.what;
        EXPECT_EQ(p.modal.openBoxes, 0) << c.what;
    }
}

TEST_F(SharedSound, PastTheBoxLimitAnEventRingsInTheNoticeUntilItsCutOff) {
    // Nine alarms of one minute, no box ever closed until 07:35: eight boxes,
    // the ninth in the notice; its sound is the newest and is cut off after
    // its minute, when every box's minute is over too.
    std::vector<std::string> sounds;
    for (int i = 0; i < 9; ++i) {
        SetAlarm(i, 7, 30, {1});
        closeAt["Zentil - Alarm(" + std::to_string(i) + ")  07:30"] = {Mar(15, 7, 35, 0), 0};
        sounds.push_back("+" + std::to_string(i) + " loop Alarm" + std::to_string(i) + ".wav");
    }
    sounds.push_back("+69 stop");
    d.Start(Mar(15, 7, 29, 58));
    d.RunUntil(Mar(15, 7, 36, 0));
    EXPECT_EQ(p.modal.boxes.size(), std::size_t{kMaxEventBoxes});
    ASSERT_EQ(p.modal.notices.size(), 1u);
    EXPECT_EQ(p.modal.notices[0].caption, "Zentil - Alarm(8)  07:30");
    EXPECT_EQ(SoundsSince(Mar(15, 7, 30, 0)), sounds);
}
