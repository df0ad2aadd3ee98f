// The window timer locked to the seconds, on a real event loop: each second
// is given once, a second the clock jumps to is given at the next of the
// places the watcher thread reads, and a tick waiting in a nested loop gets
// the next seconds inside it, and a loop held up past a second's start gets
// that second once, though both of its wake-ups wait for it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <atomic>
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

TEST_F(SecondTickerTest, ASecondTheClockJumpsToIsGivenAtTheNextPlaceNotAtTheNextSecondsStart) {
    Start();
    RunUntil([&] { return !given.empty(); }, 2500);
    ASSERT_FALSE(given.empty());
    // Past the second's first two places, set the clock to 50 ms into the next second.
    RunUntil([] { return SecondTicker::SystemWallClockUs() % 1'000'000 >= 200'000; }, 1500);
    const std::int64_t nowUs = SecondTicker::SystemWallClockUs();
    gClockOffsetUs = 1'050'000 - nowUs % 1'000'000;
    const std::int64_t jumpedTo = SecondOf(ShiftedClockUs());
    RunUntil([&] { return given.back().second >= jumpedTo; }, 2000);
    ticker.reset();
    ASSERT_EQ(given.back().second, jumpedTo);
    // The next watched place is 135 ms away; the next first place would be 800 ms.
    EXPECT_LT(given.back().atUs - nowUs, 500'000);
    ExpectEachSecondOnce(given);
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

TEST_F(SecondTickerTest, NothingIsGivenAfterTheTickerIsGone) {
    Start();
    RunUntil([&] { return !given.empty(); }, 2500);
    // A jump that the watcher will see while the loop is blocked: its event is
    // queued when the ticker goes, and must go with it.
    gClockOffsetUs = 1'000'000;
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const std::size_t before = given.size();
    ticker.reset();
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(given.size(), before);
}

// The event loop held up across a second's start: the first place's timer
// and the watcher's wake-up are both waiting when it runs again, and the
// second is given once, not once for each.
TEST_F(SecondTickerTest, ALoopHeldUpPastASecondsStartGetsThatSecondOnce) {
    Start();
    RunUntil([&] { return !given.empty(); }, 2500);
    ASSERT_FALSE(given.empty());
    RunUntil([] { return SecondTicker::SystemWallClockUs() % 1'000'000 >= 850'000; }, 1500);
    const std::int64_t heldUp = SecondOf(ShiftedClockUs()) + 1;
    // Past the next second's first two watched places (168 and 335 ms).
    while (SecondTicker::SystemWallClockUs() % 1'000'000 < 420'000 || SecondOf(ShiftedClockUs()) < heldUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunUntil([] { return false; }, 300);
    ticker.reset();
    int times = 0;
    for (const Given& g : given) times += g.second == heldUp ? 1 : 0;
    EXPECT_EQ(times, 1);
    ExpectEachSecondOnce(given);
}
