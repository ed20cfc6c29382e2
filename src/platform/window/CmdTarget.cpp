/*
 * Finds handlers for commands, updates and notifications along a route that starts at a target and
 * goes on through the holders of its widget. The first target on the route with an entry for the
 * key wins. SendCommand goes through QueryCommand first, so a command that is disabled or has no
 * handler does not run.
 */
#include "platform/window/CmdTarget.h"

#include "platform/window/Messaging.h"

#include <algorithm>
#include <iterator>

namespace kvx {

CommandSet::CommandSet(CommandRange range)
{
    // Both ends are included: 5 to 7 gives 5, 6 and 7. A last below first gives an empty set.
    for (int offset = 0; offset <= range.last - range.first; ++offset)
        ids.push_back(range.first + offset);
}

// Returns a copy, since a handler may destroy its own target.
template <class Key, class Handler>
Handler CCmdTarget::FindOnRoute(std::map<Key, Handler> CCmdTarget::*table, const Key& key)
{
    if (m_destroyed)
        return {};
    for (const CCmdTarget* target : CommandRoute()) {
        if (!target)
            continue;
        if (const auto found = (target->*table).find(key); found != (target->*table).end())
            return found->second;
    }
    return {};
}

CCmdUI CCmdTarget::QueryCommand(CommandId id)
{
    CCmdUI ui(id);
    if (const auto update = FindOnRoute(&CCmdTarget::m_updates, id))
        update(ui);
    // Comes after the update handler, so that a command without a handler ends up disabled
    // whatever the update set.
    if (!FindOnRoute(&CCmdTarget::m_commands, id))
        ui.Enable(false);
    return ui;
}

bool CCmdTarget::SendCommand(CommandId id)
{
    if (!QueryCommand(id).IsEnabled())
        return false;
    FindOnRoute(&CCmdTarget::m_commands, id)(id);
    return true;
}

bool CCmdTarget::SendNotification(CommandId id, NotifyCode code)
{
    const auto handler = FindOnRoute(&CCmdTarget::m_notifications, std::pair(id, code));
    if (handler)
        handler();
    return handler != nullptr;
}

CCmdTarget::Route CCmdTarget::CommandRoute()
{
    // A target that is no widget, or has no holder, gets a route of itself alone.
    Route route{this};
    const auto* widget = dynamic_cast<QWidget*>(this);
    if (CCmdTarget* holder = widget ? CommandTargetOf(widget->parentWidget()) : nullptr)
        std::ranges::copy(holder->CommandRoute(), std::back_inserter(route));
    return route;
}

void CCmdTarget::AddCommandHandler(const CommandSet& commands, const CommandHandler& handler)
{
    for (const CommandId id : commands.ids)
        m_commands[id] = handler;
}

void CCmdTarget::AddUpdateHandler(const CommandSet& commands, const UpdateHandler& handler)
{
    for (const CommandId id : commands.ids)
        m_updates[id] = handler;
}

void CCmdTarget::AddHandlersWhile(const CommandSet& commands, const std::function<bool()>& active,
                                  const CommandHandler& handler, const UpdateHandler& update)
{
    for (const CommandId id : commands.ids) {
        const auto earlierCommand = m_commands.find(id);
        const CommandHandler before = earlierCommand != m_commands.end() ? earlierCommand->second : CommandHandler();
        const auto earlierUpdate = m_updates.find(id);
        const UpdateHandler beforeUpdate = earlierUpdate != m_updates.end() ? earlierUpdate->second : UpdateHandler();
        // The earlier handlers are captured as copies, since these assignments overwrite their map
        // entries. Repeated calls for one id therefore nest, and the latest condition is asked
        // first.
        m_commands[id] = [=](CommandId command) {
            if (active())
                handler(command);
            else if (before)
                before(command);
        };
        // The wrapper above counts as a command handler even while inactive, so QueryCommand would
        // leave the command enabled. With no earlier handler to fall back on, it is disabled here
        // instead.
        m_updates[id] = [=](CCmdUI& ui) {
            if (active())
                update(ui);
            else if (!before)
                ui.Enable(false);
            else if (beforeUpdate)
                beforeUpdate(ui);
        };
    }
}

} // namespace kvx
