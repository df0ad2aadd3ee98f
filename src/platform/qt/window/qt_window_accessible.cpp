#include "platform/qt/window/qt_window_accessible.h"

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <string>

#include "platform/qt/window/qt_window.h"

namespace {

// The window's lines as one sentence, for the name and the text alike: a
// screen reader may read either (Orca 43 the name, Orca 48 the
// text), and a line break in the text would be read as its own utterance.
// Asked anew each time, so it is never behind what is drawn.
QString Readout(QtWindow* window) {
    std::string lines;
    if (!window || !window->SendMessage(WM_GETOBJECT, 0, reinterpret_cast<LPARAM>(&lines))) return {};
    while (!lines.empty() && lines.back() == '\n') lines.pop_back();
    return QString::fromStdString(lines).replace(QLatin1Char('\n'), QLatin1String(", "));
}

// The readout: no widget of its own, a text of the window's lines.
class ReadoutAccessible final : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    explicit ReadoutAccessible(QtWindow* window) : window_(window) {}

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Readout(window_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return window_ ? QRect(window_->mapToGlobal(QPoint(0, 0)), window_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = window_ && window_->hasFocus();
        state.readOnly = true;
        state.invisible = !window_ || !window_->isVisible();
        return state;
    }

    // QAccessibleTextInterface, read only
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return Readout(window_).mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Readout(window_).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole text: a screen reader reads the text run by run.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QPointer<QtWindow> window_;
};

// Qt tells the window itself as focused, after its focus-in event; the
// readout is told so just after that, so that a screen reader reads it.
class FocusToReadout final : public QObject {
public:
    FocusToReadout(QtWindow* window, QAccessible::Id readout) : QObject(window), readout_(readout) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, this, [this] {
                QAccessibleInterface* readout = QAccessible::accessibleInterface(readout_);
                if (!readout || !readout->state().focused) return;
                QAccessibleEvent focus(readout, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAccessible::Id readout_;
};

// The clock window: a window whose one child is the readout.
class ClockWindowAccessible final : public QAccessibleWidget {
public:
    explicit ClockWindowAccessible(QtWindow* window)
        : QAccessibleWidget(window, QAccessible::Window),
          readout_(QAccessible::registerAccessibleInterface(new ReadoutAccessible(window))),
          focus_(new FocusToReadout(window, readout_)) {}
    ~ClockWindowAccessible() override {
        delete focus_.data();
        QAccessible::deleteAccessibleInterface(readout_);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int at) const override { return at == 0 ? Readout() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override { return child == Readout() ? 0 : -1; }
    QAccessibleInterface* childAt(int x, int y) const override {
        return rect().contains(x, y) ? Readout() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return widget()->hasFocus() ? Readout() : nullptr; }

private:
    QAccessibleInterface* Readout() const { return QAccessible::accessibleInterface(readout_); }

    QAccessible::Id readout_;
    QPointer<FocusToReadout> focus_;
};

QAccessibleInterface* ClockWindowAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QtWindow") || !object) return nullptr;
    return new ClockWindowAccessible(static_cast<QtWindow*>(object));
}

}  // namespace

void InstallClockWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ClockWindowAccessibleFactory);
        return true;
    }();
    (void)installed;
}
