#include "platform/window/CommandAction.h"

#include "platform/window/Messaging.h"

#include <utility>

namespace kvx {
namespace {

CommandTable& TheTable()
{
    static CommandTable table;
    return table;
}

} // namespace

void SetCommandTable(CommandTable table)
{
    TheTable() = std::move(table);
}

CCommandAction::CCommandAction(CommandId id, QWidget* owner) : QAction(owner), m_id(id)
{
    const CommandTable& table = TheTable();
    if (const CommandInfo* info = table.find ? table.find(id) : nullptr) {
        setText(QString::fromUtf8(*info->text ? info->text : info->tip));
        setStatusTip(QString::fromUtf8(info->prompt));
        // What's This? mode shows it for a button or menu item clicked.
        setWhatsThis(statusTip());
        setToolTip(QString::fromUtf8(info->tip));
        if (*info->icon)
            setIcon(table.loadIcon(info->icon));
    }

    // Posted, so that a command may replace the very menu or bar that gave it, and addressed to the target itself,
    // which outlives a context menu.
    connect(this, &QAction::triggered, this, [this, owner] {
        Refresh(); // Qt has toggled the check mark, which is for the update handler alone to do.
        PostCommand(dynamic_cast<QWidget*>(CommandTargetOf(owner)), m_id);
    });
}

void CCommandAction::Refresh()
{
    CCmdTarget* target = CommandTargetOf(qobject_cast<QWidget*>(parent()));
    if (!target) {
        setEnabled(false);
        return;
    }
    const CCmdUI ui = target->QueryCommand(m_id);
    setEnabled(ui.IsEnabled());
    setCheckable(ui.IsCheckable());
    setChecked(ui.IsChecked());
    if (ui.Text())
        setText(*ui.Text());
}

} // namespace kvx
