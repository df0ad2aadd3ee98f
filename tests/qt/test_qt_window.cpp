// The clock window on Qt (offscreen): moves and sizes reported once and
// before returning, window-manager moves reported too, painting through the
// backing image, posted messages, close and destroy, the timer, the hit test
// of the sizing frame, and the desktop's loop, quit and session end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/process/qt_desktop.h"
#include "platform/qt/window/qt_window.h"
#include "qt/gui_app.h"

namespace {

struct Received {
    unsigned message;
    WPARAM wParam;
    LPARAM lParam;
    Rect rectThen;  // GetWindowRect while the message was handled
};

std::vector<Received> gReceived;
COLORREF gPaintColor = 0;
bool gPaintDraws = false;
std::function<void()> gOnTimer;

LRESULT Recorder(Window& w, unsigned m, WPARAM wp, LPARAM lp) {
    gReceived.push_back({m, wp, lp, w.GetWindowRect()});
    switch (m) {
    case WM_GETMINMAXINFO:
        reinterpret_cast<MinMaxInfo*>(lp)->ptMinTrackSize = {30, 45};
        return 0;
    case WM_PAINT:
        if (gPaintDraws) {
            auto surface = w.BeginPaint();
            surface->SelectBrush({false, gPaintColor});
            surface->SelectPen({0, gPaintColor});
            surface->Ellipse(2, 2, 6, 6);
        } else {
            w.BeginPaint();
        }
        return 0;
    case WM_DESTROY:
        TheDesktop().PostQuitMessage(0);
        return 0;
    case WM_TIMER:
        if (gOnTimer) gOnTimer();
        return 0;
    default:
        return w.DefWindowProc(m, wp, lp);
    }
}

int Count(unsigned message) {
    int n = 0;
    for (const Received& r : gReceived) n += r.message == message;
    return n;
}

void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class QtClockWindow : public testing::Test {
protected:
    void SetUp() override {
        EnsureWidgetsApp();
        gReceived.clear();
        gPaintDraws = false;
        gOnTimer = nullptr;
        desktopOwner = std::make_unique<QtDesktop>();
        InstallDesktop(&desktop());
        window = static_cast<QtWindow*>(desktop().CreateClockWindow(Recorder, true));
        Settle();
        gReceived.clear();
    }
    void TearDown() override {
        InstallDesktop(nullptr);
        desktopOwner.reset();
    }
    QtDesktop& desktop() { return *desktopOwner; }

    std::unique_ptr<QtDesktop> desktopOwner;  // after the application exists
    QtWindow* window = nullptr;
};

TEST_F(QtClockWindow, TheWindowIsTitledWithTheNameTheProgramGave) {
    const QString before = QCoreApplication::applicationName();
    desktop().SetProgramName("Clock Under Test");
    window = static_cast<QtWindow*>(desktop().CreateClockWindow(Recorder, true));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clock Under Test"));
    QCoreApplication::setApplicationName(before);
}

TEST_F(QtClockWindow, SetWindowPosReportsMoveAndSizeOnceBeforeReturning) {
    window->SetWindowPos(Band::TopMost, 120, 80, 85, 120);
    ASSERT_EQ(Count(WM_MOVE), 1);
    ASSERT_EQ(Count(WM_SIZE), 1);
    const auto move = std::find_if(gReceived.begin(), gReceived.end(), [](auto& r) { return r.message == WM_MOVE; });
    EXPECT_EQ(move->lParam, MakeLParam(120, 80));
    EXPECT_EQ(move->rectThen, (Rect{120, 80, 205, 200})) << "the window is already there when told";
    const auto size = std::find_if(gReceived.begin(), gReceived.end(), [](auto& r) { return r.message == WM_SIZE; });
    EXPECT_EQ(size->lParam, MakeLParam(85, 120));
    EXPECT_LT(move - gReceived.begin(), size - gReceived.begin());
    Settle();
    EXPECT_EQ(Count(WM_MOVE), 1) << "Qt's own events for the same geometry add nothing";
    EXPECT_EQ(Count(WM_SIZE), 1);
}

TEST_F(QtClockWindow, AMoveWithoutResizeBringsOnlyTheMove) {
    window->MoveWindow(10, 10, 85, 120);
    gReceived.clear();
    window->MoveWindow(40, 50, 85, 120);
    EXPECT_EQ(Count(WM_MOVE), 1);
    EXPECT_EQ(Count(WM_SIZE), 0);
    window->MoveWindow(40, 50, 85, 120);
    EXPECT_EQ(Count(WM_MOVE), 2) << "every placement reports its move";
}

TEST_F(QtClockWindow, AMoveByTheWindowManagerIsReported) {
    window->MoveWindow(10, 10, 85, 120);
    gReceived.clear();
    window->move(300, 200);  // as a drag by the window manager ends
    Settle();
    ASSERT_EQ(Count(WM_MOVE), 1);
    const auto move = std::find_if(gReceived.begin(), gReceived.end(), [](auto& r) { return r.message == WM_MOVE; });
    EXPECT_EQ(move->lParam, MakeLParam(300, 200));
    EXPECT_EQ(window->GetWindowRect(), (Rect{300, 200, 385, 320}));
}

TEST_F(QtClockWindow, TheProgramMayGoBelowTheMinimumTheUserCanDragTo) {
    window->MoveWindow(10, 10, 85, 120);
    // The height is the window's only one until the person first resizes it.
    EXPECT_EQ(window->minimumSize(), QSize(30, 120));
    EXPECT_EQ(window->maximumSize().height(), 120);
    window->MoveWindow(10, 10, 20, 20);
    EXPECT_EQ(window->GetWindowRect(), (Rect{10, 10, 30, 30}));
}

// A window larger than the desktop keeps its size (the placement puts its
// right or bottom edge on the work area's).
TEST_F(QtClockWindow, ASizeBeyondTheDesktopIsKept) {
    const QSize desktop = window->screen()->virtualSize();
    for (const QSize size : {QSize(desktop.width() + 176, 120), QSize(300, desktop.height() + 300),
                             desktop * 3}) {
        window->MoveWindow(-176, 0, size.width(), size.height());
        EXPECT_EQ(window->GetWindowRect(), (Rect{-176, 0, size.width() - 176, size.height()}))
            << size.width() << " x " << size.height();
        EXPECT_EQ(window->Image().size(), size * window->devicePixelRatioF());
    }
}

TEST_F(QtClockWindow, AnAbsurdSizeIsHeldFarBeyondAnyScreen) {
    // A damaged settings file: the window, its backing image and the size
    // reported all stop at 8192 pixels a side instead of taking gigabytes.
    const int side = static_cast<int>(8192 / window->devicePixelRatioF());
    window->MoveWindow(0, 0, 2000000000, 2000000000);
    EXPECT_EQ(window->GetWindowRect(), (Rect{0, 0, side, side}));
    ASSERT_GE(Count(WM_SIZE), 1);
    const LPARAM size = gReceived.back().message == WM_SIZE ? gReceived.back().lParam : 0;
    EXPECT_EQ(LoWord(size), side);
    EXPECT_EQ(HiWord(size), side);
    EXPECT_EQ(window->Image().size(), QSize(8192, 8192));
}

TEST_F(QtClockWindow, AFullPaintErasesToTheBackgroundAndDrawingOutsideItStays) {
    window->MoveWindow(0, 0, 40, 30);
    window->SetBackgroundColor(Rgb(255, 0, 0));
    window->InvalidateRect();
    Settle();
    EXPECT_GE(Count(WM_PAINT), 1);
    EXPECT_EQ(window->Image().pixelColor(20, 15), QColor(255, 0, 0));
    {
        auto dc = window->GetDC();
        dc->SelectBrush({false, Rgb(0, 0, 255)});
        dc->SelectPen({0, Rgb(0, 0, 255)});
        dc->Ellipse(10, 10, 20, 20);
    }
    const int paints = Count(WM_PAINT);
    window->repaint();  // an exposure: shown from the image, no new WM_PAINT
    Settle();
    EXPECT_EQ(Count(WM_PAINT), paints);
    EXPECT_EQ(window->Image().pixelColor(15, 15), QColor(0, 0, 255));
}

TEST_F(QtClockWindow, OffX11EveryColourIsShownAsAsked) {
    // No X screen whose visual could hold fewer bits: 8 bits a channel.
    for (COLORREF c : {0x123456u, 0x070307u, 0xffffffu}) EXPECT_EQ(window->GetNearestColor(c), c);
    EXPECT_EQ(window->GetNearestColor(0xff123456u), 0x123456u) << "bits above the colour are not part of it";
}

TEST_F(QtClockWindow, PostedMessagesArriveLaterInOrder) {
    window->PostMessage(WM_USER + 5, 1, 0);
    window->PostMessage(WM_USER + 5, 2, 0);
    EXPECT_EQ(Count(WM_USER + 5), 0);
    Settle();
    ASSERT_EQ(Count(WM_USER + 5), 2);
    EXPECT_EQ(gReceived[gReceived.size() - 2].wParam, WPARAM{1});
    EXPECT_EQ(gReceived.back().wParam, WPARAM{2});
}

TEST_F(QtClockWindow, ClosingGoesThroughWmCloseAndDestroysOnce) {
    window->close();
    EXPECT_EQ(Count(WM_CLOSE), 1);
    EXPECT_EQ(Count(WM_DESTROY), 1);
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_FALSE(window->isVisible());
    window->close();
    window->DestroyWindow();
    EXPECT_EQ(Count(WM_DESTROY), 1);
}

TEST_F(QtClockWindow, AltF4Closes) {
    window->SendMessage(WM_SYSKEYDOWN, VK_F4, 0);
    EXPECT_EQ(Count(WM_DESTROY), 1);
}

// 80 ms does not divide a second closely, so the timer ticks freely (a
// period that does is locked to the seconds: test_qt_second_ticker).
TEST_F(QtClockWindow, TheTimerDeliversItsIdentifierUntilKilled) {
    ASSERT_TRUE(window->SetTimer(1, 80));
    QElapsedTimer clock;
    clock.start();
    while (Count(WM_TIMER) < 3 && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_GE(Count(WM_TIMER), 3);
    EXPECT_EQ(gReceived.back().wParam, WPARAM{1});
    window->KillTimer(1);
    gReceived.clear();
    clock.restart();
    while (clock.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(Count(WM_TIMER), 0);
}

TEST_F(QtClockWindow, TheTimerFiresInsideALoopThatItsOwnMessageOpened) {
    // Like a tick that opens a message box: the first timer message runs a
    // nested loop for 500 ms, and the timer must keep coming inside it.
    int depth = 0, nested = 0;
    gOnTimer = [&] {
        if (depth > 0) {
            ++nested;
            return;
        }
        ++depth;
        QElapsedTimer open;
        open.start();
        while (open.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        --depth;
    };
    ASSERT_TRUE(window->SetTimer(1, 80));
    QElapsedTimer clock;
    clock.start();
    while (Count(WM_TIMER) < 1 && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window->KillTimer(1);
    EXPECT_GE(nested, 5);
    // Not piled up either: about one per period.
    EXPECT_LE(nested, 500 / 80 + 2);
}

TEST_F(QtClockWindow, ATimerLockedToTheSecondsCanBeKilledByItsOwnMessage) {
    // As when the clock is closed from a box that a tick opened: the timer
    // goes while its own tick is still running. Its ticker must outlive that
    // tick, a loop the tick runs afterwards included, and go once it returned.
    int ticks = 0;
    bool insideTheTick = false, destroyedInsideTheTick = false;
    gOnTimer = [&] {
        ++ticks;
        insideTheTick = true;
        window->KillTimer(1);
        QEventLoop box;
        QTimer::singleShot(400, &box, &QEventLoop::quit);
        box.exec();
        insideTheTick = false;
    };
    ASSERT_TRUE(window->SetTimer(1, 165));
    const auto tickers = window->findChildren<SecondTicker*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(tickers.size(), 1);
    const QPointer<SecondTicker> ticker = tickers.front();
    QObject::connect(ticker, &QObject::destroyed, [&] { destroyedInsideTheTick = insideTheTick; });
    QTimer::singleShot(2800, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();  // the program's loop: the tick comes within a second
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(destroyedInsideTheTick);
    EXPECT_TRUE(ticker.isNull());
}

TEST_F(QtClockWindow, ATicksDrawingIsShownBeforeItsTickEnds) {
    // One repaint at the end of the tick, and nothing posted for a later pass
    // of the event loop, which would wake the idle clock twice a second.
    struct UpdateCounter final : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            seen += event->type() == QEvent::UpdateRequest;
            return false;
        }
    } updates;
    bool ticked = false;
    int seenBefore = -1;
    gOnTimer = [&] {
        if (ticked) return;
        ticked = true;
        seenBefore = updates.seen;
        std::unique_ptr<Surface> surface = window->GetDC();
        surface->SelectBrush({false, 0x0000ff});
        surface->Ellipse(2, 2, 12, 12);
        // Nothing is shown while the tick still draws.
        EXPECT_EQ(updates.seen, seenBefore);
    };
    window->installEventFilter(&updates);
    ASSERT_TRUE(window->SetTimer(1, 165));
    QElapsedTimer clock;
    clock.start();
    while (!ticked && clock.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window->KillTimer(1);
    ASSERT_TRUE(ticked);
    EXPECT_EQ(updates.seen, seenBefore + 1);
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    EXPECT_EQ(updates.seen, seenBefore + 1);
}

TEST_F(QtClockWindow, TheSizingFrameAnswersTheHitTestAtTheEdges) {
    window->MoveWindow(100, 100, 85, 120);
    const auto hit = [&](int x, int y) { return window->DefWindowProc(WM_NCHITTEST, 0, MakeLParam(100 + x, 100 + y)); };
    EXPECT_EQ(hit(40, 60), HTCLIENT);
    EXPECT_EQ(hit(0, 60), HTLEFT);
    EXPECT_EQ(hit(84, 60), HTRIGHT);
    EXPECT_EQ(hit(40, 0), HTTOP);
    EXPECT_EQ(hit(40, 119), HTBOTTOM);
    EXPECT_EQ(hit(0, 0), HTTOPLEFT);
    EXPECT_EQ(hit(84, 119), HTBOTTOMRIGHT);
    window->SetSizingFrame(false);
    EXPECT_EQ(hit(0, 0), HTCLIENT);
}

TEST_F(QtClockWindow, APointerWhereTheWindowWasIsNotOverIt) {
    window->MoveWindow(900, 10, 85, 120);
    window->MoveWindow(39, 10, 85, 120);  // escaped; the window manager may not have moved it yet
    const auto hit = [&](int x, int y) { return window->DefWindowProc(WM_NCHITTEST, 0, MakeLParam(x, y)); };
    for (bool frame : {true, false}) {
        window->SetSizingFrame(frame);
        EXPECT_EQ(hit(941, 71), HTNOWHERE) << "the old place, frame " << frame;
        EXPECT_EQ(hit(38, 70), HTNOWHERE) << "just left of the new place, frame " << frame;
        EXPECT_EQ(hit(80, 70), HTCLIENT) << "the new place, frame " << frame;
    }
}

TEST_F(QtClockWindow, TheBandFollowsSetWindowPos) {
    window->SetWindowPos(Band::NotTopMost, 0, 0, 85, 120);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    window->SetWindowPos(Band::TopMost, 0, 0, 85, 120);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(QtClockWindow, QuitFromInsideANestedLoopEndsTheMessageLoopWithItsCode) {
    bool nestedEnded = false;
    QTimer::singleShot(0, [&] {
        QEventLoop nested;  // as a message box runs one
        QTimer::singleShot(20, [&] { window->DestroyWindow(); });
        nested.exec();
        nestedEnded = true;
    });
    EXPECT_EQ(desktop().RunMessageLoop(), 0);
    EXPECT_TRUE(nestedEnded);
    EXPECT_EQ(Count(WM_DESTROY), 1);
}

TEST_F(QtClockWindow, EachWayTheSessionEndsAsksTheWindowToEndIt) {
    // The session manager's own manager object is the application's child.
    QSessionManager* manager = qApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    const struct {
        const char* what;
        std::function<void()> end;
    } ways[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGHUP", [] { std::raise(SIGHUP); }},
        {"SIGINT", [] { std::raise(SIGINT); }},
        {"the session manager's request to save", [manager] { emit qApp->commitDataRequest(*manager); }},
    };
    for (const auto& way : ways) {
        gReceived.clear();
        way.end();
        Settle();
        EXPECT_EQ(Count(WM_QUERYENDSESSION), 1) << way.what;
        EXPECT_EQ(Count(WM_CLOSE), 0) << way.what << ": this procedure leaves the answer to the default";
    }
}

}  // namespace
