// Start-up to the first paint and peak memory of a program against a baseline
// program, both on the X server of $DISPLAY, runs interleaved.
//
// Usage: startup_bench RUNS PROGRAM BASELINE
//
// A run starts the program, waits for its first top-level window of at least
// 400 pixels' width to be mapped, then polls one pixel of it until it shows the
// green both programs paint there: client (33,41) of the main window, which
// sits 262 pixels above the window's bottom edge. The program is then asked to
// close through WM_DELETE_WINDOW and reaped with wait4, whose rusage gives its
// peak resident size. Nothing in either program is changed or preloaded.
//
// Prints one line per figure, tab-separated: label, value, baseline, unit and
// goal ("x1.10": the ratio of value to baseline at most 1.10).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned long kGreen = 0x008000;
constexpr int kProbeX = 33;
constexpr int kProbeFromBottom = 262;
constexpr auto kPollInterval = std::chrono::microseconds(200);
constexpr auto kTimeout = std::chrono::seconds(20);

struct Run {
    double ms = 0;
    long maxRssKb = 0;
    int width = 0, height = 0;
};

// A window vanishing between two requests is expected; it must not end the harness.
int IgnoreXError(Display *, XErrorEvent *)
{
    return 0;
}

std::optional<long> WindowPid(Display *dpy, Window w, Atom netWmPid)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
            Success ||
        !data)
        return std::nullopt;
    std::optional<long> pid;
    if (type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long *>(data));
    XFree(data);
    return pid;
}

bool Exited(pid_t pid, rusage &usage)
{
    int status;
    return wait4(pid, &status, WNOHANG, &usage) == pid;
}

rusage Reap(pid_t pid)
{
    rusage usage{};
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!Exited(pid, usage)) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            int status;
            wait4(pid, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return usage;
}

std::optional<Run> Measure(Display *dpy, const char *program)
{
    const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    XSync(dpy, True); // drops the events of earlier runs

    char *argv[] = {const_cast<char *>(program), nullptr};
    // Their chatter would drown the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::fprintf(stderr, "%s: %s\n", program, std::strerror(spawned));
        return std::nullopt;
    }

    Run run;
    rusage usage{};
    Window window = 0;
    bool painted = false;
    while (!painted) {
        if (Clock::now() - start > kTimeout || Exited(pid, usage)) {
            std::fprintf(stderr, "%s: no first paint\n", program);
            kill(pid, SIGKILL);
            Reap(pid);
            return std::nullopt;
        }
        while (!window && XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type != MapNotify || WindowPid(dpy, event.xmap.window, netWmPid) != pid)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(dpy, event.xmap.window, &attributes) && attributes.width >= 400) {
                window = event.xmap.window;
                run.width = attributes.width;
                run.height = attributes.height;
            }
        }
        if (window) {
            if (XImage *pixel = XGetImage(dpy, window, kProbeX, run.height - kProbeFromBottom, 1, 1, AllPlanes,
                                          ZPixmap)) {
                painted = (XGetPixel(pixel, 0, 0) & 0xFFFFFF) == kGreen;
                XDestroyImage(pixel);
            }
        }
        if (painted)
            run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        else
            std::this_thread::sleep_for(kPollInterval);
    }

    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = protocols;
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(deleteWindow);
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, window, False, NoEventMask, &close);
    XFlush(dpy);
    usage = Reap(pid);
    run.maxRssKb = usage.ru_maxrss;
    return run;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    if (runs < 1) {
        std::fprintf(stderr, "RUNS must be at least 1\n");
        return 2;
    }
    const char *programs[2] = {argv[2], argv[3]};
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no X server at DISPLAY\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);

    // Two unrecorded runs each, so both start from a warm page cache.
    for (int i = 0; i < 2; ++i)
        for (const char *program : programs)
            if (!Measure(dpy, program))
                return 1;

    std::vector<double> ms[2], rss[2];
    Run last[2];
    for (int i = 0; i < runs; ++i) {
        // Alternating which goes first cancels any effect of the order.
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            const auto run = Measure(dpy, programs[which]);
            if (!run)
                return 1;
            ms[which].push_back(run->ms);
            rss[which].push_back(static_cast<double>(run->maxRssKb));
            last[which] = *run;
        }
    }
    XCloseDisplay(dpy);

    for (int k = 0; k < 2; ++k) {
        const auto [lo, hi] = std::minmax_element(ms[k].begin(), ms[k].end());
        std::fprintf(stderr, "%s: window %dx%d, first paint %.1f..%.1f ms over %d runs\n", programs[k],
                     last[k].width, last[k].height, *lo, *hi, runs);
    }
    std::printf("Start-up to first paint, median of %d\t%.1f\t%.1f\tms\tx1.10\n", runs, Median(ms[0]),
                Median(ms[1]));
    std::printf("Peak RSS up to first paint, median of %d\t%.1f\t%.1f\tMiB\tx1.15\n", runs,
                Median(rss[0]) / 1024, Median(rss[1]) / 1024);
    return 0;
}
