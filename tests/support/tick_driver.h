// Drives the tick on virtual time: a clock window on the scripted platform
// whose timer fires every 165 ms, started as start-up and the first paint
// would leave it. Message boxes run ticks of their own through the same
// driver (set ScriptedModal::whileBoxOpen), so nested loops share one time.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "support/recording_surface.h"
#include "support/scripted_platform.h"

// Every inversion of the client area, across the surfaces of all ticks.
struct FlashLog {
    struct Inversion {
        std::time_t at;
        Rect rect;
    };
    std::vector<Inversion> inversions;
    bool inverted = false;  // odd number of inversions so far
    // Seconds (tm_sec) in which the window showed inverted, one per flash.
    std::vector<int> FlashSeconds() const;
};

// The surface a tick gets: records like RecordingSurface and logs inversions.
class TickSurface : public RecordingSurface {
public:
    TickSurface(FlashLog& log, const ScriptedClock& clock, std::vector<std::string>& lastCalls)
        : log_(log), clock_(clock), lastCalls_(lastCalls) {}
    ~TickSurface() override;
    void InvertRect(const Rect& logical) override;

private:
    FlashLog& log_;
    const ScriptedClock& clock_;
    std::vector<std::string>& lastCalls_;
};

class TickDriver {
public:
    static constexpr int kPeriodMs = 165;

    // Sets TZ to UTC, resets the settings to program start with the face
    // defaults, and the tick state.
    explicit TickDriver(ScriptedPlatform& platform);

    // Seconds of a UTC date and time.
    static std::time_t At(int year, int month, int day, int hour, int minute, int second);

    // Start-up's sample and the first paint at t + ms, which records the
    // drawn second, minute and hour.
    void Start(std::time_t t, int ms = 0);
    // One timer message now.
    void Tick();
    // Timer messages every 165 ms until the virtual time reaches t + ms.
    void RunUntil(std::time_t t, int ms = 0);
    void RunFor(int seconds) { RunUntil(Now() + seconds); }
    // The thread was busy: time passes without a timer message.
    void JumpTo(std::time_t t, int ms = 0);
    std::time_t Now() const { return static_cast<std::time_t>(ms_ / 1000); }
    std::int64_t NowMs() const { return ms_; }

    // Runs before each timer message of RunUntil, e.g. to close boxes.
    std::function<void()> beforeTick;

    // Where the next timer message falls; the default is 165 ms on. Tests of
    // long spans jump over quiet stretches with it.
    std::function<std::int64_t(std::int64_t ms)> next;

    ScriptedPlatform& platform;
    ScriptedWindow window;
    FlashLog flashes;
    int surfacesMade = 0;
    std::vector<std::string> lastTickCalls;  // drawing of the latest working tick

private:
    void SetTime(std::int64_t ms);
    std::int64_t ms_ = 0;
};

// Every sound call of one kind, for tables of expected calls.
std::vector<ScriptedSound::Call> SoundCalls(const ScriptedSound& sound, ScriptedSound::Call::Kind kind);
