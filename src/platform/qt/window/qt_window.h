// The clock window on Qt: a frameless widget whose events become the
// program's messages. It owns the backing image that every surface draws on
// and shows that image when Qt paints, so drawing outside a paint reaches the
// screen as well.
#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <map>
#include <optional>
#include <memory>
#include <utility>

#include "platform/qt/timer/qt_second_ticker.h"
#include "platform/qt/window/qt_inverted_line.h"
#include "platform/qt/window/qt_pointer_gesture.h"
#include "platform/window.h"

class QtWindow final : public QWidget, public Window {
    Q_OBJECT

public:
    explicit QtWindow(WndProc proc);
    ~QtWindow() override;

    LRESULT SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;

    void SetWindowPos(Band band, int x, int y, int cx, int cy) override;
    void MoveWindow(int x, int y, int cx, int cy) override;
    Rect GetWindowRect() const override;
    bool KnowsPosition() const override;
    Point ClientToScreen(Point client) const override;

    void SetSizingFrame(bool resizable) override;
    void SetEllipticRegion(int cx, int cy) override;
    void ClearRegion() override;
    void SetTaskbarButton(bool shown) override;

    void SetBackgroundColor(COLORREF color) override;
    COLORREF GetNearestColor(COLORREF color) const override;

    void InvalidateRect() override;
    void ShowNoActivate() override;
    void UpdateWindow() override;
    void SetForegroundWindow() override;
    void DestroyWindow() override;

    std::unique_ptr<Surface> BeginPaint() override;
    std::unique_ptr<Surface> GetDC() override;

    bool SetTimer(int id, int periodMs) override;
    void KillTimer(int id) override;

    void setVisible(bool visible) override;

    // The buttons of the mouse event whose hit test runs now, if one does.
    // Qt's own state keeps a button down after a release that went to the
    // window manager's move, until the next press.
    static std::optional<Qt::MouseButtons> ButtonsOfHitTest();

    // Told of drawing outside a paint (a tick's), and then once the repaint
    // that shows it has handed it to the display server.
    class DrawWatch {
    public:
        virtual ~DrawWatch() = default;
        virtual void Drawn() = 0;
        virtual void Shown() = 0;
    };
    void SetDrawWatch(std::unique_ptr<DrawWatch> watch) { drawWatch_ = std::move(watch); }

    bool IsDestroyed() const { return destroyed_; }
    const QImage& Image() const { return image_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void Place(int x, int y, int cx, int cy);
    void ReportMove();
    void ReportSize(WPARAM kind = SIZE_RESTORED);
    void ReportOutsideChange();
    // The person's first resize through the frame: the window manager may
    // size the window as it likes from now on, within the track sizes.
    void LetGoOfSize();
    // The backing image at the client size × the current device-pixel ratio.
    void FitImage();
    // Asks WM_GETMINMAXINFO for the sizes the user can drag to; returns the
    // wanted size held to the largest.
    QSize AskTrackSizes(QSize wanted);
    void ApplyBand(Band band);
    // The hit-test result at a screen point, as the procedure answers it
    // for a mouse event with these buttons down.
    LRESULT HitTest(QPoint global, Qt::MouseButtons buttons);
    // Sends a locked timer's tick and shows what it drew.
    void Tick(int id);

    WndProc proc_;
    QImage image_;  // client size × device-pixel ratio
    InvertedLines invertedLines_;  // the second hand's, for every surface on image_
    QColor background_{Qt::white};
    Band band_ = Band::TopMost;
    bool invalid_ = true;
    bool destroyed_ = false;
    bool resizable_ = true;
    bool taskbarButton_ = true;
    int placing_ = 0;  // inside SetWindowPos / MoveWindow
    QPoint reportedPos_;
    QSize reportedSize_;
    // The size that the program or the person's drag of the frame gave the
    // window last; any other is the window manager's own (tiled, maximised).
    QSize ownSize_;
    // Until the person first resizes the window through its frame, it asks
    // for one size only (its smallest and largest the same): a tiling
    // window manager then floats it at that size instead of tiling it.
    bool sizeHeld_ = true;
    PointerGesture gesture_;
    // A period that divides a second closely ticks on a schedule locked to
    // the wall clock's seconds (SecondTicker); any other period freely.
    struct WindowTimer {
        int periodMs = 0;
        QBasicTimer free;
        std::unique_ptr<SecondTicker> locked;
        void Stop();
    };
    std::map<int, WindowTimer> timers_;
    std::unique_ptr<DrawWatch> drawWatch_;
    bool unshownDrawing_ = false;  // drawn outside a paint, not handed over yet
    // What ticks drew that is not on the screen yet. A tick shows it with one
    // repaint as it ends, rather than posting an update: that would wake the
    // event loop a second time for every second.
    int ticking_ = 0;
    QRegion undrawn_;
};
