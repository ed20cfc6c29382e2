#pragma once

#include "platform/window/Command.h"
#include "platform/window/Message.h"

#include <QString>

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace kvx {

/// The state of a command, as its update handler sets it. It starts enabled and without a check mark.
class CCmdUI {
public:
    explicit CCmdUI(CommandId id) : m_id(id) {}

    [[nodiscard]] CommandId Id() const { return m_id; }

    void Enable(bool enabled = true) { m_enabled = enabled; }
    void SetCheck(bool checked = true) { m_checked = checked; }
    void SetText(const QString& text) { m_text = text; }

    [[nodiscard]] bool IsEnabled() const { return m_enabled; }
    [[nodiscard]] bool IsCheckable() const { return m_checked.has_value(); }
    [[nodiscard]] bool IsChecked() const { return m_checked.value_or(false); }
    [[nodiscard]] const std::optional<QString>& Text() const { return m_text; }

private:
    CommandId m_id;
    bool m_enabled = true;
    std::optional<bool> m_checked;
    std::optional<QString> m_text;
};

/// What a notification says about its id. Notifications are routed like commands but are never disabled.
enum class NotifyCode : int {};

/// The commands that one handler serves: an id, a braced list of ids, or a `CommandRange{first, last}`.
struct CommandSet {
    CommandSet(CommandId id) : ids{id} {}
    CommandSet(std::initializer_list<CommandId> list) : ids(list) {}
    CommandSet(CommandRange range);

    std::vector<CommandId> ids;
};

/// Whatever handles commands and messages: a view, a document, a frame, or any widget that also derives from this.
///
/// Handlers are mapped in the constructor. Each is a member function or a lambda:
///
///     MapCommand(Cmd::View100, &CBaseView::OnView100, &CBaseView::OnUpdateZoom);
///     MapCommand({Cmd::Bold, Cmd::Italic}, [this](CommandId id) { Toggle(id); }, &CBaseView::HasText);
///     MapMessage(WM_SETSTATUSUNITS, &CViewStatusBar::OnSetUnits);
///
/// A later mapping replaces an earlier one, so a derived class overrides by mapping again.
class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    /// A command handler takes nothing or the CommandId.
    template <class Handler>
    void MapCommand(const CommandSet& commands, Handler handler)
    {
        auto bound = Bind(handler);
        if constexpr (std::is_invocable_v<decltype(bound), CommandId>)
            AddCommandHandler(commands, bound);
        else
            AddCommandHandler(commands, [bound](CommandId) { bound(); });
    }

    template <class Handler, class Update>
    void MapCommand(const CommandSet& commands, Handler handler, Update update)
    {
        MapCommand(commands, handler);
        MapUpdate(commands, update);
    }

    /// An update handler takes a CCmdUI&, or takes nothing and returns whether the command is enabled.
    template <class Update>
    void MapUpdate(const CommandSet& commands, Update update)
    {
        AddUpdateHandler(commands, MakeUpdateHandler(update));
    }

    /// Maps a handler and an update handler that serve while `active` returns true, and leaves the command to what
    /// was mapped before otherwise. So a derived class takes over a command in one of its modes only.
    template <class Active, class Handler, class Update>
    void MapCommandWhile(const CommandSet& commands, Active active, Handler handler, Update update)
    {
        auto bound = Bind(handler);
        CommandHandler command;
        if constexpr (std::is_invocable_v<decltype(bound), CommandId>)
            command = bound;
        else
            command = [bound](CommandId) { bound(); };
        AddHandlersWhile(commands, Bind(active), command, MakeUpdateHandler(update));
    }

    /// A notification handler takes nothing.
    template <class Handler>
    void MapNotification(CommandId id, NotifyCode code, Handler handler)
    {
        m_notifications[{id, code}] = Bind(handler);
    }

    /// A message handler takes the message's arguments. It may return the sender's result, which is 1 otherwise.
    template <class... Args, class Handler>
    void MapMessage(Message<Args...> message, Handler handler)
    {
        m_messages[message.number] = MessageHandler<Args...>([bound = Bind(handler)](Args... args) -> int {
            if constexpr (std::is_void_v<decltype(bound(std::move(args)...))>) {
                bound(std::move(args)...);
                return 1;
            } else {
                return bound(std::move(args)...);
            }
        });
    }

    /// The state of a command on this target's route. The first update handler on the route decides, and a command
    /// that nobody handles is disabled.
    [[nodiscard]] CCmdUI QueryCommand(CommandId id);

    /// Runs the first handler on the route, if the command is enabled. Returns whether it ran.
    bool SendCommand(CommandId id);

    /// Runs the first handler of the notification on the route. Returns whether there was one.
    bool SendNotification(CommandId id, NotifyCode code);

    /// Runs this target's own handler of the message; 0 when it has none.
    template <class... Args>
    int HandleMessage(Message<Args...> message, std::type_identity_t<Args>... args)
    {
        const auto found = m_messages.find(message.number);
        if (found == m_messages.end())
            return 0;
        // A copy, since a handler may destroy its own target.
        const auto handler = std::any_cast<MessageHandler<Args...>>(found->second);
        return handler(std::move(args)...);
    }

    /// Whether this is a window that has been closed and only waits to be deleted. It handles nothing any more.
    [[nodiscard]] bool IsDestroyed() const { return m_destroyed; }

protected:
    using Route = std::vector<CCmdTarget*>;

    /// Who is offered a command given to this target, in order; nulls are skipped.
    /// By default the target itself and, for a widget, the route of the nearest target that holds it.
    [[nodiscard]] virtual Route CommandRoute();

    void MarkDestroyed() { m_destroyed = true; }

private:
    using CommandHandler = std::function<void(CommandId)>;
    using UpdateHandler = std::function<void(CCmdUI&)>;
    template <class... Args>
    using MessageHandler = std::function<int(Args...)>;

    template <class Function, class Class>
    auto Bind(Function Class::*member)
    {
        return std::bind_front(member, static_cast<Class*>(this));
    }

    template <class Callable>
    static Callable Bind(Callable callable)
    {
        return callable;
    }

    template <class Key, class Handler>
    Handler FindOnRoute(std::map<Key, Handler> CCmdTarget::*table, const Key& key);

    template <class Update>
    UpdateHandler MakeUpdateHandler(Update update)
    {
        auto bound = Bind(update);
        if constexpr (std::is_invocable_v<decltype(bound), CCmdUI&>)
            return bound;
        else
            return [bound](CCmdUI& ui) { ui.Enable(bound()); };
    }

    void AddCommandHandler(const CommandSet& commands, const CommandHandler& handler);
    void AddUpdateHandler(const CommandSet& commands, const UpdateHandler& handler);
    void AddHandlersWhile(const CommandSet& commands, const std::function<bool()>& active,
                          const CommandHandler& handler, const UpdateHandler& update);

    std::map<CommandId, CommandHandler> m_commands;
    std::map<CommandId, UpdateHandler> m_updates;
    std::map<std::pair<CommandId, NotifyCode>, std::function<void()>> m_notifications;
    std::map<std::uint32_t, std::any> m_messages;
    bool m_destroyed = false;
};

} // namespace kvx
