#pragma once

#include "platform/window/Command.h"

#include <QAction>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kvx {

/// Where actions find their texts and pictures.
struct CommandTable {
    std::function<const CommandInfo*(CommandId)> find; ///< Null for an id that is not in the table.
    std::function<QIcon(const char* name)> loadIcon;
};

/// Hands the module's one table to the layer, before any action is made.
void SetCommandTable(CommandTable table);

/// A menu item or button that posts a command. Its text, prompt, tip and icon come from the command table, and its
/// state from the update handlers: a menu refreshes its items when it opens, a frame all other actions in it on idle.
class CCommandAction : public QAction {
    Q_OBJECT

public:
    /// The command goes to CommandTargetOf(owner). `owner`, a menu or a bar, also owns the action.
    CCommandAction(CommandId id, QWidget* owner);

    [[nodiscard]] CommandId Id() const { return m_id; }

    /// Takes over the state that the command's update handler gives.
    void Refresh();

    /// Whether the key after the tab in the text is the item's own, which a menu shows in place of the frame's
    /// accelerator for the command.
    [[nodiscard]] bool HasOwnKeyText() const { return m_ownKeyText; }
    void SetOwnKeyText(bool own) { m_ownKeyText = own; }

private:
    CommandId m_id;
    bool m_ownKeyText = false;
};

} // namespace kvx
