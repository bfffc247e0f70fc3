// Start-up of Quarvel against the floor program: from the spawn to the window being mapped on the
// X server, and the peak memory (VmHWM) at that moment. The two are run alternately on the
// display in DISPLAY, so that drift on a busy machine hits both alike.
//
//   bench_startup [--runs N] [--warm-up N] [--wine WINE] QUARVEL FLOOR
//
// With --wine, both are Windows programs started as WINE PROGRAM; WINE must exec Wine in its own
// process, whose window Wine marks with that pid. They are then held to the budgets of the
// Windows build.

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Budgets {
    double time;
    double memory;
};
constexpr Budgets kLinuxBudgets{1.5, 1.3};
constexpr Budgets kWineBudgets{1.15, 1.10};
constexpr auto kMapTimeout = std::chrono::seconds(30);

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    std::exit(2);
}

struct Sample {
    double ms;
    long hwmKiB;
};

long vmHwmKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    fail("no VmHWM for process " + std::to_string(pid));
}

class Display {
public:
    Display() {
        int screenNumber = 0;
        m_conn = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_conn))
            fail("cannot connect to the X server in DISPLAY");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        // Every top-level window's MapNotify comes to us.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, it.data->root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_conn, xcb_intern_atom(m_conn, 0, sizeof name - 1, name), nullptr);
        if (!atom)
            fail("cannot intern _NET_WM_PID");
        m_pidAtom = atom->atom;
        std::free(atom);
        xcb_flush(m_conn);
    }
    ~Display() { xcb_disconnect(m_conn); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Starts the program and waits for its first top-level window to map; the program is then
    // stopped so that its peak memory is read as it was, and killed.
    Sample run(const std::vector<std::string>& command) {
        drain();
        const Clock::time_point start = Clock::now();
        const pid_t pid = spawn(command);
        pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
        while (true) {
            if (const auto shown = mappedBy(pid))
                return stopAndRead(pid, command.back(),
                                   std::chrono::duration<double, std::milli>(*shown - start));
            if (xcb_connection_has_error(m_conn))
                fail("lost the X server");
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                fail(command.back() + " ended before it showed a window (status " +
                     std::to_string(status) + ")");
            if (Clock::now() - start > kMapTimeout) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                fail(command.back() + " showed no window in time");
            }
            poll(&fd, 1, 100);
        }
    }

private:
    // The process that owns a window, by the _NET_WM_PID that Qt sets; 0 when unknown.
    pid_t ownerOf(xcb_window_t window) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        pid_t pid = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }
    static pid_t spawn(const std::vector<std::string>& command) {
        std::vector<char*> argv;
        for (const std::string& arg : command)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        const pid_t pid = fork();
        if (pid < 0)
            fail(std::string("fork: ") + std::strerror(errno));
        if (pid == 0) {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        return pid;
    }
    // When the first window of process pid was mapped, if it has been by now.
    std::optional<Clock::time_point> mappedBy(pid_t pid) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            const Clock::time_point shown = Clock::now();
            if (mapped && ownerOf(window) == pid)
                return shown;
        }
        return std::nullopt;
    }
    static Sample stopAndRead(pid_t pid, const std::string& program,
                              std::chrono::duration<double, std::milli> shown) {
        kill(pid, SIGSTOP);
        siginfo_t info{};
        waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED | WEXITED | WNOWAIT);
        if (info.si_code != CLD_STOPPED)
            fail(program + " ended as its window was shown");
        const long hwm = vmHwmKiB(pid);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return {shown.count(), hwm};
    }
    // Forgets the events of earlier runs (unmaps and destructions of killed windows).
    void drain() {
        xcb_flush(m_conn);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn))
            std::free(event);
    }

    xcb_connection_t* m_conn = nullptr;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double ms;
    double minMs;
    double maxMs;
    double hwmMiB;
};

Summary summarise(const std::vector<Sample>& samples) {
    std::vector<double> ms;
    std::vector<double> hwm;
    for (const Sample& s : samples) {
        ms.push_back(s.ms);
        hwm.push_back(static_cast<double>(s.hwmKiB) / 1024.0);
    }
    return {median(ms), *std::min_element(ms.begin(), ms.end()),
            *std::max_element(ms.begin(), ms.end()), median(hwm)};
}

bool report(const char* figure, double ratio, double budget, const char* detail) {
    const bool pass = ratio <= budget;
    std::printf("%-48s ratio %.2f (%s) budget <= %.2f %s\n", figure, ratio, detail, budget,
                pass ? "PASS" : "MISS");
    return pass;
}

// A program's name as the figures call it: the last part of its path, on either system.
std::string nameOf(const std::string& program) {
    const std::size_t slash = program.find_last_of("/\\");
    return slash == std::string::npos ? program : program.substr(slash + 1);
}

struct Options {
    int runs = 21;
    int warmUp = 2;
    std::vector<std::string> through; // what each program is started by: nothing, or Wine
    std::vector<std::string> programs;
};

Options parse(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            options.runs = std::atoi(argv[++i]);
        else if (arg == "--warm-up" && i + 1 < argc)
            options.warmUp = std::atoi(argv[++i]);
        else if (arg == "--wine" && i + 1 < argc)
            options.through = {argv[++i]};
        else
            options.programs.push_back(arg);
    }
    if (options.programs.size() != 2 || options.runs < 1 || options.warmUp < 0) {
        std::fprintf(stderr, "usage: bench_startup [--runs N] [--warm-up N] [--wine WINE] "
                             "QUARVEL FLOOR\n");
        std::exit(2);
    }
    return options;
}

// The samples of each program, counted after the warm-up.
std::array<std::vector<Sample>, 2> measure(const Options& options) {
    Display display;
    std::array<std::vector<Sample>, 2> samples;
    // The first runs fill caches and write the program's first settings; they are not counted.
    for (int i = -options.warmUp; i < options.runs; ++i) {
        // ABBA order, so neither program always runs right after the other.
        for (int k = 0; k < 2; ++k) {
            const auto which = static_cast<std::size_t>((i + options.warmUp) % 2 == 0 ? k : 1 - k);
            std::vector<std::string> command = options.through;
            command.push_back(options.programs[which]);
            const Sample sample = display.run(command);
            if (i >= 0)
                samples[which].push_back(sample);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    return samples;
}

void printSummary(const std::string& name, const Summary& s) {
    std::printf("  %-18s median %7.1f ms (min %.1f, max %.1f), peak memory median %.1f MiB\n",
                name.c_str(), s.ms, s.minMs, s.maxMs, s.hwmMiB);
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    const Budgets budgets = options.through.empty() ? kLinuxBudgets : kWineBudgets;
    const auto samples = measure(options);

    const Summary real = summarise(samples[0]);
    const Summary floor = summarise(samples[1]);
    std::printf("start-up to window mapped, %d runs each, alternating%s:\n", options.runs,
                options.through.empty() ? "" : ", under Wine");
    printSummary(nameOf(options.programs[0]), real);
    printSummary(nameOf(options.programs[1]), floor);
    char detail[96];
    std::snprintf(detail, sizeof detail, "%.1f ms / %.1f ms", real.ms, floor.ms);
    bool pass = report("start-up time, quarvel / floor", real.ms / floor.ms, budgets.time, detail);
    std::snprintf(detail, sizeof detail, "%.1f MiB / %.1f MiB", real.hwmMiB, floor.hwmMiB);
    pass = report("peak memory at start-up, quarvel / floor", real.hwmMiB / floor.hwmMiB,
                  budgets.memory, detail) &&
           pass;
    return pass ? EXIT_SUCCESS : EXIT_FAILURE;
}
