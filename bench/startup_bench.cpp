// Start-up as a person feels it: from starting the program to its first painted frame, the game
// against a bare window with one label in the same font (bare_window.cpp), each a whole process.
// Both are started with ASTRODRIFT_EXIT_AT_FIRST_FRAME set, so each writes the monotonic clock's
// time at its first frame and ends (window/first_frame.h); the clock is read here just before
// the process is spawned. Runs come in pairs, the order within a pair alternating, and the figure
// to compare is the median of the pairs' ratios, which a busy machine disturbs less than either
// median alone. Peak resident memory is each process's own, from the kernel.
//
//     astrodrift_bench_startup [--pairs N] [--show-output] [GAME BARE]
//
// The programs' own messages (a missing score key, Qt's notes) are dropped unless --show-output
// is given.
// The platform is the caller's: QT_QPA_PLATFORM=offscreen, or a DISPLAY (bench/run_window_bench.sh
// runs both). Exits 1 when a program fails to report its frame.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    double milliseconds = 0;
    double peakMB = 0;
};

long long MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `program`, reads its "first-frame <ns>" line and waits for it to end; nothing when it
// could not be started, ended badly or wrote no such line (said on stderr).
bool ShowOutput = false;

std::optional<Run> StartOnce(const std::string &program)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("astrodrift_bench_startup: pipe");
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    if (!ShowOutput)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> environment {"ASTRODRIFT_EXIT_AT_FIRST_FRAME=1"};
    for (char **entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "ASTRODRIFT_EXIT_AT_FIRST_FRAME=", 31) != 0)
            environment.emplace_back(*entry);
    }
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string name = program;
    char *argv[] = {name.data(), nullptr};

    pid_t child = 0;
    const long long started = MonotonicNanoseconds();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "astrodrift_bench_startup: cannot start %s: %s\n", program.c_str(),
                     std::strerror(spawned));
        close(out[0]);
        return std::nullopt;
    }

    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            output.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);

    long long frame = 0;
    const size_t at = output.find("first-frame ");
    if (at == std::string::npos || std::sscanf(output.c_str() + at, "first-frame %lld", &frame) != 1
        || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr,
                     "astrodrift_bench_startup: %s reported no first frame (status %d);"
                     " --show-output shows what it said\n",
                     program.c_str(), status);
        return std::nullopt;
    }
    // ru_maxrss is in kB.
    return Run {static_cast<double>(frame - started) / 1e6,
                static_cast<double>(usage.ru_maxrss) / 1024};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Beside(const char *name)
{
    std::string self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    self.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return self.substr(0, self.rfind('/') + 1) + name;
}

} // namespace

int main(int argc, char **argv)
{
    int pairs = 21;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pairs") == 0 && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--show-output") == 0)
            ShowOutput = true;
        else
            programs.emplace_back(argv[i]);
    }
    if (programs.empty())
        programs = {Beside("../astrodrift"), Beside("astrodrift_bench_bare_window")};
    if (programs.size() != 2) {
        std::fprintf(stderr,
                     "usage: astrodrift_bench_startup [--pairs N] [--show-output] [GAME BARE]\n");
        return 2;
    }

    // One start each first, so that both read their files from the page cache alike.
    if (!StartOnce(programs[0]) || !StartOnce(programs[1]))
        return 1;
    std::vector<double> game, bare, ratios, gameMB, bareMB;
    for (int pair = 0; pair < pairs; ++pair) {
        std::optional<Run> first = StartOnce(programs[pair % 2]);
        std::optional<Run> second = StartOnce(programs[1 - pair % 2]);
        if (!first || !second)
            return 1;
        if (pair % 2 == 1)
            std::swap(first, second);
        game.push_back(first->milliseconds);
        bare.push_back(second->milliseconds);
        ratios.push_back(first->milliseconds / second->milliseconds);
        gameMB.push_back(first->peakMB);
        bareMB.push_back(second->peakMB);
    }

    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *display = std::getenv("DISPLAY");
    std::printf("Start to first painted frame, %d pairs (%s)\n", pairs,
                platform != nullptr && *platform != '\0' ? platform
                    : display != nullptr                 ? display
                                                         : "default platform");
    std::printf("  game         median %7.2f ms   min %7.2f ms   peak memory %6.1f MB\n",
                Median(game), *std::min_element(game.begin(), game.end()), Median(gameMB));
    std::printf("  bare window  median %7.2f ms   min %7.2f ms   peak memory %6.1f MB\n",
                Median(bare), *std::min_element(bare.begin(), bare.end()), Median(bareMB));
    std::printf("  game / bare  median of the pairs' ratios %.3f (floor on an X server <= 1.5)\n",
                Median(ratios));
    std::printf("  peak memory  %.1f MB, limit 1.1 x bare + 5 MB = %.1f MB\n", Median(gameMB),
                1.1 * Median(bareMB) + 5);
    return 0;
}
