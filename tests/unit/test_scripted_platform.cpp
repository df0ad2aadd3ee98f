// The scripted window must keep the window system's promises that the
// program relies on, or every test built on it proves nothing.
#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace {
// Checks the scripted window and message box that other tests build on. RecordingProc notes each
// message with its lParam in gSeen and passes it on to the default handling; the window tests then
// compare gSeen with the promised order. They share gSeen, so each clears it before creating its
// window.
std::vector<std::pair<unsigned, LPARAM>> gSeen;

LRESULT RecordingProc(Window& w, unsigned m, WPARAM wp, LPARAM lp) {
    gSeen.emplace_back(m, lp);
    return w.DefWindowProc(m, wp, lp);
}
}  // namespace

TEST(ScriptedWindow, MoveAndSizeArriveBeforePlacementReturns) {
    ScriptedPlatform p;
    gSeen.clear();
    Window* w = TheDesktop().CreateClockWindow(RecordingProc, true);
    w->SetWindowPos(Band::NotTopMost, 10, 20, 85, 120);
    ASSERT_EQ(gSeen.size(), 3u);
    EXPECT_EQ(gSeen[0].first, unsigned{WM_CREATE});
    EXPECT_EQ(gSeen[1].first, unsigned{WM_MOVE});
    EXPECT_EQ(gSeen[2].first, unsigned{WM_SIZE});
    // WM_SIZE packs the width into the low word and the height into the high word.
    EXPECT_EQ(LoWord(gSeen[2].second), 85);
    EXPECT_EQ(HiWord(gSeen[2].second), 120);
    w->MoveWindow(30, 20, 85, 120);  // same size: no WM_SIZE
    EXPECT_EQ(gSeen.size(), 4u);
    EXPECT_EQ(w->GetWindowRect(), (Rect{30, 20, 115, 140}));
}

TEST(ScriptedWindow, CloseDestroysAndPostedMessagesWaitForTheLoop) {
    ScriptedPlatform p;
    gSeen.clear();
    Window* w = TheDesktop().CreateClockWindow(RecordingProc, true);
    w->PostMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(gSeen.size(), 1u);
    // RecordingProc posts no quit on WM_DESTROY, so this hook has to end the loop.
    p.desktop.idle = [&] {
        TheDesktop().PostQuitMessage(0);
        return true;
    };
    EXPECT_EQ(TheDesktop().RunMessageLoop(), 0);
    ASSERT_EQ(gSeen.size(), 3u);
    EXPECT_EQ(gSeen[1].first, unsigned{WM_CLOSE});
    EXPECT_EQ(gSeen[2].first, unsigned{WM_DESTROY});
}

TEST(ScriptedModal, NestedBoxesKnowTheirDepth) {
    ScriptedPlatform p;
    p.modal.whileBoxOpen = [&](const ScriptedModal::Box& box) {
        // The hook runs for the inner boxes as well; boxes at depths 0 and 1 open another and
        // depth 2 stops, which makes three.
        if (box.depth < 2) TheModal().MessageBox(nullptr, "inner", "c", MessageIcon::Information);
    };
    TheModal().MessageBox(nullptr, "outer", "c", MessageIcon::Information);
    ASSERT_EQ(p.modal.boxes.size(), 3u);
    EXPECT_EQ(p.modal.boxes[2].depth, 2);
    EXPECT_EQ(p.modal.openBoxes, 0);
}
