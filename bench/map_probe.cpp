// Start-up as a player sees it, measured from outside the program: from
// starting it to its first window being mapped on the X display (run it on
// an Xvfb with no window manager, so nothing stands between the request and
// the map). Runs the programs by turns, RUNS times each, ends each once its
// window is mapped, and prints one line a run:
//
//   PROGRAM SECONDS PEAK_KIB CPU_SECONDS
//
// The processor time (user and system) is steadier than the wall time on a
// busy machine.
//
//   map_probe RUNS PROGRAM...
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

struct FreeEvent {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
    if (runs <= 0) {
        std::fprintf(stderr, "usage: map_probe RUNS PROGRAM...\n");
        return 64;
    }
    std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        std::fprintf(stderr, "map_probe: no X display\n");
        return 1;
    }
    xcb_connection_t* x = connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    for (int run = 0; run < runs; ++run) {
        for (int program = 2; program < argc; ++program) {
            // What an earlier run left in the queue is no map of this one.
            while (std::unique_ptr<xcb_generic_event_t, FreeEvent>(xcb_poll_for_event(x))) {
            }
            char* arguments[] = {argv[program], nullptr};
            pid_t child = 0;
            const auto start = std::chrono::steady_clock::now();
            if (posix_spawn(&child, argv[program], nullptr, nullptr, arguments, environ) != 0) {
                std::fprintf(stderr, "map_probe: cannot start %s\n", argv[program]);
                return 1;
            }
            bool mapped = false;
            while (!mapped) {
                std::unique_ptr<xcb_generic_event_t, FreeEvent> event(xcb_wait_for_event(x));
                if (!event) {
                    std::fprintf(stderr, "map_probe: the X display went away\n");
                    return 1;
                }
                mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            }
            const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
            kill(child, SIGTERM);
            int status = 0;
            rusage usage{};
            wait4(child, &status, 0, &usage);
            const double cpu =
                static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            std::printf("%s %.6f %ld %.6f\n", argv[program], seconds.count(), usage.ru_maxrss, cpu);
        }
    }
    return 0;
}
