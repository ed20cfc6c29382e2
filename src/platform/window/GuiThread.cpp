#include "platform/window/GuiThread.h"

#include "platform/window/Messaging.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace kvx {

struct CWorker::Finish {
    bool done = false; ///< Under the hand-off's mutex.
};

namespace {

thread_local std::stop_token currentStop;

/// One call that a worker hands to the user-interface thread.
struct Request {
    enum class State { Waiting, Running, Answered, GivenUp };

    std::function<void()> call;
    std::stop_token stop;         ///< The caller's run.
    State state = State::Waiting; ///< Under the hand-off's mutex.
    /// The windows that the call has shown. Only the user-interface thread looks at them.
    std::vector<QPointer<QWidget>> opened;
    /// The event loop level that the call runs at, on the user-interface thread.
    int loopLevel = 0;
    /// What waits for the call to return. Only the user-interface thread looks at it.
    std::vector<std::function<void()>> afterwards;
};

using RequestPtr = std::shared_ptr<Request>;

/// The hand-off: calls waiting for the user-interface thread, and those it is in. One mutex covers the states and
/// the finishing of workers, so that a join waits for either with one condition.
struct HandOffs {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<RequestPtr> waiting;
    /// Innermost last. Only the user-interface thread changes it.
    std::vector<RequestPtr> running;
};

HandOffs& Shared()
{
    static HandOffs handOffs;
    return handOffs;
}

/// Whether `window`, shown while `call` is the innermost call, is the call's own: shown by the call itself, before
/// any loop of its own runs, or over a window of the call. Events that the call's dialog lets through meanwhile may
/// show windows of others, such as another job's printing dialog, which a given-up call must leave open.
bool IsOpenedBy(const Request& call, const QWidget& window)
{
    if (QThread::currentThread()->loopLevel() == call.loopLevel)
        return true;
    for (const QWidget* parent = window.parentWidget(); parent; parent = parent->parentWidget()) {
        if (std::ranges::any_of(call.opened, [parent](const QPointer<QWidget>& own) { return own == parent; }))
            return true;
    }
    return false;
}

/// Notes each window that a call shows, for the call that is innermost.
class OpenedWindows : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && !Shared().running.empty()) {
            auto* widget = static_cast<QWidget*>(watched);
            Request& call = *Shared().running.back();
            if (widget->isWindow() && IsOpenedBy(call, *widget))
                call.opened.emplace_back(widget);
        }
        return false;
    }
};

void WatchOpenedWindows()
{
    static OpenedWindows* const watch = [] {
        auto* filter = new OpenedWindows;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
        return filter;
    }();
    static_cast<void>(watch);
}

/// Closes, innermost first, what a given-up call has open. Its loops end once control returns to them.
void CloseOpened(Request& request)
{
    // Taken out first: closing a window may open or close others while the loop runs.
    const std::vector<QPointer<QWidget>> opened = std::exchange(request.opened, {});
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
        const QPointer<QWidget>& window = *it;
        if (!window || !window->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->reject();
        else
            window->close();
    }
}

void Serve(const RequestPtr& request)
{
    request->loopLevel = QThread::currentThread()->loopLevel();
    Shared().running.push_back(request);
    request->call();
    Shared().running.pop_back();
    // From the event loop, so that none of it runs inside a join, which runs no other event.
    for (std::function<void()>& then : std::exchange(request->afterwards, {}))
        PostToGuiThread(std::move(then));
    // Nobody waits for the result of a call that was given up, and what it opened has been closed.
    request->opened.clear();
    const std::scoped_lock lock(Shared().mutex);
    if (request->state == Request::State::Running)
        request->state = Request::State::Answered;
    Shared().changed.notify_all();
}

/// Runs the calls that wait, on the user-interface thread. Calls of stopped runs are given up.
void ServeWaiting()
{
    WatchOpenedWindows();
    for (;;) {
        std::unique_lock lock(Shared().mutex);
        if (Shared().waiting.empty())
            return;
        const RequestPtr request = Shared().waiting.front();
        Shared().waiting.pop_front();
        if (request->stop.stop_requested()) {
            request->state = Request::State::GivenUp;
            Shared().changed.notify_all();
            continue;
        }
        request->state = Request::State::Running;
        lock.unlock();
        Serve(request);
    }
}

/// Runs of workers that have started and not returned.
std::atomic<int> g_runningWorkers{0};

} // namespace

bool IsGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

std::stop_token CurrentStop()
{
    return currentStop;
}

CCurrentStop::CCurrentStop(std::stop_token stop) : m_previous(std::exchange(currentStop, std::move(stop))) {}

CCurrentStop::~CCurrentStop()
{
    currentStop = std::move(m_previous);
}

bool detail::HandOff(std::function<void()> call)
{
    // Without an application there is no user to ask.
    if (!QCoreApplication::instance())
        return false;
    const auto request = std::make_shared<Request>(Request{std::move(call), CurrentStop()});
    HandOffs& shared = Shared();
    std::unique_lock lock(shared.mutex);
    if (request->stop.stop_requested())
        return false;
    shared.waiting.push_back(request);
    // A join of this run may be waiting to serve it.
    shared.changed.notify_all();
    PostToGuiThread(&ServeWaiting);

    const auto over = [&] {
        return request->state == Request::State::Answered || request->state == Request::State::GivenUp;
    };
    if (shared.changed.wait(lock, request->stop, over))
        return request->state == Request::State::Answered;

    // Stopped first: the call is not started any more, or what it has open is closed on its own thread.
    const Request::State state = std::exchange(request->state, Request::State::GivenUp);
    if (state == Request::State::Waiting)
        std::erase(shared.waiting, request);
    else if (state == Request::State::Running)
        PostToGuiThread([request] { CloseOpened(*request); });
    return false;
}

CWorker::~CWorker()
{
    RequestStop();
    JoinWorker(*this);
}

int CWorker::CountRunning()
{
    return g_runningWorkers.load();
}

void CWorker::Start(std::function<void()> run)
{
    JoinWorker(*this);
    m_stop = std::stop_source();
    m_finish = std::make_shared<Finish>();
    ++g_runningWorkers;
    m_thread = std::thread([run = std::move(run), stop = m_stop.get_token(), finish = m_finish] {
        {
            const CCurrentStop current(stop);
            run();
        }
        {
            const std::scoped_lock lock(Shared().mutex);
            finish->done = true;
            Shared().changed.notify_all();
        }
        // The last the run does: a join returns only after it.
        --g_runningWorkers;
    });
}

void JoinWorker(CWorker& worker)
{
    if (!worker.m_thread.joinable())
        return;
    const std::stop_token run = worker.m_stop.get_token();
    const auto ofRun = [&](const RequestPtr& request) { return request->stop == run; };
    const bool onGuiThread = IsGuiThread();
    HandOffs& shared = Shared();
    std::unique_lock lock(shared.mutex);
    while (!worker.m_finish->done) {
        // A run that goes on gets its answers from the user, as it would without the join.
        if (!run.stop_requested()) {
            const auto next = onGuiThread ? std::ranges::find_if(shared.waiting, ofRun) : shared.waiting.end();
            if (next == shared.waiting.end()) {
                shared.changed.wait(lock);
                continue;
            }
            const RequestPtr request = *next;
            shared.waiting.erase(next);
            request->state = Request::State::Running;
            lock.unlock();
            Serve(request);
            lock.lock();
            continue;
        }

        for (const RequestPtr& request : shared.waiting) {
            if (ofRun(request))
                request->state = Request::State::GivenUp;
        }
        std::erase_if(shared.waiting, ofRun);

        // The calls of the run that this thread is inside, further down its stack. Only the user-interface thread
        // may look at them; elsewhere a worker that gives up its call closes it through the event loop.
        std::vector<RequestPtr> toClose;
        for (const RequestPtr& request : shared.running) {
            if (!onGuiThread)
                break;
            if (!ofRun(request))
                continue;
            if (request->state != Request::State::Running && request->opened.empty())
                continue;
            request->state = Request::State::GivenUp;
            toClose.push_back(request);
        }
        shared.changed.notify_all();
        if (!toClose.empty()) {
            lock.unlock();
            for (const RequestPtr& request : toClose)
                CloseOpened(*request);
            lock.lock();
            continue;
        }
        shared.changed.wait(lock);
    }
    lock.unlock();
    worker.m_thread.join();
}

bool IsServingCallOf(const CWorker& worker)
{
    if (!IsGuiThread())
        return false;
    const std::stop_token run = worker.m_stop.get_token();
    return std::ranges::any_of(Shared().running, [&](const RequestPtr& request) { return request->stop == run; });
}

bool DeferUntilServed(const CWorker& worker, std::function<void()> then)
{
    if (!IsGuiThread())
        return false;
    const std::stop_token run = worker.m_stop.get_token();
    const auto outermost =
        std::ranges::find_if(Shared().running, [&](const RequestPtr& request) { return request->stop == run; });
    if (outermost == Shared().running.end())
        return false;
    (*outermost)->afterwards.push_back(std::move(then));
    return true;
}

} // namespace kvx
