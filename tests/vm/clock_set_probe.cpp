// The second ticker on the system's own wall clock while that clock jumps:
// set an hour forward and then back in the middle of a second, and the
// machine suspended for two seconds (the wall clock goes on, the monotonic
// clock that event-loop timers count does not). Each jump must give the
// second it leads to within one 165 ms period of the old window timer
// (without the notice of a setting it comes only where the timer was set
// for, up to a second later), and every second after it once.
//
// Setting the clock and suspending disturb every program on a machine, so
// the probe runs only as the first process of a virtual machine of its own
// (test_clock_set_in_vm.sh), and powers that machine off when done. It prints
// one line a jump and then "PASS" or "FAIL: " and why.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include "platform/qt/timer/qt_second_ticker.h"

namespace {

constexpr std::int64_t kUsPerSecond = 1'000'000;
constexpr std::int64_t kHeardWithinUs = 165'000;
constexpr std::int64_t kHourUs = 3600 * kUsPerSecond;

std::int64_t MonotonicUs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * kUsPerSecond + now.tv_nsec / 1000;
}

bool SetWallClockBy(std::int64_t byUs) {
    const std::int64_t us = SecondTicker::SystemWallClockUs() + byUs;
    const timespec to{static_cast<time_t>(us / kUsPerSecond), static_cast<long>(us % kUsPerSecond) * 1000};
    return ::clock_settime(CLOCK_REALTIME, &to) == 0;
}

bool WriteFile(const char* path, const char* text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text, std::strlen(text)) == static_cast<ssize_t>(std::strlen(text));
    return ::close(fd) == 0 && written;
}

// Returns once the machine has resumed: the real-time clock's alarm wakes it.
bool SuspendForTwoSeconds() {
    return WriteFile("/sys/class/rtc/rtc0/wakealarm", "0") && WriteFile("/sys/class/rtc/rtc0/wakealarm", "+2") &&
           WriteFile("/sys/power/state", "mem");
}

struct Jump {
    const char* name;
    bool (*make)();
};

constexpr Jump kJumps[] = {
    {"an hour forward", [] { return SetWallClockBy(kHourUs); }},
    {"an hour back", [] { return SetWallClockBy(-kHourUs); }},
    {"a suspend of two seconds", SuspendForTwoSeconds},
};

struct Tick {
    std::int64_t second;
    std::int64_t monotonicUs;
};

class Probe {
public:
    Probe() : ticker_(LockedPhaseFor(165), [this] { OnTick(); }) {}

    // The verdict, once every jump has been made and watched.
    std::string failure;

private:
    void OnTick() {
        ticks_.push_back({SecondOfUs(SecondTicker::SystemWallClockUs()), MonotonicUs()});
        // Two seconds of ordinary ticks before the first jump and between
        // jumps; each jump is made 400 ms into a second.
        if (ticks_.size() - settledFrom_ == 2) QTimer::singleShot(400, [this] { MakeJump(); });
    }

    void MakeJump() {
        if (next_ == std::size(kJumps)) return Finish();
        const Jump& jump = kJumps[next_];
        const std::size_t before = ticks_.size();
        if (!jump.make()) return Fail(std::string(jump.name) + ": could not be made: " + std::strerror(errno));
        const std::int64_t madeAt = MonotonicUs();
        const std::int64_t second = SecondOfUs(SecondTicker::SystemWallClockUs());
        QTimer::singleShot(2500, [this, &jump, second, before, madeAt] { Check(jump, second, before, madeAt); });
    }

    void Check(const Jump& jump, std::int64_t second, std::size_t before, std::int64_t madeAt) {
        if (ticks_.size() <= before) return Fail(std::string(jump.name) + ": no tick after it");
        const Tick& first = ticks_[before];
        const std::int64_t heardUs = first.monotonicUs - madeAt;
        std::printf("%s: second +%lld given %lld us after it\n", jump.name,
                    static_cast<long long>(first.second - second), static_cast<long long>(heardUs));
        // Within 165 ms the second can have turned only when the jump landed near its end.
        if (first.second != second && first.second != second + 1)
            return Fail(std::string(jump.name) + ": the first tick came in another second");
        if (heardUs > kHeardWithinUs) return Fail(std::string(jump.name) + ": heard too late");
        for (std::size_t i = before + 1; i < ticks_.size(); ++i) {
            if (ticks_[i].second != ticks_[i - 1].second + 1)
                return Fail(std::string(jump.name) + ": a second after it was skipped or given twice");
        }
        ++next_;
        settledFrom_ = ticks_.size();
    }

    void Fail(std::string why) {
        failure = std::move(why);
        Finish();
    }

    void Finish() {
        ticker_.Stop();
        QCoreApplication::quit();
    }

    SecondTicker ticker_;
    std::vector<Tick> ticks_;
    std::size_t settledFrom_ = 0;
    std::size_t next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (::getpid() != 1) {
        std::fprintf(stderr, "clock_set_probe sets the wall clock: it runs only as a virtual machine's first process\n");
        return 2;
    }
    std::printf("\n");  // the firmware leaves its last line open on the console
    ::mkdir("/sys", 0755);
    ::mount("sysfs", "/sys", "sysfs", 0, nullptr);
    int status = 0;
    {
        QCoreApplication app(argc, argv);
        Probe probe;
        // A ticker that never ticks must not hang the machine.
        QTimer::singleShot(60'000, [&probe] {
            probe.failure = "the probe did not finish within a minute";
            QCoreApplication::quit();
        });
        app.exec();
        if (probe.failure.empty()) {
            std::printf("PASS\n");
        } else {
            std::printf("FAIL: %s\n", probe.failure.c_str());
            status = 1;
        }
    }
    std::fflush(stdout);
    ::sync();
    ::reboot(RB_POWER_OFF);
    return status;
}
