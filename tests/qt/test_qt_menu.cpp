// The context menu on Qt (offscreen): only the left button chooses an item;
// a click of another button on an item leaves the menu open and sends no
// command.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <vector>

#include "gui_app.h"
#include "platform/qt/dialog/qt_modal.h"
#include "platform/qt/window/qt_window.h"

namespace {

std::vector<WPARAM> gCommands;

LRESULT Recorder(Window& w, unsigned m, WPARAM wp, LPARAM lp) {
    if (m == WM_COMMAND) gCommands.push_back(wp);
    return w.DefWindowProc(m, wp, lp);
}

const Menu kMenu = {{"&First", 101}, {nullptr, 0}, {"&Second", 102}, {"T&hird", 103}};

QAction* ItemOf(QMenu& popup, int id) {
    for (QAction* action : popup.actions())
        if (!action->isSeparator() && action->data().toInt() == id) return action;
    return nullptr;
}

// The pointer moved from the menu's corner to the middle of the item's row,
// then a press and a release of BUTTON there. A real click comes after such
// motions, and Qt's menu (6.8) closes on a press that comes before the
// pointer has moved.
void Click(QMenu& popup, QAction* item, Qt::MouseButton button) {
    const QPointF at = popup.actionGeometry(item).center();
    const QPointF global = popup.mapToGlobal(at);
    constexpr int kSteps = 10;
    for (int step = 1; step <= kSteps; ++step) {
        const QPointF on = at * step / kSteps;
        QMouseEvent move(QEvent::MouseMove, on, popup.mapToGlobal(on), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&popup, &move);
    }
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&popup, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&popup, &release);
}

TEST(QtContextMenu, OnlyTheLeftButtonChoosesAnItem) {
    EnsureWidgetsApp();
    QtWindow owner(Recorder);
    owner.show();
    QtModal modal;
    gCommands.clear();

    struct Step {
        Qt::MouseButton button;
        int item;
    };
    // The clicks that must not choose, each on an item, then the left click.
    const std::vector<Step> ignored = {{Qt::RightButton, 102}, {Qt::MiddleButton, 103}, {Qt::RightButton, 101}};
    std::vector<bool> openAfter;
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr) << "no menu open";
        for (const Step& step : ignored) {
            Click(*popup, ItemOf(*popup, step.item), step.button);
            openAfter.push_back(popup->isVisible());
        }
        Click(*popup, ItemOf(*popup, 103), Qt::LeftButton);
        if (popup->isVisible()) popup->close();  // the left click failed: end the loop anyway
    });
    modal.TrackPopupMenu(owner, kMenu, MenuAlign::TopLeft, 100, 100);
    QCoreApplication::processEvents();  // the posted WM_COMMAND

    EXPECT_EQ(openAfter, std::vector<bool>(ignored.size(), true)) << "a click of another button closed the menu";
    EXPECT_EQ(gCommands, std::vector<WPARAM>{103}) << "exactly the left-clicked item is chosen";
}

}  // namespace
