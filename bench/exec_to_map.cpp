// exec_to_map CMD [ARGS...]
//
// Starts CMD and prints, in milliseconds, how long after the fork its first
// top-level window was mapped, as the X server reports it (MapNotify), then
// ends the program. Exit status 1 when no window appears within 10 s.
//
// A window is the program's when its _NET_WM_PID names the child, or, for
// clients that do not set it, when it comes from an X client that had no
// window before the start (only one program is measured at a time).
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

// Replies from xcb are allocated with malloc and belong to the caller, so this frees them on every
// return path. A null reply is fine: unique_ptr does not call its deleter on null.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The 0 means "create the atom if it does not exist yet", so the lookup works even before any
// client has used the name. A failed request gives XCB_ATOM_NONE.
xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), &std::free);
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Waits for a round trip to the server. Asks for one 32-bit item from offset 0, without deleting
// the property.
std::optional<pid_t> WindowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmPid) {
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    // A window without the property still gets a reply, with format 0 and no data, so a non-null
    // reply alone proves nothing. The length is checked before the value is read as a uint32_t.
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4) return std::nullopt;
    return static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(r.get())));
}

// The X clients that own the existing top-level windows (the window manager, us).
std::set<uint32_t> ExistingClients(xcb_connection_t* c, xcb_window_t root, uint32_t clientMask) {
    std::set<uint32_t> clients;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
    if (!tree) return clients;
    const xcb_window_t* kids = xcb_query_tree_children(tree.get());
    // The server gives each client its own range of ids, so the bits outside the resource mask
    // name the client. With a mask of 0x1fffff, window 0x2400007 belongs to client 0x2400000.
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) clients.insert(kids[i] & clientMask);
    return clients;
}

// Asks the child to end, polls 200 times at 10 ms (about 2 s), then kills it and waits for good.
// The child must not have been reaped before: its pid might by then belong to another process.
void EndChild(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: exec_to_map CMD [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "exec_to_map: cannot open the display\n");
        return 2;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    const uint32_t clientMask = ~setup->resource_id_mask;
    const xcb_atom_t netWmPid = InternAtom(c, "_NET_WM_PID");

    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked request waits for the server's answer, so the event selection is in force before
    // the fork and no window of the child can be created unseen.
    if (xcb_generic_error_t* e = xcb_request_check(
            c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &rootEvents))) {
        std::free(e);
        return 2;
    }
    std::set<uint32_t> knownClients = ExistingClients(c, root, clientMask);
    knownClients.insert(setup->resource_id_base & clientMask);

    // Closes the X connection's descriptor in the child at exec, so that the measured program does
    // not inherit it.
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);

    // Taken before the fork, so the figure includes the fork, the exec and the program's whole
    // start-up.
    const Clock::time_point start = Clock::now();
    pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("exec_to_map: exec");
        // Leaves without running exit handlers or flushing the stdio buffers copied from the
        // parent. The parent then sees a child that ended without a window.
        _exit(127);
    }

    std::set<xcb_window_t> candidates;        // new top-level windows of new clients
    std::map<xcb_window_t, xcb_window_t> framed;  // window-manager frame → client window
    // Asked when a window is mapped, not when it is created, since a client can set its pid
    // property only after creation. A pid other than the child's rules the window out, so one
    // opened by a process the child itself started does not count if it sets its own pid.
    auto isProgramWindow = [&](xcb_window_t w) {
        if (!candidates.count(w)) return false;
        std::optional<pid_t> pid = WindowPid(c, w, netWmPid);
        return !pid || *pid == child;
    };

    std::optional<double> mappedMs;
    bool exited = false;
    const auto deadline = start + std::chrono::seconds(10);
    while (!mappedMs && Clock::now() < deadline) {
        xcb_generic_event_t* ev = xcb_poll_for_event(c);
        if (!ev) {
            if (xcb_connection_has_error(c)) break;
            // Reached only when no event is waiting, so a window mapped just before the child
            // ended is still counted. This call reaps the child, and `exited` keeps EndChild from
            // touching the pid afterwards.
            if (waitpid(child, nullptr, WNOHANG) == child) {
                exited = true;
                break;
            }
            pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
            // Wakes at least every 50 ms even without events, so that the child's end and the
            // deadline are noticed.
            poll(&pfd, 1, 50);
            continue;
        }
        // Taken before the event is handled, because the pid query below costs a round trip that
        // must not be added to the result.
        const Clock::time_point seen = Clock::now();
        // The top bit marks events sent by another client with SendEvent; without it both kinds
        // reach the same case.
        switch (ev->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            auto* e = reinterpret_cast<xcb_create_notify_event_t*>(ev);
            if (e->parent == root && !e->override_redirect && !knownClients.count(e->window & clientMask)) {
                candidates.insert(e->window);
                // Once a window manager puts the window into a frame, it is no longer a child of
                // the root and the root's selection stops reporting it. This selection on the
                // window itself keeps its events coming.
                const uint32_t own = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(c, e->window, XCB_CW_EVENT_MASK, &own);
                xcb_flush(c);
            }
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(ev);
            if (candidates.count(e->window)) framed[e->parent] = e->window;
            break;
        }
        case XCB_MAP_NOTIFY: {
            auto* e = reinterpret_cast<xcb_map_notify_event_t*>(ev);
            xcb_window_t w = e->window;
            // The map event of a frame names the frame, which is no candidate, so it is traced
            // back to the client window inside.
            if (auto f = framed.find(w); f != framed.end()) w = f->second;
            if (!e->override_redirect && isProgramWindow(w))
                mappedMs = std::chrono::duration<double, std::milli>(seen - start).count();
            break;
        }
        default:
            break;
        }
        std::free(ev);
    }
    if (!exited) EndChild(child);
    xcb_disconnect(c);
    if (!mappedMs) {
        std::fprintf(stderr, "exec_to_map: %s %s\n", argv[1], exited ? "ended without mapping a window" : "mapped no window within 10 s");
        return 1;
    }
    std::printf("%.1f\n", *mappedMs);
    return 0;
}
