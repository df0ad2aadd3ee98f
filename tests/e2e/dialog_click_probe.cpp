// Every dialog template built by the Qt dialog host, each on the screen in
// turn, and a real click (xdotool, through the X server and the window
// manager) at the centre of each of its controls that a person can work:
// the control must act. A push button, radio button or check box tells its
// procedure of the click, an edit box or list box takes the focus, a scroll
// bar or up-down control steps. One line per control on standard output,
// "ok" or "FAIL"; the exit code is the number of failures.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QWindow>
#include <functional>
#include <iostream>
#include <vector>

#include "platform/dialog/dialog_navigation.h"
#include "platform/qt/dialog/qt_dialog.h"
#include "res/dialog_templates.h"

namespace {

struct Heard {
    unsigned message;
    int id, code;
};
std::vector<Heard> gHeard;

LRESULT Listen(Dialog&, unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return 1;
    case WM_COMMAND: gHeard.push_back({message, LoWord(static_cast<LPARAM>(wParam)), HiWord(static_cast<LPARAM>(wParam))}); return 1;
    case WM_HSCROLL:
    case WM_VSCROLL: gHeard.push_back({message, static_cast<int>(lParam), 0}); return 0;
    default: return 0;
    }
}

bool Heard(unsigned message, int id, int code = 0) {
    for (const auto& h : gHeard) {
        if (h.message == message && h.id == id && h.code == code) return true;
    }
    return false;
}

// Runs the event loop until done() holds, up to two seconds.
bool Within2s(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
    }
    return false;
}

void ClickAt(QPoint at) {
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                  QString::number(at.x()), QString::number(at.y()),
                                                  QStringLiteral("click"), QStringLiteral("1")});
}

// Whether the control at index acted on the click, as its kind does.
bool Acted(const QtDialog& dialog, const ControlTemplate& control, int index) {
    QWidget* widget = dialog.Control(index);
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::RadioPushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: return Heard(WM_COMMAND, control.id, BN_CLICKED);
    case ControlKind::Edit:
    case ControlKind::ListBox: return QApplication::focusWidget() == widget;
    case ControlKind::HScrollBar: return Heard(WM_HSCROLL, control.id);
    case ControlKind::UpDown: return Heard(WM_VSCROLL, control.id);
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::Indicator: return true;
    }
    return false;
}

int ClickEveryControl(const DialogTemplate& t) {
    QtDialog dialog(t, nullptr, Listen);
    dialog.SendMessage(WM_INITDIALOG, 0, 0);
    // The up-down controls step from the middle of a range, and so always change their field.
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        if (t.controls[i].kind != ControlKind::UpDown) continue;
        dialog.SetUpDownRange(t.controls[i].id, 0, 100);
        dialog.SetUpDownPos(t.controls[i].id, 50);
    }
    dialog.move(40, 40);
    dialog.show();
    dialog.activateWindow();
    if (!Within2s([&] { return dialog.windowHandle()->isExposed() && dialog.isActiveWindow(); })) {
        std::cout << "FAIL " << t.caption << ": not on the screen with the keyboard" << std::endl;
        return 1;
    }
    Within2s([] { return false; });  // the window manager's placement settles
    int failures = 0;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& control = t.controls[i];
        if (!CanTakeFocus(control.kind)) continue;  // statics take no click
        QWidget* widget = dialog.Control(static_cast<int>(i));
        gHeard.clear();
        // Away from the control first, so that a focus it had already proves nothing.
        if (QApplication::focusWidget() == widget) dialog.setFocus();
        ClickAt(widget->mapToGlobal(widget->rect().center()));
        const bool acted = Within2s([&] { return Acted(dialog, control, static_cast<int>(i)); });
        std::cout << (acted ? "ok " : "FAIL ") << t.caption << " " << control.id << " \"" << control.caption << "\""
                  << std::endl;
        if (!acted) ++failures;
    }
    dialog.hide();
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = 0;
    for (const DialogTemplate* t : AllDialogTemplates()) failures += ClickEveryControl(*t);
    return failures;
}
