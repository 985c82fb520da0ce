// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and notes when its top-level window is mapped:
//
//   bench_map_watcher [--stop] [--timeout SECONDS] -- PROGRAM [ARGUMENTS...]
//
// It listens for MapNotify on the root window of $DISPLAY before it starts
// the program, so no map can slip past. It prints "pid PID" as soon as the
// program is started, then "mapped MS" when the first window that is not
// override-redirect and whose _NET_WM_PID is the program's is mapped: the
// milliseconds from just before the fork to the event's arrival. With
// --stop it then ends the program (SIGTERM); either way it waits for the
// program to end and returns 0 once it has seen the map, 1 when the program
// ended or the time ran out first (it then kills the program).

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

// The _NET_WM_PID of a window; 0 when it has none or is gone.
pid_t windowPid(xcb_connection_t *c, xcb_window_t w, xcb_atom_t netWmPid)
{
    xcb_get_property_reply_t *r
        = xcb_get_property_reply(c, xcb_get_property(c, 0, w, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    pid_t pid = 0;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        pid = static_cast<pid_t>(*static_cast<uint32_t *>(xcb_get_property_value(r)));
    std::free(r);
    return pid;
}

int usage()
{
    std::fprintf(stderr, "usage: bench_map_watcher [--stop] [--timeout SECONDS] -- PROGRAM [ARGUMENTS...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    bool stop = false;
    double timeoutMs = 30000;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string_view arg = argv[first];
        if (arg == "--stop") {
            stop = true;
        } else if (arg == "--timeout" && first + 1 < argc) {
            timeoutMs = std::atof(argv[++first]) * 1000;
        } else if (arg == "--") {
            ++first;
            break;
        } else {
            return usage();
        }
    }
    if (first >= argc)
        return usage();

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "bench_map_watcher: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmPid = atom(c, "_NET_WM_PID");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the selection is in force before the program starts.
    if (xcb_generic_error_t *e
        = xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "bench_map_watcher: cannot watch the root window (error %d)\n", e->error_code);
        return 2;
    }

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench_map_watcher: fork");
        return 2;
    }
    if (pid == 0) {
        close(xcb_get_file_descriptor(c));
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "bench_map_watcher: cannot run %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }
    std::printf("pid %d\n", static_cast<int>(pid));
    std::fflush(stdout);

    bool mapped = false;
    bool ended = false;
    int status = 0;
    while (!mapped) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        const double left = start + timeoutMs - nowMs();
        if (left <= 0)
            break;
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                break;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            // Short waits, so a program that ends without a window is noticed.
            poll(&fd, 1, static_cast<int>(left < 50 ? left + 1 : 50));
            continue;
        }
        const double at = nowMs();
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (!map->override_redirect && windowPid(c, map->window, netWmPid) == pid) {
                std::printf("mapped %.2f\n", at - start);
                std::fflush(stdout);
                mapped = true;
            }
        }
        std::free(event);
    }
    xcb_disconnect(c);

    if (!ended) {
        if (!mapped)
            kill(pid, SIGKILL);
        else if (stop)
            kill(pid, SIGTERM);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }
    if (!mapped)
        std::fprintf(stderr, "bench_map_watcher: %s\n",
                     ended ? "the program ended before its window was mapped" : "no window was mapped in time");
    return mapped ? 0 : 1;
}
