#include "platform/qt/window/qt_window.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/qt/window/qt_region_copy.h"
#include "platform/qt/window/qt_surface.h"
#include "platform/qt/window/x11_visual.h"
#include "platform/qt/window/x11_window_state.h"

namespace {

// A message queued by PostMessage, delivered when the event loop reaches it.
class PostedMessage final : public QEvent {
public:
    static QEvent::Type Kind() {
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }
    PostedMessage(unsigned m, WPARAM w, LPARAM l) : QEvent(Kind()), message(m), wParam(w), lParam(l) {}
    unsigned message;
    WPARAM wParam;
    LPARAM lParam;
};

// How far in from the window's edge the sizing frame reaches.
constexpr int kFrameWidth = 4;

// The largest side of a window in device pixels: above any screen made (8K
// is 7680 wide) and several times an ordinary desktop, yet a backing image
// of at most 256 MiB.
constexpr int kLargestSidePixels = 8192;

WPARAM KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    WPARAM flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

LPARAM PointParam(QPoint p) { return MakeLParam(p.x(), p.y()); }

Qt::CursorShape CursorOf(LRESULT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM: return Qt::SizeVerCursor;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return Qt::SizeFDiagCursor;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

// The frame edge under a client point of a window of the given size.
LRESULT FrameHit(QPoint p, QSize size) {
    const bool left = p.x() < kFrameWidth, right = p.x() >= size.width() - kFrameWidth;
    const bool top = p.y() < kFrameWidth, bottom = p.y() >= size.height() - kFrameWidth;
    if (top && left) return HTTOPLEFT;
    if (top && right) return HTTOPRIGHT;
    if (bottom && left) return HTBOTTOMLEFT;
    if (bottom && right) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
    return HTCLIENT;
}

Qt::WindowFlags FlagsFor(Band band) {
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (band == Band::TopMost) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

}  // namespace

QtWindow::QtWindow(WndProc proc) : proc_(proc), image_(1, 1, QImage::Format_RGB32), gesture_(*this, [this] { LetGoOfSize(); }) {
    overrideWindowFlags(FlagsFor(band_));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The backing image is the window's whole content; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    image_.fill(background_);
}

QtWindow::~QtWindow() = default;

LRESULT QtWindow::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    return proc_(*this, message, wParam, lParam);
}

void QtWindow::PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    QCoreApplication::postEvent(this, new PostedMessage(message, wParam, lParam));
}

LRESULT QtWindow::DefWindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_NCHITTEST: {
        // Against the place the program last gave the window, not the X
        // server's: pointer motion queued before a move that the window
        // manager has not carried out yet is about a place the window has
        // left, and must not make an escaped window jump back.
        const QPoint at = QPoint(SignedLoWord(lParam), SignedHiWord(lParam)) - geometry().topLeft();
        if (!rect().contains(at)) return HTNOWHERE;
        if (!resizable_) return HTCLIENT;
        return FrameHit(at, size());
    }
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4) SendMessage(WM_CLOSE, 0, 0);
        return 0;
    default:
        return 0;
    }
}

bool QtWindow::event(QEvent* event) {
    if (event->type() == PostedMessage::Kind()) {
        const auto* posted = static_cast<PostedMessage*>(event);
        if (!destroyed_) SendMessage(posted->message, posted->wParam, posted->lParam);
        return true;
    }
    if (event->type() == QEvent::UpdateRequest && unshownDrawing_) {
        const bool done = QWidget::event(event);  // paints and hands the pixels over
        unshownDrawing_ = false;
        drawWatch_->Shown();
        return done;
    }
    return QWidget::event(event);
}

QSize QtWindow::AskTrackSizes(QSize wanted) {
    // A window larger than the screen keeps its size; only a size that no
    // screen comes near is held, unless the procedure says otherwise: a
    // damaged settings file can ask for any size, and a window of that size
    // would take its backing store's gigabytes.
    const int side = std::max(1, static_cast<int>(kLargestSidePixels / devicePixelRatioF()));
    MinMaxInfo info{};
    info.ptMaxTrackSize = {side, side};
    SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    const QSize largest(std::max(info.ptMaxTrackSize.x, 1), std::max(info.ptMaxTrackSize.y, 1));
    wanted = wanted.boundedTo(largest);
    // The smallest size the user can drag to; the program itself may go below it.
    setMinimumSize(std::min(info.ptMinTrackSize.x, wanted.width()),
                   sizeHeld_ ? wanted.height() : std::min(info.ptMinTrackSize.y, wanted.height()));
    setMaximumSize(largest.width(), sizeHeld_ ? wanted.height() : largest.height());
    return wanted;
}

void QtWindow::Place(int x, int y, int cx, int cy) {
    // New track sizes may resize the window on the way.
    ++placing_;
    const QSize wanted = AskTrackSizes(QSize(std::max(cx, 0), std::max(cy, 0)));
    ownSize_ = wanted;
    // The same rectangle again (the clamp after a size change) asks nothing of
    // the window manager: a request during its own move or resize would fight it.
    if (geometry() != QRect(QPoint(x, y), wanted)) setGeometry(x, y, wanted.width(), wanted.height());
    --placing_;
    ReportMove();
    if (size() != reportedSize_) ReportSize();
}

void QtWindow::ReportMove() {
    reportedPos_ = pos();
    SendMessage(WM_MOVE, 0, PointParam(reportedPos_));
}

void QtWindow::ReportSize(WPARAM kind) {
    reportedSize_ = size();
    FitImage();
    // The whole window is redrawn after every change of size.
    InvalidateRect();
    SendMessage(WM_SIZE, kind, MakeLParam(reportedSize_.width(), reportedSize_.height()));
}

void QtWindow::LetGoOfSize() {
    if (!sizeHeld_) return;
    sizeHeld_ = false;
    AskTrackSizes(size());
}

void QtWindow::FitImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted(std::max(1, qRound(width() * ratio)), std::max(1, qRound(height() * ratio)));
    if (image_.size() == wanted) return;
    // A new size, or a screen of another pixel ratio: the picture is drawn anew.
    image_ = QImage(wanted, QImage::Format_RGB32);
    image_.fill(background_);
    InvalidateRect();
}

void QtWindow::SetWindowPos(Band band, int x, int y, int cx, int cy) {
    ApplyBand(band);
    Place(x, y, cx, cy);
}

void QtWindow::MoveWindow(int x, int y, int cx, int cy) { Place(x, y, cx, cy); }

void QtWindow::ApplyBand(Band band) {
    if (band == band_) return;
    band_ = band;
    // Changing the flags through the native window keeps the same X window;
    // setWindowFlags would recreate it and lose its other properties.
    overrideWindowFlags(FlagsFor(band));
    if (QWindow* native = windowHandle()) native->setFlags(FlagsFor(band));
}

Rect QtWindow::GetWindowRect() const {
    const QRect g = geometry();
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

bool QtWindow::KnowsPosition() const {
    // A Wayland client is never told where its windows are (Qt says 0,0).
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Point QtWindow::ClientToScreen(Point client) const {
    const QPoint p = mapToGlobal(QPoint(client.x, client.y));
    return {p.x(), p.y()};
}

void QtWindow::SetSizingFrame(bool resizable) { resizable_ = resizable; }

void QtWindow::SetEllipticRegion(int cx, int cy) {
    setMask(QRegion(0, 0, cx, cy, QRegion::Ellipse));
    // A mask set on a shown window reaches the display server only with the next paint.
    update();
}

void QtWindow::ClearRegion() {
    clearMask();
    update();
}

void QtWindow::SetTaskbarButton(bool shown) {
    taskbarButton_ = shown;
    // A window not made yet gets the state when it is shown: made now, it
    // would be made at Qt's default place, and some window managers place a
    // window where it was made, whatever it asks for later.
    if (testAttribute(Qt::WA_WState_Created)) SetSkipTaskbar(*this, !shown);
}

void QtWindow::SetBackgroundColor(COLORREF color) {
    background_ = QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

COLORREF QtWindow::GetNearestColor(COLORREF color) const {
    return NearestColorOn(X11ScreenMasks().value_or(ChannelMasks{}), color);
}

void QtWindow::InvalidateRect() {
    invalid_ = true;
    update();
}

void QtWindow::ShowNoActivate() {
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
}

void QtWindow::UpdateWindow() {
    if (invalid_ && isVisible()) repaint();
}

void QtWindow::SetForegroundWindow() {
    raise();
    activateWindow();
}

void QtWindow::DestroyWindow() {
    if (destroyed_) return;
    destroyed_ = true;
    hide();
    SendMessage(WM_DESTROY, 0, 0);
    for (auto& [id, timer] : timers_) timer.Stop();
}

std::unique_ptr<Surface> QtWindow::BeginPaint() {
    FitImage();
    image_.fill(background_);
    return std::make_unique<QtSurface>(image_, devicePixelRatioF(), invertedLines_);
}

std::unique_ptr<Surface> QtWindow::GetDC() {
    // What the caller draws is shown with the next paint of the widget, which
    // repaints only the areas drawn on.
    return std::make_unique<QtSurface>(image_, devicePixelRatioF(), invertedLines_, [this](const QRect& imagePixels) {
        const qreal ratio = devicePixelRatioF();
        const QRect area = QRectF(imagePixels.x() / ratio, imagePixels.y() / ratio, imagePixels.width() / ratio,
                                  imagePixels.height() / ratio)
                               .toAlignedRect();
        if (ticking_ > 0)
            undrawn_ += area;
        else
            update(area);
        if (drawWatch_) {
            drawWatch_->Drawn();
            unshownDrawing_ = true;
        }
    });
}

bool QtWindow::SetTimer(int id, int periodMs) {
    WindowTimer& timer = timers_[id];
    timer.Stop();
    timer.periodMs = periodMs;
    const TickPhase phase = LockedPhaseFor(periodMs);
    if (phase.ticksPerSecond == 0) {
        timer.free.start(periodMs, Qt::PreciseTimer, this);
        return timer.free.isActive();
    }
    timer.locked =
        std::make_unique<SecondTicker>(phase, [this, id] { Tick(id); }, SecondTicker::SystemWallClockUs, this);
    return timer.locked->IsActive();
}

void QtWindow::Tick(int id) {
    ++ticking_;
    SendMessage(WM_TIMER, static_cast<WPARAM>(id), 0);
    --ticking_;
    // Also at the end of a tick nested in a box that another tick opened:
    // the box's loop shows the seconds as they come.
    if (!undrawn_.isEmpty()) repaint(std::exchange(undrawn_, {}));
}

void QtWindow::WindowTimer::Stop() {
    free.stop();
    // The timer may be killed from inside its own tick (the clock closed from
    // a box the tick opened): the ticker goes once that tick has returned.
    if (locked) {
        locked->Stop();
        locked.release()->deleteLater();
    }
}

void QtWindow::KillTimer(int id) {
    const auto it = timers_.find(id);
    if (it != timers_.end()) it->second.Stop();
}

void QtWindow::setVisible(bool visible) {
    // Before the map, on the native window made now with the geometry placed
    // so far, so the window manager reads the state as it maps the window;
    // and after, because Qt makes a new native window on the way after a
    // band change of a window that has one.
    if (visible) SetSkipTaskbar(*this, !taskbarButton_);
    QWidget::setVisible(visible);
    if (visible) SetSkipTaskbar(*this, !taskbarButton_);
}

void QtWindow::paintEvent(QPaintEvent* event) {
    FitImage();
    if (invalid_ && !destroyed_) {
        invalid_ = false;
        SendMessage(WM_PAINT, 0, 0);
    }
    undrawn_ -= event->region();
    // Between the repaint's begin and end the backing store's device is the
    // image Qt shows: the picture goes straight in when the formats match.
    QBackingStore* store = backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (device && device->devType() == QInternal::Image &&
        CopyRegion(image_, *static_cast<QImage*>(device), event->region(), devicePixelRatioF()))
        return;
    QPainter painter(this);
    painter.drawImage(rect(), image_);
}

void QtWindow::ReportOutsideChange() {
    // SetWindowPos and MoveWindow report their own changes; these came from
    // the window manager (a drag, a placement of its own). A minimised window
    // reports nothing, so the settings keep the restored window's rectangle;
    // what changed meanwhile is reported once it is restored. Nor does a
    // window in a size that the window manager imposes (tiled, maximised)
    // report its place, and its size goes out as the window manager's own.
    if (placing_ != 0 || destroyed_ || isMinimized()) return;
    if (gesture_.ResizeAsked()) ownSize_ = size();
    const bool imposed = size() != ownSize_;
    if (!imposed && pos() != reportedPos_) ReportMove();
    if (size() == reportedSize_) return;
    if (imposed) {
        ReportSize(SIZE_MAXIMIZED);
        return;
    }
    ReportSize();
    AskTrackSizes(size());
}

void QtWindow::moveEvent(QMoveEvent*) { ReportOutsideChange(); }

void QtWindow::resizeEvent(QResizeEvent*) { ReportOutsideChange(); }

void QtWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) ReportOutsideChange();
}

void QtWindow::closeEvent(QCloseEvent* event) {
    // The program decides: WM_CLOSE's default handling destroys the window.
    event->ignore();
    if (!destroyed_) SendMessage(WM_CLOSE, 0, 0);
}

namespace {
// The buttons of the mouse event whose hit test runs now.
std::optional<Qt::MouseButtons> gHitTestButtons;
}  // namespace

std::optional<Qt::MouseButtons> QtWindow::ButtonsOfHitTest() { return gHitTestButtons; }

LRESULT QtWindow::HitTest(QPoint global, Qt::MouseButtons buttons) {
    const std::optional<Qt::MouseButtons> outer = std::exchange(gHitTestButtons, buttons);
    const LRESULT hit = SendMessage(WM_NCHITTEST, 0, PointParam(global));
    gHitTestButtons = outer;
    return hit;
}

void QtWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    const LRESULT hit = HitTest(global, event->buttons());
    const WPARAM flags = KeyFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton) {
        if (!gesture_.Press(hit, global) && hit == HTCLIENT)
            SendMessage(WM_LBUTTONDOWN, flags, PointParam(event->position().toPoint()));
    } else if (event->button() == Qt::RightButton && hit == HTCLIENT) {
        SendMessage(WM_RBUTTONDOWN, flags, PointParam(event->position().toPoint()));
    }
}

void QtWindow::mouseReleaseEvent(QMouseEvent* event) {
    const WPARAM flags = KeyFlags(event->buttons(), event->modifiers());
    const LPARAM at = PointParam(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        if (!gesture_.Release()) SendMessage(WM_LBUTTONUP, flags, at);
    } else if (event->button() == Qt::RightButton) {
        SendMessage(WM_RBUTTONUP, flags, at);
    }
}

void QtWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (gesture_.Move(global, event->buttons())) return;
    const LRESULT hit = HitTest(global, event->buttons());
    setCursor(CursorOf(hit));
    if (hit == HTCLIENT)
        SendMessage(WM_MOUSEMOVE, KeyFlags(event->buttons(), event->modifiers()),
                    PointParam(event->position().toPoint()));
}

void QtWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10) {
        SendMessage(WM_SYSKEYDOWN, VK_F10, 0);
    } else if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        SendMessage(WM_SYSKEYDOWN, VK_F4, 0);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void QtWindow::timerEvent(QTimerEvent* event) {
    for (auto& [id, timer] : timers_) {
        if (timer.free.timerId() == event->timerId()) {
            // Qt never delivers a timer again while its own event is still
            // being handled, and a tick may wait in a message box's loop in
            // which further ticks must run. Started anew, it is another timer
            // of the same period, free to fire inside that loop.
            timer.free.start(timer.periodMs, Qt::PreciseTimer, this);
            SendMessage(WM_TIMER, static_cast<WPARAM>(id), 0);
            return;
        }
    }
    QWidget::timerEvent(event);
}
