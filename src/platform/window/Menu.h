#pragma once

#include "platform/window/CommandAction.h"

#include <QMenu>

#include <span>
#include <vector>

namespace kvx {

/// One entry in the description of a menu: `{Cmd::Open}`, `{Cmd::Open, text}`, `{}` for a separator,
/// or `{.text = title, .items = {...}}` for a submenu.
struct MenuItem {
    CommandId id = {};
    /// Replaces the command table's text when it is not empty. A key after a tab, other than the table's, stands in
    /// place of the accelerator.
    QString text = {};
    std::vector<MenuItem> items = {};
};

/// A menu of commands. As it opens, its items take their state from the update handlers and show their accelerators.
class CMenu : public QMenu {
    Q_OBJECT

public:
    /// The commands go to CommandTargetOf(owner).
    explicit CMenu(QWidget* owner, std::span<const MenuItem> items = {});

    CCommandAction* AppendCommand(CommandId id, const QString& text = {});
    CMenu* AppendSubmenu(const QString& title);
    void AppendItems(std::span<const MenuItem> items);

    /// Shows the menu at a point of the screen until the user has chosen or left it. The command is posted.
    void TrackPopupMenu(QPoint screenPoint);

    /// Brings the items up to date, as opening the menu does.
    void Refresh();

protected:
    bool event(QEvent* event) override;
};

/// The item for a command in a menu, a menu bar or a toolbar, or in any of its submenus; null when there is none.
[[nodiscard]] CCommandAction* FindCommandAction(const QWidget& menuOrBar, CommandId id);

} // namespace kvx
