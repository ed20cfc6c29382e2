#include "platform/window/Messaging.h"

#include <QCoreApplication>
#include <QThread>

#include <deque>
#include <mutex>
#include <utility>

namespace kvx {
namespace {

/// Posted calls wait here, in order, under a lock of our own: Qt's queue hands them over through locks that a
/// ThreadSanitizer build cannot see, so what a worker posted would look unsynchronised when it runs.
class PostedCalls : public QObject {
    Q_OBJECT

public:
    void Add(std::function<void()> call)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_calls.push_back(std::move(call));
        }
        // By name, so that nothing of the call itself passes through Qt's queue.
        QMetaObject::invokeMethod(this, "RunNext", Qt::QueuedConnection);
    }

    Q_INVOKABLE void RunNext()
    {
        std::function<void()> next;
        {
            const std::scoped_lock lock(m_mutex);
            if (m_calls.empty())
                return;
            next = std::move(m_calls.front());
            m_calls.pop_front();
        }
        next();
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_calls;
};

/// Made as the library loads, on the thread that loads it, which is the one the application will run on, and kept
/// as long as the program. Made by the first worker to post, it would reach the user-interface thread only through
/// Qt's queue, which a ThreadSanitizer build cannot see.
PostedCalls* const g_posted = new PostedCalls;

PostedCalls& Posted()
{
    // A library loaded on some other thread than the application's hands its queue over once, before any post.
    if (QCoreApplication* application = QCoreApplication::instance();
        application && g_posted->thread() != application->thread() && g_posted->thread() == QThread::currentThread())
        g_posted->moveToThread(application->thread());
    return *g_posted;
}

QEvent::Type HostMessageType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

CHostMessageEvent::CHostMessageEvent(std::uint32_t number, std::uintptr_t first, std::intptr_t second)
    : QEvent(HostMessageType()), message(number), wParam(first), lParam(second)
{
}

const CHostMessageEvent* CHostMessageEvent::From(const QEvent* event)
{
    return event && event->type() == HostMessageType() ? static_cast<const CHostMessageEvent*>(event) : nullptr;
}

bool IsWindow(const QWidget* window)
{
    for (const QWidget* holder = window; holder; holder = holder->parentWidget()) {
        const auto* target = dynamic_cast<const CCmdTarget*>(holder);
        if (target && target->IsDestroyed())
            return false;
    }
    return window != nullptr;
}

void PostCall(const QPointer<QWidget>& window, std::function<void()> call)
{
    // Queued beside the application and not on the window, which only the user-interface thread may look at.
    PostToGuiThread([window, call = std::move(call)] {
        if (IsWindow(window))
            call();
    });
}

void PostToGuiThread(std::function<void()> call)
{
    if (QCoreApplication::instance())
        Posted().Add(std::move(call));
}

CCmdTarget* CommandTargetOf(QWidget* window)
{
    if (!IsWindow(window))
        return nullptr;
    for (; window; window = window->parentWidget()) {
        if (auto* target = dynamic_cast<CCmdTarget*>(window))
            return target;
    }
    return nullptr;
}

bool SendCommand(QWidget* window, CommandId id)
{
    CCmdTarget* target = CommandTargetOf(window);
    return target && target->SendCommand(id);
}

void PostCommand(const QPointer<QWidget>& window, CommandId id)
{
    PostCall(window, [window, id] { SendCommand(window, id); });
}

bool SendNotification(QWidget* window, CommandId id, NotifyCode code)
{
    CCmdTarget* target = CommandTargetOf(window);
    return target && target->SendNotification(id, code);
}

int detail::SendToHost(QWidget* window, std::uint32_t number, std::array<std::intptr_t, 2> parameters)
{
    CHostMessageEvent event(number, static_cast<std::uintptr_t>(parameters[0]), parameters[1]);
    return QCoreApplication::sendEvent(window, &event) ? 1 : 0;
}

} // namespace kvx

#include "Messaging.moc"
