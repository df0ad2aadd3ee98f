/*
 * Holds the clock's second from Drawn until Shown, which writes it beside the current
 * microseconds; Watch attaches this to a window only when a trace file was opened.
 */
#include "platform/qt/process/qt_tick_trace.h"

#include <ctime>
#include <memory>

#include "platform/platform.h"
#include "platform/qt/process/qt_trace_file.h"
#include "platform/qt/window/qt_window.h"

namespace tick_trace {
namespace {

class SecondWatch final : public QtWindow::DrawWatch {
public:
    explicit SecondWatch(std::FILE* file) : file_(file) {}
    void Drawn() override { second_ = TheClock().Time(); }
    void Shown() override {
        std::fprintf(file_, "%lld %lld\n", static_cast<long long>(second_), TraceMicroseconds());
        std::fflush(file_);
    }

private:
    std::FILE* file_;
    std::time_t second_ = 0;
};

}  // namespace

void Watch(QtWindow& window) {
    // Opened on the first call and not closed here, so SecondWatch can keep the bare pointer.
    static std::FILE* const file = OpenTraceFile("ZENTIL_TRACE_TICKS");
    if (file) window.SetDrawWatch(std::make_unique<SecondWatch>(file));
}

}  // namespace tick_trace
