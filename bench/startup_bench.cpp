// How long the program takes from its launch until its main window is mapped,
// and how much memory it then holds, beside the floor of a minimal Qt window
// (minimal_window.cpp): both launched in turn, interleaved, under an Xvfb of
// the benchmark's own. The time to map is taken from the X server's own
// MapNotify event on the root window, not by polling. A third program, the
// minimal window with a caption and an input box (minimal_text_window.cpp),
// is measured in the same turns where it is given: what any window with text
// pays beside the bare one.
//   startup_bench QUINDRA MINIMAL_WINDOW [TEXT_WINDOW] [RUNS]
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A child's messages go nowhere.
void quiet() {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0)
        dup2(null, STDERR_FILENO);
}

pid_t launch(const char *program, const std::vector<std::string> &environment) {
    const pid_t pid = fork();
    if (pid == 0) {
        for (const std::string &e : environment)
            putenv(const_cast<char *>(e.c_str()));
        quiet();
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

struct Start {
    double ms = -1;
    long kib = -1;
};

// Launches `program` and waits for the first top-level window it maps.
Start timeToMap(xcb_connection_t *x, const char *program, const std::vector<std::string> &environment) {
    while (xcb_generic_event_t *stale = xcb_poll_for_event(x))
        free(stale);
    const auto start = Clock::now();
    const pid_t pid = launch(program, environment);
    Start result;
    while (xcb_generic_event_t *event = xcb_wait_for_event(x)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        free(event);
        if (mapped) {
            result.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    // What it holds once its window is up and drawn.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    result.kib = residentKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return result;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench QUINDRA MINIMAL_WINDOW [TEXT_WINDOW] [RUNS]\n");
        return 2;
    }
    std::vector<const char *> programs = {argv[1], argv[2]};
    int runs = 15;
    for (int i = 3; i < argc; ++i) {
        if (std::strspn(argv[i], "0123456789") == std::strlen(argv[i]))
            runs = std::atoi(argv[i]);
        else
            programs.push_back(argv[i]);
    }
    const std::string display = ":" + std::to_string(150 + getpid() % 100);
    const pid_t server = fork();
    if (server == 0) {
        quiet();
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    xcb_connection_t *x = nullptr;
    for (int i = 0; i < 100; ++i) {
        x = xcb_connect(display.c_str(), nullptr);
        if (!xcb_connection_has_error(x))
            break;
        xcb_disconnect(x);
        x = nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!x) {
        std::fprintf(stderr, "startup_bench: Xvfb did not start\n");
        kill(server, SIGTERM);
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    char home[] = "/tmp/quindra-startup-XXXXXX";
    if (!mkdtemp(home))
        return 1;
    const std::vector<std::string> environment = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                                                  std::string("HOME=") + home,
                                                  std::string("XDG_CONFIG_HOME=") + home + "/.config"};
    // One start of each first, so that all come from a warm disk cache.
    for (const char *program : programs)
        timeToMap(x, program, environment);
    std::vector<std::vector<double>> ms(programs.size()), kib(programs.size());
    for (int i = 0; i < runs; ++i)
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Start s = timeToMap(x, programs[p], environment);
            ms[p].push_back(s.ms);
            kib[p].push_back(static_cast<double>(s.kib));
        }
    const double qm = median(ms[0]), fm = median(ms[1]);
    const double qk = median(kib[0]), fk = median(kib[1]);
    std::printf("launch to main window mapped (median of %d, interleaved): quindra %.1f ms, minimal window %.1f ms, "
                "ratio %.2f\n",
                runs, qm, fm, qm / fm);
    std::printf("resident memory after start: quindra %.1f MiB, minimal window %.1f MiB, ratio %.2f\n", qk / 1024,
                fk / 1024, qk / fk);
    if (programs.size() > 2) {
        const double tm = median(ms[2]), tk = median(kib[2]);
        std::printf("minimal window with a caption and an input box: %.1f ms (%.2f of the minimal window's), %.1f MiB "
                    "(%.2f); quindra beside it: %.2f in time, %.2f in memory\n",
                    tm, tm / fm, tk / 1024, tk / fk, qm / tm, qk / tk);
    }
    xcb_disconnect(x);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::filesystem::remove_all(home);
    return 0;
}
