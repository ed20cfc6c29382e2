/*
 * Keeps a list of benchmarks, filled while static objects are initialised, and main() runs those
 * that the filter picks, one after another in one process. TimeRatio() gives a benchmark its
 * figure and Report() prints it beside the goal. A missed goal is only marked in the output, while
 * a failed Require() throws, and as main() catches nothing, that ends the whole run.
 */
#include "bench/Bench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace kvx::bench {
namespace {

struct Benchmark {
    std::string_view name;
    Work run;
};

std::vector<Benchmark>& Benchmarks()
{
    // Register() is called by initialisers of static constants in other source files, whose order
    // is not fixed. A local static is built on first use, so the list exists whichever comes
    // first.
    static std::vector<Benchmark> benchmarks;
    return benchmarks;
}

/// Gives every thread that the process has now the cores of `cores`.
void SetProcessCores(const cpu_set_t& cores)
{
    const std::filesystem::path tasks = "/proc/self/task";
    for (const std::filesystem::directory_entry& task : std::filesystem::directory_iterator(tasks)) {
        const pid_t thread = static_cast<pid_t>(std::stol(task.path().filename().string()));
        // Another thread may end between the listing and this call, so its failure is ignored;
        // only the calling thread has to succeed. Threads started later inherit the cores of the
        // thread that starts them.
        if (sched_setaffinity(thread, sizeof(cores), &cores) != 0 && thread == gettid())
            throw std::runtime_error("cannot choose the cores of the benchmark");
    }
}

double Seconds(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

double TimeRatio(const Work& numerator, const Work& denominator, int rounds)
{
    // The first round replaces these. Best times of 30 ms and 20 ms give 1.5, even if they come
    // from different rounds.
    double bestNumerator = std::numeric_limits<double>::max();
    double bestDenominator = bestNumerator;
    for (int round = 0; round < rounds; ++round) {
        bestNumerator = std::min(bestNumerator, Seconds(numerator));
        bestDenominator = std::min(bestDenominator, Seconds(denominator));
    }
    return bestNumerator / bestDenominator;
}

long long PeakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        long long kilobytes = 0;
        // The kernel gives this figure in kilobytes, so 2048 becomes 2,097,152 bytes.
        if (key == "VmHWM:" && status >> kilobytes)
            return kilobytes * 1024;
    }
    throw std::runtime_error("no peak memory in /proc/self/status");
}

void ResetPeakMemory()
{
    malloc_trim(0);
    // On Linux, writing 5 here sets the VmHWM that PeakMemory() reads back to the present resident
    // size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

OneCore::OneCore()
{
    // Must be read before SetProcessCores() narrows the set, since the destructor restores from
    // it.
    if (sched_getaffinity(0, sizeof(m_before), &m_before) != 0)
        throw std::runtime_error("cannot read the cores of the benchmark");
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    SetProcessCores(one);
}

OneCore::~OneCore()
{
    try {
        SetProcessCores(m_before);
    } catch (const std::exception&) {
        // The rest of the run is then on one core too, which is slower but no less right.
    }
}

void Require(bool holds)
{
    if (!holds)
        throw std::runtime_error("a step of the benchmark failed");
}

void Report(std::string_view label, double ratio, Goal goal)
{
    const bool atLeast = goal.kind == Goal::Kind::AtLeast;
    // The unrounded ratio is compared: against "at most 12", 12 passes, but 12.004 prints as 12.00
    // and is missed.
    const bool met = atLeast ? ratio >= goal.ratio : ratio <= goal.ratio;
    std::printf("%-68s %6.2f x  (%s %g)%s\n", std::string(label).c_str(), ratio, atLeast ? "at least" : "at most",
                goal.ratio, met ? "" : "  MISSED");
    std::fflush(stdout);
}

bool Register(std::string_view name, Work benchmark)
{
    Benchmarks().push_back({name, std::move(benchmark)});
    return true;
}

} // namespace kvx::bench

int main(int argc, char** argv)
{
    // Declared before the application, so the folder is removed only after the application is
    // gone. The variables must be set before QApplication is built, which picks its platform then.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    // Read after QApplication has taken out the arguments that Qt itself understands.
    const std::string_view filter = argc > 1 ? argv[1] : "";
    for (const auto& benchmark : kvx::bench::Benchmarks())
        if (benchmark.name.find(filter) != std::string_view::npos)
            benchmark.run();
}
