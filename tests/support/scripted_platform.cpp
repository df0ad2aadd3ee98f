/*
 * Plays the platform's part in tests: calls are recorded in plain vectors, and callbacks set by a
 * test give the user's answers. ScriptedPlatform installs its clock, sound, modal and desktop
 * parts while it lives. A sent message runs the window procedure at once, while a posted one waits
 * in the desktop's queue until DispatchPending hands it over. A box or dialog is open just while
 * its callback runs, so nested boxes come from nested calls.
 */
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

void ScriptedClock::Sleep(int milliseconds) {
    if (onSleep) onSleep(milliseconds);
}

void ScriptedSound::PlaySound(const std::string& file, SoundMode mode) {
    calls.push_back({Call::Play, file, mode, clock ? clock->now : 0});
}

void ScriptedSound::StopSound() { calls.push_back({Call::Stop, {}, SoundMode::Once, clock ? clock->now : 0}); }

// Judged by the last call alone: a sound played once still counts as playing until StopSound,
// since nothing here ends it.
bool ScriptedSound::Playing() const { return !calls.empty() && calls.back().kind == Call::Play; }

void ScriptedModal::MessageBox(WindowHandle* owner, const std::string& text, const std::string& caption,
                               MessageIcon icon) {
    // openBoxes is stored before it is raised, so it tells how many boxes were already open: 0 for
    // a first box, 1 for one opened from its callback.
    boxes.push_back({owner, text, caption, icon, openBoxes});
    // A copy, because the callback may open further boxes, and growing the vector would leave a
    // reference dangling.
    const Box box = boxes.back();
    ++openBoxes;
    if (whileBoxOpen) whileBoxOpen(box);
    --openBoxes;
}

void ScriptedModal::EventBox(WindowHandle* owner, const std::string& text, const std::string& caption,
                             MessageIcon icon, const std::function<void()>& closed) {
    boxes.push_back({owner, text, caption, icon, openBoxes});
    const std::size_t index = boxes.size() - 1;
    const Box box = boxes.back();
    // Entered before the callback runs, so that CloseBox can close this box from inside it, even
    // under newer boxes.
    eventBoxClosed_[index] = closed;
    ++openBoxes;
    if (whileBoxOpen) whileBoxOpen(box);
    // Does nothing when the callback has already closed the box, so closed runs once either way.
    CloseBox(index);
    --openBoxes;
}

bool ScriptedModal::CloseBox(std::size_t i) {
    const auto it = eventBoxClosed_.find(i);
    if (it == eventBoxClosed_.end()) return false;
    // Taken out of the map before it is called: closed may open or close other boxes, and a second
    // CloseBox for this index then returns false.
    const std::function<void()> closed = std::move(it->second);
    eventBoxClosed_.erase(it);
    closed();
    return true;
}

std::vector<std::size_t> ScriptedModal::OpenEventBoxes() const {
    std::vector<std::size_t> open;
    for (const auto& [index, closed] : eventBoxClosed_) open.push_back(index);
    return open;
}

void ScriptedModal::ShowNotice(WindowHandle* owner, const std::string& text, const std::string& caption,
                               MessageIcon icon) {
    notices.push_back({owner, text, caption, icon, openBoxes});
}

void ScriptedModal::TrackPopupMenu(Window& owner, const Menu& menu, MenuAlign align, int x, int y) {
    menus.push_back({menu, align, x, y});
    const int command = chooseFromMenu ? chooseFromMenu(menus.back()) : 0;
    // Posted, not sent, so the command arrives after this call has returned; 0 stands for a menu
    // left without a choice.
    if (command != 0) owner.PostMessage(WM_COMMAND, static_cast<WPARAM>(command), 0);
}

LRESULT ScriptedModal::RunDialog(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc, LPARAM param) {
    dialogsRun.push_back(dialog.id);
    ScriptedDialog open(dialog, owner, proc);
    open.Open(param);
    // The procedure may end the dialog while it is being opened; the script is then skipped.
    if (whileDialogOpen && !open.ended) whileDialogOpen(open);
    if (!open.ended) {
        ADD_FAILURE() << "dialog " << dialog.id << " was left open; closing it with CANCEL";
        open.PressEsc();
    }
    return open.result;
}

std::optional<std::string> ScriptedModal::ChooseOpenFile(WindowHandle*, const OpenFileRequest& request) {
    fileRequests.push_back(request);
    return chooseFile ? chooseFile(request) : std::nullopt;
}

std::optional<COLORREF> ScriptedModal::ChooseColor(WindowHandle*, const ColorRequest& request) {
    colorRequests.push_back(request);
    return chooseColor ? chooseColor(request) : std::nullopt;
}

LRESULT ScriptedWindow::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    received.push_back(message);
    return proc_(*this, message, wParam, lParam);
}

void ScriptedWindow::PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    desktop_.queue.push_back({this, message, wParam, lParam});
}

LRESULT ScriptedWindow::DefWindowProc(unsigned message, WPARAM, LPARAM) {
    switch (message) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_NCHITTEST:
        return HTCLIENT;
    default:
        return 0;
    }
}

void ScriptedWindow::Place(int x, int y, int cx, int cy) {
    // Compared before rect is overwritten. A 100 by 100 window moved from x 0 to x 10 gets WM_MOVE
    // alone; WM_SIZE follows only when the width or height differs.
    const bool resized = cx != rect.Width() || cy != rect.Height();
    rect = {x, y, x + cx, y + cy};
    SendMessage(WM_MOVE, 0, MakeLParam(x, y));
    if (resized) SendMessage(WM_SIZE, 0, MakeLParam(cx, cy));
}

void ScriptedWindow::SetWindowPos(Band b, int x, int y, int cx, int cy) {
    band = b;
    Place(x, y, cx, cy);
}

void ScriptedWindow::MoveWindow(int x, int y, int cx, int cy) { Place(x, y, cx, cy); }

void ScriptedWindow::SetEllipticRegion(int cx, int cy) {
    hasRegion = true;
    regionCx = cx;
    regionCy = cy;
}

void ScriptedWindow::DestroyWindow() {
    if (destroyed) return;
    // Set before WM_DESTROY is sent, so a procedure that calls DestroyWindow again gets no second
    // message.
    destroyed = true;
    SendMessage(WM_DESTROY, 0, 0);
}

std::unique_ptr<Surface> ScriptedWindow::BeginPaint() { return surfaces ? surfaces() : nullptr; }
std::unique_ptr<Surface> ScriptedWindow::GetDC() { return surfaces ? surfaces() : nullptr; }

bool ScriptedWindow::SetTimer(int id, int periodMs) {
    if (refuseTimers) return false;
    timers[id] = periodMs;
    return true;
}

int ScriptedWindow::RunTimerUntilKilled(int id) {
    int fired = 0;
    // The procedure must kill the timer to end this; the limit stops a timer that is never killed,
    // and the result is then 100.
    while (timers.count(id) != 0 && fired < 100) {
        SendMessage(WM_TIMER, static_cast<WPARAM>(id), 0);
        ++fired;
    }
    return fired;
}

Window* ScriptedDesktop::CreateClockWindow(WndProc proc, bool taskbarButton) {
    window = std::make_unique<ScriptedWindow>(*this, proc);
    window->taskbarButton = taskbarButton;
    // Set before WM_CREATE, as the procedure may already ask for a surface or a timer while
    // handling it.
    window->surfaces = surfaces;
    window->refuseTimers = refuseTimers;
    window->positionKnown = positionKnown;
    lastTaskbarButton = taskbarButton;
    window->SendMessage(WM_CREATE, 0, 0);
    return window.get();
}

void ScriptedDesktop::DispatchPending() {
    while (!queue.empty() && !quit) {
        // Copied and removed first, since the procedure may post more; those messages run in this
        // same loop unless quit is set.
        const Posted p = queue.front();
        queue.pop_front();
        p.window->SendMessage(p.message, p.wParam, p.lParam);
    }
}

int ScriptedDesktop::RunMessageLoop() {
    for (;;) {
        DispatchPending();
        if (quit) return exitCode;
        // With the queue empty and idle unset or returning false, nothing more can happen, so the
        // loop returns -1 instead of hanging.
        if (!idle || !idle()) return -1;
    }
}

void ScriptedDesktop::PostQuitMessage(int code) {
    quit = true;
    exitCode = code;
}

bool ScriptedDesktop::IsKeyDown(int vk) {
    const auto it = keysDown.find(vk);
    return it != keysDown.end() && it->second;
}

std::optional<std::string> ScriptedDesktop::FamilyStandingFor(const std::string& face) {
    const auto it = familyAliases.find(face);
    if (it == familyAliases.end()) return std::nullopt;
    return it->second;
}

bool ScriptedDesktop::AddTrayIcon(Window&, const Menu& menu) {
    ++trayAdds;
    trayMenu = menu;
    if (trayAvailable) trayIconShown = true;
    return trayAvailable;
}

bool ScriptedDesktop::DeleteTrayIcon(Window&) {
    ++trayDeletes;
    const bool had = trayIconShown;
    trayIconShown = false;
    return had;
}

ScriptedPlatform::ScriptedPlatform() {
    sound.clock = &clock;
    InstallClock(&clock);
    InstallSound(&sound);
    InstallModal(&modal);
    InstallDesktop(&desktop);
}

ScriptedPlatform::~ScriptedPlatform() {
    // The installed pointers lead to this object's members, so they are cleared before those are
    // destroyed.
    InstallClock(nullptr);
    InstallSound(nullptr);
    InstallModal(nullptr);
    InstallDesktop(nullptr);
}
