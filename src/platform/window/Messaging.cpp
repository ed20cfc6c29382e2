#include "platform/window/Messaging.h"

#include <QCoreApplication>

namespace kvx {
namespace {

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
    // Queued on the application and not on the window, which only the user-interface thread may look at.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [window, call = std::move(call)] {
            if (IsWindow(window))
                call();
        },
        Qt::QueuedConnection);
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
