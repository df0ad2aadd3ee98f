// The second ticker on the system's own wall clock while that clock is set,
// an hour forward and then back, in the middle of a second: each setting must
// give the second it set within one 165 ms period of the old window timer
// (without the notice of a setting it would come at the next second's place,
// over half a second later), and every second after it once.
//
// Setting the clock disturbs every program on a machine, so the probe runs
// only as the first process of a virtual machine of its own
// (test_clock_set_in_vm.sh), and powers that machine off when done. It prints
// one line a setting and then "PASS" or "FAIL: " and why.
#include <sys/reboot.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdint>
#include <cstdio>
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

bool SetWallClockUs(std::int64_t us) {
    const timespec to{static_cast<time_t>(us / kUsPerSecond), static_cast<long>(us % kUsPerSecond) * 1000};
    return ::clock_settime(CLOCK_REALTIME, &to) == 0;
}

struct Tick {
    std::int64_t second;
    std::int64_t monotonicUs;
};

struct Setting {
    const char* name;
    std::int64_t byUs;
};

class Probe {
public:
    Probe() : ticker_(LockedPhaseFor(165), [this] { OnTick(); }) {}

    // The verdict, once every setting has been made and watched.
    std::string failure;

private:
    void OnTick() {
        const std::int64_t now = SecondTicker::SystemWallClockUs();
        ticks_.push_back({SecondOfUs(now), MonotonicUs()});
        // Two seconds of ordinary ticks before the first setting and between
        // settings; each setting is made 400 ms into a second.
        if (ticks_.size() - settledFrom_ == 2) QTimer::singleShot(400, [this] { Set(); });
    }

    void Set() {
        if (next_ == std::size(kSettings)) return Finish();
        const Setting& setting = kSettings[next_];
        const std::int64_t to = SecondTicker::SystemWallClockUs() + setting.byUs;
        const std::size_t before = ticks_.size();
        const std::int64_t setAt = MonotonicUs();
        if (!SetWallClockUs(to)) return Fail(std::string(setting.name) + ": the clock could not be set");
        QTimer::singleShot(2500, [this, setting, to, before, setAt] { Check(setting, SecondOfUs(to), before, setAt); });
    }

    void Check(const Setting& setting, std::int64_t setSecond, std::size_t before, std::int64_t setAt) {
        if (ticks_.size() <= before) return Fail(std::string(setting.name) + ": no tick after the setting");
        const Tick& first = ticks_[before];
        const std::int64_t heardUs = first.monotonicUs - setAt;
        std::printf("%s: second %lld given %lld us after the setting\n", setting.name,
                    static_cast<long long>(first.second - setSecond), static_cast<long long>(heardUs));
        if (first.second != setSecond) return Fail(std::string(setting.name) + ": the first tick gave another second");
        if (heardUs > kHeardWithinUs) return Fail(std::string(setting.name) + ": the setting was heard too late");
        for (std::size_t i = before + 1; i < ticks_.size(); ++i) {
            if (ticks_[i].second != ticks_[i - 1].second + 1)
                return Fail(std::string(setting.name) + ": a second after it was skipped or given twice");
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

    static constexpr Setting kSettings[] = {{"an hour forward", kHourUs}, {"an hour back", -kHourUs}};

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
