#pragma once

#include "platform/window/CmdTarget.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <type_traits>

namespace kvx {

/// Whether `window` exists and neither it nor a window that holds it has been closed.
[[nodiscard]] bool IsWindow(const QWidget* window);

/// Runs `call` on the user-interface thread once the current event is done with, unless `window` is gone by then.
/// Any thread may post. A worker thread keeps its window in a QPointer that was made on the user-interface thread.
void PostCall(const QPointer<QWidget>& window, std::function<void()> call);
/// Runs `call` on the user-interface thread when it comes to it, from any thread, in the order of posting. What the
/// call captures passes under a lock of our own, which a ThreadSanitizer build sees, and not through Qt's queue.
/// Nothing runs it without an application.
void PostToGuiThread(std::function<void()> call);

/// Hands a message to a window and returns its handler's result; 0 without a window or a handler.
/// A window that is no CCmdTarget is a host's, and gets a CHostMessageEvent if the arguments fit into one.
template <class... Args>
int SendMessage(QWidget* window, Message<Args...> message, std::type_identity_t<Args>... args);

/// SendMessage, deferred by PostCall.
template <class... Args>
void PostMessage(const QPointer<QWidget>& window, Message<Args...> message, std::type_identity_t<Args>... args)
{
    PostCall(window, [=] { SendMessage(window.data(), message, args...); });
}

/// The nearest command target that is or holds `window`; null when there is none or it has been closed.
[[nodiscard]] CCmdTarget* CommandTargetOf(QWidget* window);

/// Gives a command to CommandTargetOf(window). Returns whether it was enabled and ran.
bool SendCommand(QWidget* window, CommandId id);

/// SendCommand, deferred by PostCall: whether the command is enabled is asked when its turn comes.
void PostCommand(const QPointer<QWidget>& window, CommandId id);

/// Gives a notification to CommandTargetOf(window). Returns whether it was handled.
bool SendNotification(QWidget* window, CommandId id, NotifyCode code);

namespace detail {
/// Gives a message to a window that is no command target, as the host's event. `window` is a live window.
int SendToHost(QWidget* window, std::uint32_t number, std::array<std::intptr_t, 2> parameters);
} // namespace detail

template <class... Args>
int SendMessage(QWidget* window, Message<Args...> message, std::type_identity_t<Args>... args)
{
    if (!IsWindow(window))
        return 0;
    if (auto* target = dynamic_cast<CCmdTarget*>(window))
        return target->HandleMessage(message, std::move(args)...);
    if constexpr (sizeof...(Args) <= 2 && ((std::is_integral_v<Args> || std::is_enum_v<Args>)&&...))
        return detail::SendToHost(window, message.number, {static_cast<std::intptr_t>(args)...});
    return 0;
}

} // namespace kvx
