// The command line as the clock's client, against a link of the test's
// own: what each answer prints and the exit status it gives, and --watch's
// lines at each change and each second of a countdown.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/control_client.h"

namespace {

// Stands in for the bus. A test sets reply and status beforehand, runs a command, then reads in
// called which method was reached and with what values.
class FakeLink : public ClockLink {
public:
    // Given back by each request. Left at its default it counts as success, which the tests that
    // never set it rely on.
    ControlReply reply;
    ClockStatus status;
    // Overwritten at each request, so it holds the latest one; Watch leaves it alone.
    std::string called;
    std::vector<ClockStatus> changes;  // the announcements Watch delivers after the first reading

    ControlReply StartTimer(std::int64_t timer, std::optional<std::int64_t> minutes) override {
        // The minutes are added when present, even if they are 0, so "start 2" and "start 2 0"
        // stay distinguishable.
        called = "start " + std::to_string(timer) + (minutes ? " " + std::to_string(*minutes) : "");
        return reply;
    }
    ControlReply StopTimer(std::int64_t timer) override {
        called = "stop " + std::to_string(timer);
        return reply;
    }
    ControlReply SwitchAlarm(std::int64_t alarm, bool on) override {
        called = "alarm " + std::to_string(alarm) + (on ? " on" : " off");
        return reply;
    }
    ControlReply ShowDialog(const std::string& name) override {
        called = "show " + name;
        return reply;
    }
    ControlReply ReadStatus(ClockStatus& out) override {
        called = "status";
        // Filled in whatever the reply says, so a refusal shows in the returned value and not in
        // an untouched status.
        out = status;
        return reply;
    }
    // Gives the first reading and then each change in turn, without waiting and without regard to
    // what onStatus answers. Returning stands for the clock going away. With a refusing reply
    // onStatus is not called at all, and as Watch returns nothing, the reason has to reach the
    // client through another of the link's methods.
    void Watch(const std::function<bool(const ClockStatus&)>& onStatus) override {
        if (!reply.ok()) return;
        onStatus(status);
        for (const ClockStatus& change : changes) onStatus(change);
    }
};

// Two temporary files in place of stdout and stderr, owned by this object and closed with it; the
// system then removes them. Both live as long as the Output, so they must be read before it goes
// out of scope.
struct Output {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ~Output() {
        std::fclose(out);
        std::fclose(err);
    }
    static std::string Read(std::FILE* file) {
        // Writing left the position at the end. Going back to the start makes the whole text
        // readable, and C requires such a repositioning between writing and reading one stream.
        std::rewind(file);
        std::string text;
        // The character is held in an int so that EOF stays distinct from every byte value.
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        return text;
    }
};

// Leaves minutes, on, dialog and json at their defaults; a test sets the ones it needs afterwards.
ControlCommand Command(ControlVerb verb, std::int64_t number = 0) {
    ControlCommand command;
    command.verb = verb;
    command.number = number;
    return command;
}

// Five timers and ten alarms, the numbers the command line accepts, all off. The vectors are given
// their size here because the tests index into them directly.
ClockStatus IdleStatus() {
    ClockStatus status;
    status.timers.resize(5);
    status.alarms.resize(10);
    return status;
}

}  // namespace

TEST(ControlClient, ExitStatusFollowsTheAnswer) {
    struct Case {
        ControlRefusal refusal;
        int exitCode;
    };
    for (const Case c : {Case{ControlRefusal::None, 0}, Case{ControlRefusal::NotRunning, 1},
                         Case{ControlRefusal::InvalidArgs, 2}, Case{ControlRefusal::Failed, 1}}) {
        // Watch is not among these verbs: it ends with 1 even after a clock that answered, as the
        // tests further down show, so the table's 0 for None would not hold for it.
        for (ControlVerb verb : {ControlVerb::StartTimer, ControlVerb::StopTimer, ControlVerb::SwitchAlarm,
                                 ControlVerb::ShowDialog, ControlVerb::Status}) {
            // A new link and new files for each pair, so that one command's text cannot turn up in
            // the next one's check.
            FakeLink link;
            link.status = IdleStatus();
            link.reply = {c.refusal, c.refusal == ControlRefusal::None ? "" : "the reason"};
            Output o;
            // Number 3 is within range for timers and alarms alike, so the refusal under test is
            // the link's.
            EXPECT_EQ(RunControlCommand(Command(verb, 3), link, o.out, o.err), c.exitCode);
            const std::string err = Output::Read(o.err);
            if (c.refusal == ControlRefusal::None)
                EXPECT_EQ(err, "");
            else
                EXPECT_EQ(err, "zentil: the reason\n");  // one line
        }
    }
}

// One link serves all three commands, which works because each request replaces the text in
// called.
TEST(ControlClient, EachCommandReachesTheLinkWithItsValues) {
    FakeLink link;
    Output o;
    ControlCommand start = Command(ControlVerb::StartTimer, 2);
    start.minutes = 7;
    RunControlCommand(start, link, o.out, o.err);
    EXPECT_EQ(link.called, "start 2 7");
    ControlCommand alarm = Command(ControlVerb::SwitchAlarm, 9);
    alarm.on = true;
    RunControlCommand(alarm, link, o.out, o.err);
    EXPECT_EQ(link.called, "alarm 9 on");
    ControlCommand show = Command(ControlVerb::ShowDialog);
    show.dialog = "signal";
    RunControlCommand(show, link, o.out, o.err);
    EXPECT_EQ(link.called, "show signal");
}

TEST(ControlClient, StatusPrintsLinesOrOneJsonLine) {
    FakeLink link;
    link.status = IdleStatus();
    // Separate files for the two runs, as each check is on the complete output.
    Output lines, json;
    ControlCommand command = Command(ControlVerb::Status);
    EXPECT_EQ(RunControlCommand(command, link, lines.out, lines.err), 0);
    EXPECT_EQ(Output::Read(lines.out), "No timer is running and no alarm is set.\n");
    command.json = true;
    EXPECT_EQ(RunControlCommand(command, link, json.out, json.err), 0);
    const std::string text = Output::Read(json.out);
    EXPECT_EQ(text.front(), '{');
    // The first newline being the last character proves that there is exactly one line and that it
    // is ended.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
}

// Four readings arrive: idle, idle again, running, idle. The second repeats the first and prints
// nothing, which leaves three lines; the fourth is the "stopped" line printed once Watch returns.
TEST(ControlClient, WatchPrintsALineAtEachChangeNoneForARepeatAndEndsWithOne) {
    FakeLink link;
    link.status = IdleStatus();
    ClockStatus running = IdleStatus();
    running.timers[1].running = true;
    // Status times are real clock times here, so the end is set an hour ahead to keep the
    // countdown going throughout the test.
    running.timers[1].end = std::time(nullptr) + 3600;
    link.changes = {link.status, running, IdleStatus()};  // an announcement that changes nothing prints nothing
    Output o;
    EXPECT_EQ(RunControlCommand(Command(ControlVerb::Watch), link, o.out, o.err), 1);  // the clock went away
    const std::string out = Output::Read(o.out);
    std::vector<std::string> lines;
    // Cuts the output at each newline. Text after the last newline would not be collected, so an
    // unfinished line shows up as a wrong count.
    for (std::size_t at = 0, next; (next = out.find('\n', at)) != std::string::npos; at = next + 1)
        lines.push_back(out.substr(at, next - at));
    ASSERT_EQ(lines.size(), 4u) << out;
    EXPECT_EQ(lines[0].rfind("{\"text\":\"\",", 0), 0u);
    EXPECT_NE(lines[1].find("\"class\":\"timer\""), std::string::npos);
    // The idle line comes again after the running one. Repeats are therefore judged against the
    // line printed just before, not against all lines printed so far.
    EXPECT_EQ(lines[2], lines[0]);
    EXPECT_EQ(lines[3], "{\"text\":\"\",\"tooltip\":\"Zentil is not running\",\"class\":\"stopped\"}");
    EXPECT_EQ(Output::Read(o.err), "zentil: the clock has ended\n");
}

TEST(ControlClient, WatchAsksForTheNextSecondOnlyWhileACountdownShows) {
    std::vector<bool> asked;
    // The answer onStatus gives decides whether Watch calls again at the next second.
    class Recorder : public FakeLink {
    public:
        // A pointer, because a class inside a function cannot use that function's local variables.
        std::vector<bool>* asked;
        // Replaces the fake's delivery to keep the answers it throws away: an idle reading first,
        // expected to give false, then one with timer 0 ending in ten seconds, expected to give
        // true.
        void Watch(const std::function<bool(const ClockStatus&)>& onStatus) override {
            asked->push_back(onStatus(status));
            status.timers[0].running = true;
            status.timers[0].end = std::time(nullptr) + 10;
            asked->push_back(onStatus(status));
        }
    } recorder;
    recorder.status = IdleStatus();
    recorder.asked = &asked;
    Output o;
    RunControlCommand(Command(ControlVerb::Watch), recorder, o.out, o.err);
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
}

// The link's message is printed as it is behind the program's name. Standard output stays empty:
// the "stopped" line belongs to a clock that was there and went away.
TEST(ControlClient, WatchWithoutAClockSaysSoAndPrintsNoLine) {
    FakeLink link;
    link.reply = {ControlRefusal::NotRunning, "no clock is running (no session bus)"};
    Output o;
    EXPECT_EQ(RunControlCommand(Command(ControlVerb::Watch), link, o.out, o.err), 1);
    EXPECT_EQ(Output::Read(o.out), "");
    EXPECT_EQ(Output::Read(o.err), "zentil: no clock is running (no session bus)\n");
}
