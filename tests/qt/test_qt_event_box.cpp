// Event boxes on Qt (offscreen): an older box under a newer one takes the
// user's close at once, its call returning only after the newer one's; each
// box lies at a place of its own, and only the owner is blocked meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "gui_app.h"
#include "platform/qt/dialog/qt_modal.h"
#include "platform/qt/dialog/qt_owner_block.h"
#include "platform/qt/window/qt_window.h"

namespace {

LRESULT Plain(Window& w, unsigned m, WPARAM wp, LPARAM lp) { return w.DefWindowProc(m, wp, lp); }

QMessageBox* BoxTitled(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->windowTitle() == title) return box;
    }
    return nullptr;
}

TEST(QtEventBox, AnOlderBoxClosesUnderANewerOneAtOnce) {
    EnsureWidgetsApp();
    QtWindow owner(Plain);
    owner.show();
    QtModal modal;
    std::vector<std::string> events;
    QPoint olderPlace, newerPlace;
    bool ownerBlocked = false, olderGoneAtOnce = false, newerStayed = false;

    // Each step waits for its box to be on the screen; the second runs inside the newer box's loop.
    QTimer openNewer, clickBoth;
    openNewer.setInterval(10);
    clickBoth.setInterval(10);
    QObject::connect(&openNewer, &QTimer::timeout, [&] {
        QMessageBox* older = BoxTitled("Older");
        if (!older) return;
        openNewer.stop();
        olderPlace = older->pos();
        clickBoth.start();
        modal.EventBox(&owner, "second", "Newer", MessageIcon::Information, [&] { events.push_back("Newer closed"); });
        events.push_back("Newer returned");
    });
    QObject::connect(&clickBoth, &QTimer::timeout, [&] {
        QMessageBox* older = BoxTitled("Older");
        QMessageBox* newer = BoxTitled("Newer");
        if (!older || !newer) return;
        clickBoth.stop();
        newerPlace = newer->pos();
        ownerBlocked = OwnerBlock::Blocks(&owner);
        older->button(QMessageBox::Ok)->click();
        olderGoneAtOnce = !older->isVisible() && events == std::vector<std::string>{"Older closed"};
        newerStayed = newer->isVisible();
        newer->button(QMessageBox::Ok)->click();
    });
    openNewer.start();
    // Should a box not come, the test fails instead of waiting for ever.
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.start(5000);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) box->button(QMessageBox::Ok)->click();
    });
    modal.EventBox(&owner, "first", "Older", MessageIcon::Information, [&] { events.push_back("Older closed"); });
    events.push_back("Older returned");

    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(olderGoneAtOnce);
    EXPECT_TRUE(newerStayed);
    EXPECT_TRUE(ownerBlocked);
    EXPECT_FALSE(OwnerBlock::Blocks(&owner));
    EXPECT_NE(olderPlace, newerPlace);
    EXPECT_EQ(events, (std::vector<std::string>{"Older closed", "Newer closed", "Newer returned", "Older returned"}));
}

}  // namespace
