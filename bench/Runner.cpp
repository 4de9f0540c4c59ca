// SPDX-License-Identifier: MIT
// Torvane bench — runs every measurement several times and prints one table of medians,
// each beside the plain-Qt floor measured in the same run.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// How many times each measurement repeats; each table figure is the median over these runs.
constexpr int kStartRuns = 9;
constexpr int kCallgrindRuns = 3;
constexpr int kRouletteRuns = 5;
constexpr int kIdleRuns = 3;
// The settle lets the idle programs finish starting before the first count. The window is the span
// counted, which the idle row's label and the summary both call 5 s.
constexpr auto kIdleSettle = 1500ms;
constexpr auto kIdleWindow = 5s;

// One finished child: wall time from fork to reaping, user plus system CPU, peak resident memory,
// exit status and everything it wrote to stdout.
struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    double peakRssMiB = 0;
    int status = -1;
    std::string out;
};

// Offscreen sets QT_QPA_PLATFORM in the child; X unsets it, so Qt opens the display named by
// DISPLAY.
enum class Display { Offscreen, X };

void setDisplay(Display display)
{
    if (display == Display::Offscreen)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    else
        unsetenv("QT_QPA_PLATFORM");
}

// Forks without waiting. The child redirects stdout to outFd when that is not negative and stderr
// to /dev/null, then execvp searches PATH. If exec fails, the child exits with 127, which run()
// reports as status 127.
pid_t spawn(const std::vector<std::string>& command, Display display, int outFd)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setDisplay(display);
        if (outFd >= 0)
            dup2(outFd, STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO); // Qt's and valgrind's chatter would break the table
        std::vector<char*> argv;
        for (const std::string& arg : command)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Runs to the end; rusage of the child alone, through wait4.
Run run(const std::vector<std::string>& command, Display display)
{
    // Any pipe failure ends the whole runner with status 2.
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(2);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn(command, display, pipeFds[1]);
    // The parent closes its write end, so read() sees end of file once the child exits; otherwise
    // the loop would never end.
    close(pipeFds[1]);
    Run result;
    char buffer[4096];
    // Reading to end of file before waiting keeps a child that fills the pipe from blocking on its
    // write while the parent waits.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.out.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    // wait4 returns the resource use of this one child.
    wait4(pid, &status, 0, &usage);
    result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    result.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    // ru_maxrss is in KiB on Linux, so 51200 gives 50.0 MiB.
    result.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // A child killed by a signal is reported as a shell would report it: SIGKILL, signal 9, gives
    // 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

// Sorts a copy. An odd count takes the middle value; an even count takes the mean of the two
// middle values, so {3,1,4,2} gives (2+3)/2 = 2.5. No values give 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Any nonzero status names the command on stderr and ends the runner with status 1.
void require(const Run& r, const std::string& what)
{
    if (r.status != 0) {
        std::fprintf(stderr, "%s failed with status %d\n", what.c_str(), r.status);
        std::exit(1);
    }
}

// Figures printed as key=value on the line that starts with `tag`.
std::map<std::string, double> figures(const std::string& out, const std::string& tag)
{
    std::map<std::string, double> values;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(tag, 0) != 0)
            continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            const auto eq = word.find('=');
            if (eq != std::string::npos)
                values[word.substr(0, eq)] = std::atof(word.c_str() + eq + 1);
        }
    }
    return values;
}

// Instructions of the whole run, or of the part the program dumped itself (its ticks).
double instructions(const std::string& program, Display display = Display::Offscreen, bool dumped = false)
{
    // The file is named after the runner's pid. With `dumped`, the ".1" file is read instead,
    // which holds the dump the program wrote itself.
    const std::string file = "/tmp/torvane-bench-callgrind." + std::to_string(getpid());
    require(run({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + file, program}, display),
        "callgrind " + program);
    std::ifstream in(dumped ? file + ".1" : file);
    double total = 0;
    // The last "totals:" or "summary:" line wins. If the file is missing, the total stays 0. Both
    // files are removed whichever was read.
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
            total = std::atof(line.c_str() + line.find(':') + 1);
    }
    std::remove(file.c_str());
    std::remove((file + ".1").c_str());
    return total;
}

// Voluntary and involuntary switches of every thread: each is the thread waking up.
long switches(pid_t pid)
{
    // Adds both switch counts from every /proc task of the process. It returns -1 if the task
    // directory cannot be opened, for example once the process has gone.
    long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr)
        return -1;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream status(tasks + "/" + entry->d_name + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::atol(line.c_str() + line.find(':') + 1);
        }
    }
    closedir(dir);
    return total;
}

// Wake-ups of each program over the idle window, all of them left alone at once.
std::vector<long> idleWakeUps(const std::vector<std::vector<std::string>>& commands)
{
    std::vector<pid_t> pids;
    // All programs start together under X, with stdout left inherited.
    for (const auto& command : commands)
        pids.push_back(spawn(command, Display::X, -1));
    std::this_thread::sleep_for(kIdleSettle);
    std::vector<long> before;
    for (pid_t pid : pids)
        before.push_back(switches(pid));
    std::this_thread::sleep_for(kIdleWindow);
    std::vector<long> wakeUps;
    for (std::size_t i = 0; i < pids.size(); ++i) {
        const long after = switches(pids[i]);
        // A count of -1 before or after makes the wake-ups -1. Each program is then sent SIGTERM
        // and reaped.
        wakeUps.push_back(before[i] < 0 || after < 0 ? -1 : after - before[i]);
        kill(pids[i], SIGTERM);
        waitpid(pids[i], nullptr, 0);
    }
    return wakeUps;
}

// Median of each benchmark, by name, from Google Benchmark's CSV.
std::map<std::string, double> microBenchmarks(const std::string& program)
{
    // Seven repetitions, reporting only aggregates, as CSV.
    const Run r =
        run({program, "--benchmark_repetitions=7", "--benchmark_report_aggregates_only=true", "--benchmark_format=csv"},
            Display::Offscreen);
    require(r, program);
    std::map<std::string, double> medians;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        const auto comma = line.find(',');
        if (comma == std::string::npos)
            continue;
        std::string name = line.substr(0, comma);
        std::erase(name, '"');
        const std::string suffix = "_median";
        // Only rows whose name ends in "_median" are kept, which also skips the header row.
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::istringstream cells(line.substr(comma + 1));
        std::string iterations, real, cpu, unit;
        // The fields after the name are iterations, real time, CPU time and unit, and the CPU time
        // is the one used.
        std::getline(cells, iterations, ',');
        std::getline(cells, real, ',');
        std::getline(cells, cpu, ',');
        std::getline(cells, unit, ',');
        // Converted to ns: a CPU time of 1.25 in "us" gives 1250, stored under the name with
        // "_median" removed. Any other unit is taken as it stands.
        double ns = std::atof(cpu.c_str());
        if (unit.find("us") != std::string::npos)
            ns *= 1e3;
        else if (unit.find("ms") != std::string::npos)
            ns *= 1e6;
        medians[name.substr(0, name.size() - suffix.size())] = ns;
    }
    return medians;
}

// With no floor, the floor and ratio cells stay blank. With an empty target, no verdict is printed
// and `met` is not read.
struct Row {
    std::string figure;
    double game;
    std::optional<double> floor;
    std::string target;
    bool met;
};

void print(const std::vector<Row>& rows)
{
    std::printf("| %-44s | %12s | %12s | %6s | %-24s |\n", "figure", "game", "floor", "ratio", "target");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(14, '-').c_str(),
        std::string(14, '-').c_str(), std::string(8, '-').c_str(), std::string(26, '-').c_str());
    for (const Row& row : rows) {
        char floor[32] = "", ratio[32] = "";
        if (row.floor) {
            std::snprintf(floor, sizeof floor, "%.3f", *row.floor);
            // The ratio is game ÷ floor, so 0.42 against 0.30 prints 1.40. A zero floor prints
            // 1.00 if the game figure is also zero, and inf otherwise.
            if (*row.floor != 0)
                std::snprintf(ratio, sizeof ratio, "%.2f", row.game / *row.floor);
            else
                std::snprintf(ratio, sizeof ratio, "%s", row.game == 0 ? "1.00" : "inf");
        }
        const std::string verdict = row.target.empty() ? "" : (row.met ? "met: " : "MISSED: ") + row.target;
        std::printf(
            "| %-44s | %12.3f | %12s | %6s | %-24s |\n", row.figure.c_str(), row.game, floor, ratio, verdict.c_str());
    }
}

} // namespace

int main()
{
    // The roulette and idle runs need X, so the runner exits with status 2 when no display is set.
    if (std::getenv("DISPLAY") == nullptr) {
        std::fputs("torvane_bench needs an X display for the roulette and idle figures; run it through "
                   "bench/run.sh, which starts Xvfb\n",
            stderr);
        return 2;
    }
    const std::string game = TORVANE_BENCH_GAME;
    const std::string startGame = TORVANE_BENCH_STARTUP_GAME;
    const std::string startBare = TORVANE_BENCH_STARTUP_BARE;
    const std::string rouletteGame = TORVANE_BENCH_ROULETTE_GAME;
    const std::string rouletteBare = TORVANE_BENCH_ROULETTE_BARE;

    std::vector<Row> rows;
    std::fputs("start-up...\n", stderr);
    // One unmeasured run of each first, so the first measured run does not pay for cold caches.
    run({startGame}, Display::Offscreen); // warms the caches for both
    run({startBare}, Display::Offscreen);
    std::vector<double> wall[2], cpu[2], rss[2];
    for (int i = 0; i < kStartRuns; ++i) {
        // Game and floor alternate within each round, so changes in machine load fall on both
        // alike.
        for (int which = 0; which < 2; ++which) {
            const Run r = run({which == 0 ? startGame : startBare}, Display::Offscreen);
            require(r, which == 0 ? startGame : startBare);
            wall[which].push_back(r.wallMs);
            cpu[which].push_back(r.cpuMs);
            rss[which].push_back(r.peakRssMiB);
        }
    }
    std::fputs("callgrind...\n", stderr);
    std::vector<double> instr[2];
    for (int i = 0; i < kCallgrindRuns; ++i) {
        instr[0].push_back(instructions(startGame) / 1e6);
        instr[1].push_back(instructions(startBare) / 1e6);
    }
    const double instrGame = median(instr[0]), instrBare = median(instr[1]);
    const double rssGame = median(rss[0]), rssBare = median(rss[1]);
    rows.push_back({"start-up wall, offscreen (ms)", median(wall[0]), median(wall[1]), "", true});
    rows.push_back({"start-up CPU, offscreen (ms)", median(cpu[0]), median(cpu[1]), "", true});
    // The instruction and memory targets are met only when the game is no higher than the floor.
    rows.push_back({"start-up instructions (M, callgrind)", instrGame, instrBare, "<= floor", instrGame <= instrBare});
    rows.push_back({"start-up peak RSS (MiB)", rssGame, rssBare, "<= floor", rssGame <= rssBare});

    std::fputs("roulette under X...\n", stderr);
    std::map<std::string, std::vector<double>> roulette[2];
    for (int i = 0; i < kRouletteRuns; ++i) {
        for (int which = 0; which < 2; ++which) {
            const Run r = run({which == 0 ? rouletteGame : rouletteBare}, Display::X);
            require(r, which == 0 ? rouletteGame : rouletteBare);
            for (const auto& [key, value] : figures(r.out, "roulette"))
                roulette[which][key].push_back(value);
        }
    }
    // Gives the medians of one key for game and floor, times `scale`; 1e-3 turns µs into ms. A key
    // absent from every run gives 0.
    const auto both = [&](const char* key, double scale) {
        return std::pair{median(roulette[0][key]) * scale, median(roulette[1][key]) * scale};
    };
    const auto [tickCpu, tickCpuBare] = both("cpu_us_per_tick", 1e-3);
    const auto [devMedian, devMedianBare] = both("dev_median_us", 1e-3);
    const auto [devP99, devP99Bare] = both("dev_p99_us", 1e-3);
    const auto [devMax, devMaxBare] = both("dev_max_us", 1e-3);
    const auto [painted, paintedBare] = both("painted_px_per_tick", 1);
    const auto [paints, paintsBare] = both("paints_per_tick", 1);
    const auto [tickUser, tickUserBare] = both("user_us_per_tick", 1e-3);
    const auto [tickSystem, tickSystemBare] = both("system_us_per_tick", 1e-3);
    const auto [tickSwitches, tickSwitchesBare] = both("switches_per_tick", 1);
    rows.push_back({"roulette CPU per tick, 125 ticks (ms)", tickCpu, tickCpuBare, "<= 0.5 ms", tickCpu <= 0.5});
    rows.push_back({"  of which user (ms)", tickUser, tickUserBare, "", true});
    rows.push_back({"  of which system (ms)", tickSystem, tickSystemBare, "", true});
    rows.push_back({"  context switches per tick", tickSwitches, tickSwitchesBare, "", true});
    // Dividing by 125e3 gives thousands of instructions per tick over 125 ticks: 250,000,000
    // becomes 2000 K.
    const double tickInstructions = instructions(rouletteGame, Display::X, true) / 125e3;
    const double tickInstructionsBare = instructions(rouletteBare, Display::X, true) / 125e3;
    rows.push_back({"  instructions per tick (K, callgrind)", tickInstructions, tickInstructionsBare, "", true});
    rows.push_back({"tick deviation from 40 ms, median (ms)", devMedian, devMedianBare, "", true});
    rows.push_back({"tick deviation from 40 ms, p99 (ms)", devP99, devP99Bare, "<= 2 ms", devP99 <= 2.0});
    rows.push_back({"tick deviation from 40 ms, max (ms)", devMax, devMaxBare, "", true});
    rows.push_back({"repainted pixels per tick", painted, paintedBare, "", true});
    rows.push_back({"paint events per tick", paints, paintsBare, "", true});

    std::fputs("idle...\n", stderr);
    std::vector<double> idle[2];
    for (int i = 0; i < kIdleRuns; ++i) {
        // The game program runs against the start-up floor given "--stay".
        const std::vector<long> wakeUps = idleWakeUps({{game}, {startBare, "--stay"}});
        idle[0].push_back(static_cast<double>(wakeUps[0]));
        idle[1].push_back(static_cast<double>(wakeUps[1]));
    }
    const double idleGame = median(idle[0]);
    // The target is no wake-ups at all while the game sits idle.
    rows.push_back({"idle wake-ups in 5 s (context switches)", idleGame, median(idle[1]), "0", idleGame == 0});

    std::fputs("micro-benchmarks...\n", stderr);
    const auto handlers = microBenchmarks(TORVANE_BENCH_HANDLERS);
    const auto runtime = microBenchmarks(TORVANE_BENCH_RUNTIME);
    // A benchmark missing from the CSV reads as 0.
    const auto at = [](const std::map<std::string, double>& m, const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0 : it->second;
    };
    // The plain digit step is the floor for the four handler rows; the two runtime rows use the
    // matching handler figure as theirs.
    const double plain = at(handlers, "PlainTickBaseline");
    rows.push_back({"Timer1_Timer (ns) vs plain digit step", at(handlers, "Timer1Tick"), plain, "", true});
    rows.push_back({"round: start, tick, hand with Judge (ns)", at(handlers, "RoundWithJudge"), plain, "", true});
    rows.push_back({"Form_KeyDown, unused key (ns)", at(handlers, "KeyDownIgnoredKey"), plain, "", true});
    rows.push_back(
        {"Form_KeyDown, start during roulette (ns)", at(handlers, "KeyDownStartDuringRoulette"), plain, "", true});
    rows.push_back({"Runtime tick + widget update (ns) vs handler", at(runtime, "RuntimeTimer1Tick"),
        at(handlers, "Timer1Tick"), "", true});
    rows.push_back({"Runtime key, unused (ns) vs handler", at(runtime, "RuntimeKeyIgnored"),
        at(handlers, "KeyDownIgnoredKey"), "", true});

    // The run counts are filled in from the constants above, but 125 ticks, 5 of warm-up and 7
    // repetitions are fixed text.
    std::printf(
        "\nTorvane bench: medians of %d start-ups (%d under callgrind), %d roulettes of 125 ticks after 5 of warm-up "
        "(1 under callgrind), %d idle spells of 5 s, 7 benchmark repetitions.\n",
        kStartRuns, kCallgrindRuns, kRouletteRuns, kIdleRuns);
    std::printf("Floor: plain Qt widgets of the same kinds in the same geometries, made without the game's "
                "builder, after the same application set-up as the game (style, fonts, window icon); no pictures. "
                "Roulette floor: "
                "a 40 ms timer swapping two pairs of 200 x 200 boxes in that window.\n\n");
    print(rows);
    return 0;
}
