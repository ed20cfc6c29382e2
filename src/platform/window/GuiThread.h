#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

namespace kvx {

/// Whether the calling thread is the user-interface thread: the application object's, or the first to ask when
/// there is none.
[[nodiscard]] bool IsGuiThread();

/// The stop of the run that the calling thread works for. On the user-interface thread, and on a thread that runs
/// nothing of a CWorker, it is one that can never be requested.
[[nodiscard]] std::stop_token CurrentStop();

/// Makes `stop` the calling thread's current stop while it lives.
class [[nodiscard]] CCurrentStop {
public:
    explicit CCurrentStop(std::stop_token stop);
    ~CCurrentStop();
    CCurrentStop(const CCurrentStop&) = delete;
    CCurrentStop& operator=(const CCurrentStop&) = delete;

private:
    std::stop_token m_previous;
};

namespace detail {
/// Runs `call` on the user-interface thread, or gives it up. Returns false when the current stop came first, or a
/// join gave the call up: then `call` never ran, or what it opened has been closed and its result is not wanted.
[[nodiscard]] bool HandOff(std::function<void()> call);
} // namespace detail

/// Lets a worker reach the user: runs `call` on the user-interface thread and returns its result. On that thread it
/// simply calls. From a worker it waits for the result or for the current stop, whichever comes first; stopped, it
/// returns `unattended`, the answer without the user (Cancel, a box's last button), at once, and whatever the call
/// has opened, a dialog or a message box, is closed.
///
/// A stopped caller goes on while the call may still be running, so the call captures what it needs by value and
/// works on nothing of the caller's.
template <class Result>
[[nodiscard]] Result RunOnGuiThread(std::function<Result()> call, Result unattended)
{
    if (IsGuiThread())
        return call();
    auto result = std::make_shared<std::optional<Result>>();
    const bool answered = detail::HandOff([call = std::move(call), result] { *result = call(); });
    return answered && *result ? std::move(**result) : std::move(unattended);
}

/// One thread of work beside the user interface, with a stop that holds for the whole run once it is requested.
/// The run sees the stop as the thread's CurrentStop(). Created and joined on the user-interface thread.
class CWorker {
public:
    CWorker() = default;
    /// Requests the stop and joins.
    ~CWorker();
    CWorker(const CWorker&) = delete;
    CWorker& operator=(const CWorker&) = delete;

    /// Starts `run` with a new stop. A worker that is still there is joined first.
    void Start(std::function<void()> run);
    /// The stop of the present run; it stays requested until the next Start.
    void RequestStop() { m_stop.request_stop(); }
    [[nodiscard]] std::stop_token StopToken() const { return m_stop.get_token(); }
    /// Started and not yet joined.
    [[nodiscard]] bool Joinable() const { return m_thread.joinable(); }
    /// The runs of every worker of the process that have started and not yet returned.
    [[nodiscard]] static int CountRunning();

private:
    friend void JoinWorker(CWorker& worker);
    friend bool IsServingCallOf(const CWorker& worker);
    friend bool DeferUntilServed(const CWorker& worker, std::function<void()> then);

    struct Finish;

    std::stop_source m_stop;
    std::shared_ptr<Finish> m_finish;
    std::thread m_thread;
};

/// Joins `worker` from the user-interface thread, serving the hand-off meanwhile. Once the worker's stop has been
/// requested, calls of its run get their answer without the user, and what they opened is closed; before that they
/// are the user's as ever. No other event runs, so nothing re-enters the caller. Nothing happens when the worker has
/// been joined already. A worker whose call this thread is inside cannot end before that call does: join it only
/// stopped.
void JoinWorker(CWorker& worker);

/// This thread, the user-interface thread, is inside a call of `worker`'s present run, further down its stack.
[[nodiscard]] bool IsServingCallOf(const CWorker& worker);

/// When this thread, the user-interface thread, is inside a call of `worker`'s present run, runs `then` from the
/// event loop once the outermost such call has returned, and gives true. False, with `then` dropped, otherwise.
/// What a call of the run may not do further down its own stack, such as starting the worker again, waits so.
[[nodiscard]] bool DeferUntilServed(const CWorker& worker, std::function<void()> then);

} // namespace kvx
