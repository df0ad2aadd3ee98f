// The window timer locked to the seconds, on a real event loop and the
// system's wall-clock alarm: each second is given once just after it begins,
// a second missed while the loop was held up comes as soon as the loop runs
// again, a clock that jumps (here the ticker's own, shifted clock) is
// followed forward and back, a tick waiting in a nested loop gets the next
// seconds inside it, and a wake within the second given last gives nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/qt/timer/qt_second_ticker.h"
#include "qt/gui_app.h"

namespace {

// The wall clock as the ticker reads it: the system's, moved by a test.
std::atomic<std::int64_t> gClockOffsetUs{0};
std::int64_t ShiftedClockUs() { return SecondTicker::SystemWallClockUs() + gClockOffsetUs.load(); }

std::int64_t SecondOf(std::int64_t us) { return us / 1'000'000; }

struct Given {
    std::int64_t second;  // as the ticker's clock read when it was given
    std::int64_t atUs;    // system time
};

class SecondTickerTest : public testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApp();
        gClockOffsetUs = 0;
    }

    void Start(std::function<void()> extra = {}) {
        onTick = std::move(extra);
        ticker = std::make_unique<SecondTicker>(LockedPhaseFor(165), [this] {
            given.push_back({SecondOf(ShiftedClockUs()), SecondTicker::SystemWallClockUs()});
            if (onTick) onTick();
        }, ShiftedClockUs);
        ASSERT_TRUE(ticker->IsActive());
    }

    // Runs the event loop until done() or the deadline.
    static void RunUntil(const std::function<bool()>& done, int deadlineMs) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < deadlineMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    std::vector<Given> given;
    std::function<void()> onTick;
    std::unique_ptr<SecondTicker> ticker;
};

void ExpectEachSecondOnce(const std::vector<Given>& given) {
    for (std::size_t i = 1; i < given.size(); ++i) EXPECT_GT(given[i].second, given[i - 1].second) << i;
}

}  // namespace

TEST_F(SecondTickerTest, GivesEachSecondOnceJustAfterItBegins) {
    Start();
    RunUntil([&] { return given.size() >= 3; }, 4000);
    ticker.reset();
    ASSERT_GE(given.size(), 3u);
    ExpectEachSecondOnce(given);
    // All but possibly the first (the ticker may start mid-second) fall at the
    // first place of their second, not somewhere in it.
    for (std::size_t i = 1; i < given.size(); ++i) EXPECT_LT(given[i].atUs % 1'000'000, 500'000) << i;
}

TEST_F(SecondTickerTest, ASecondMissedWhileTheLoopWasHeldUpComesAsSoonAsItRunsAgain) {
    Start();
    RunUntil([&] { return !given.empty(); }, 2500);
    ASSERT_FALSE(given.empty());
    // Blocked, as by a flash's wait, past the first place of the next second.
    const std::int64_t missed = given.back().second + 1;
    std::this_thread::sleep_until(std::chrono::system_clock::time_point(std::chrono::microseconds(
        (missed * 1'000'000) + 300'000)));
    const std::int64_t resumedUs = SecondTicker::SystemWallClockUs();
    RunUntil([&] { return given.back().second >= missed; }, 2000);
    ticker.reset();
    ASSERT_EQ(given.back().second, missed);
    // Not at the next second's first place, 700 ms on.
    EXPECT_LT(given.back().atUs - resumedUs, 200'000);
}

TEST_F(SecondTickerTest, AClockThatJumpsIsFollowedForwardAndBack) {
    for (const std::int64_t jumpUs : {10'000'000LL, -5'000'000LL}) {
        gClockOffsetUs = 0;
        given.clear();
        Start();
        RunUntil([&] { return !given.empty(); }, 2500);
        ASSERT_FALSE(given.empty()) << jumpUs;
        const std::int64_t before = given.back().second;
        gClockOffsetUs = jumpUs;
        RunUntil([&] { return given.size() >= 3; }, 3500);
        ticker.reset();
        ASSERT_GE(given.size(), 3u) << jumpUs;
        const std::int64_t jumpedTo = before + 1 + jumpUs / 1'000'000;
        EXPECT_EQ(given[given.size() - 2].second, jumpedTo) << jumpUs;
        EXPECT_EQ(given.back().second, jumpedTo + 1) << jumpUs;
    }
}

TEST_F(SecondTickerTest, ATickWaitingInANestedLoopGetsTheNextSecondsThere) {
    int depth = 0, nested = 0;
    Start([&] {
        if (depth > 0) {
            ++nested;
            return;
        }
        ++depth;
        RunUntil([&] { return nested >= 2; }, 3500);
        --depth;
    });
    RunUntil([&] { return !given.empty(); }, 2500);
    ticker.reset();
    EXPECT_EQ(nested, 2);
    ExpectEachSecondOnce(given);
}

TEST_F(SecondTickerTest, NothingIsGivenOnceStoppedOrGone) {
    for (const bool destroy : {false, true}) {
        given.clear();
        Start();
        RunUntil([&] { return !given.empty(); }, 2500);
        ASSERT_FALSE(given.empty());
        // The alarm goes off while the loop is blocked: it is still pending
        // when the ticker stops or goes, and must go unanswered.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        const std::size_t before = given.size();
        if (destroy)
            ticker.reset();
        else
            ticker->Stop();
        RunUntil([] { return false; }, 1300);
        EXPECT_EQ(given.size(), before) << (destroy ? "destroyed" : "stopped");
        ticker.reset();
    }
}

// The ticker's own same-second guard: a wake that finds the second it gave
// last (a timer come early, here a clock read 3 ms behind the timer's) gives
// nothing, and the second comes when it turns. The tick's guard behind it
// would hide a second given twice, so it is pinned here.
TEST_F(SecondTickerTest, AWakeBeforeTheSecondTurnedGivesNothing) {
    Start();
    RunUntil([&] { return !given.empty(); }, 2500);
    ASSERT_FALSE(given.empty());
    const std::int64_t last = given.back().second;
    gClockOffsetUs = -3'000;
    RunUntil([&] { return given.back().second > last; }, 2500);
    ticker.reset();
    ASSERT_EQ(given.back().second, last + 1);
    ExpectEachSecondOnce(given);
}
