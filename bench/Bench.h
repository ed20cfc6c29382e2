#pragma once

#include <functional>
#include <string_view>

#include <sched.h>

/// Speed is stated as the ratio of two things measured in the same run, never as a time.
namespace kvx::bench {

using Work = std::function<void()>;

/// The bound that a ratio is meant to keep.
struct Goal {
    enum class Kind { AtLeast, AtMost };
    Kind kind;
    double ratio;
};

constexpr Goal AtLeast(double ratio)
{
    return {Goal::Kind::AtLeast, ratio};
}

constexpr Goal AtMost(double ratio)
{
    return {Goal::Kind::AtMost, ratio};
}

/// The time of `numerator` over that of `denominator`. The two run in turns and the best round of
/// each counts, which keeps the rest of the machine's load out of the figure.
[[nodiscard]] double TimeRatio(const Work& numerator, const Work& denominator, int rounds = 15);

/// Keeps the process on the core that it runs on while this lives, the threads that it starts later included. Qt
/// draws a large image on its own threads as well, and a figure against that would tell how many cores stood idle.
class OneCore {
public:
    OneCore();
    ~OneCore();
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

private:
    cpu_set_t m_before;
};

/// Ends the benchmark's program with an error unless `holds`: a step that failed would make its figure meaningless.
void Require(bool holds);

/// The peak of this process's resident memory since it began, or since ResetPeakMemory(), in bytes.
[[nodiscard]] long long PeakMemory();

/// Lets the peak start again from what the process holds now. The heap's free memory goes back to the system first,
/// so that neither what came before nor what the allocator kept of it hides what follows.
void ResetPeakMemory();

/// Prints one line of results.
void Report(std::string_view label, double ratio, Goal goal);

/// Adds a benchmark to the program. Use KVX_BENCHMARK.
bool Register(std::string_view name, Work benchmark);

} // namespace kvx::bench

/// Defines a benchmark. The program runs those whose names contain its argument, or all.
#define KVX_BENCHMARK(name)                                                                                            \
    static void name();                                                                                                \
    [[maybe_unused]] static const bool name##Registered = kvx::bench::Register(#name, name);                           \
    static void name()
