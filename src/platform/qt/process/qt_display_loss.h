// When the X server goes away, Qt's X11 platform ends the process at once
// with exit(1), from inside its event handling, and nothing would be saved.
// Qt says so in a warning just before; this catches that moment (any Qt
// message on the GUI thread while the X connection has broken), lets the
// program end its session as a log-out does, and ends the process with the
// exit code the program chose.
#pragma once

#include <QtGlobal>
#include <functional>

class QtDisplayLoss final {
public:
    // endSession runs once, on the GUI thread, and returns the exit code.
    // One object per process, made once the application object exists.
    explicit QtDisplayLoss(std::function<int()> endSession);
    ~QtDisplayLoss();
    QtDisplayLoss(const QtDisplayLoss&) = delete;
    QtDisplayLoss& operator=(const QtDisplayLoss&) = delete;

private:
    static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::function<int()> endSession_;
    QtMessageHandler previous_ = nullptr;
};
