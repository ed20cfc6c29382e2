#include "platform/window/Menu.h"

#include "platform/window/Accelerators.h"
#include "platform/window/Wnd.h"

#include <QCoreApplication>

namespace kvx {

CMenu::CMenu(QWidget* owner, std::span<const MenuItem> items) : QMenu(owner)
{
    AppendItems(items);
    connect(this, &QMenu::aboutToShow, this, &CMenu::Refresh);
}

CCommandAction* CMenu::AppendCommand(CommandId id, const QString& text)
{
    auto* action = new CCommandAction(id, this);
    if (!text.isEmpty()) {
        // A key that the menu names for the item, other than the command's own, is what the item does here.
        const QString key = text.section(u'\t', 1);
        action->SetOwnKeyText(!key.isEmpty() && key != action->text().section(u'\t', 1));
        action->setText(text);
    }
    addAction(action);
    return action;
}

CMenu* CMenu::AppendSubmenu(const QString& title)
{
    auto* submenu = new CMenu(this);
    submenu->setTitle(title);
    addMenu(submenu);
    return submenu;
}

void CMenu::AppendItems(std::span<const MenuItem> items)
{
    for (const MenuItem& item : items) {
        if (!item.items.empty())
            AppendSubmenu(item.text)->AppendItems(item.items);
        else if (item.id)
            AppendCommand(item.id, item.text);
        else
            addSeparator();
    }
}

void CMenu::TrackPopupMenu(QPoint screenPoint)
{
    CWnd::ReleaseCapture();
    exec(screenPoint);
}

void CMenu::Refresh()
{
    for (QAction* action : actions()) {
        auto* item = qobject_cast<CCommandAction*>(action);
        if (!item)
            continue;
        item->Refresh();
        // Only shown here: the key itself belongs to the frame, whether or not a menu lists it. A key that the menu
        // names as the item's own stands.
        const QKeySequence key = item->HasOwnKeyText() ? QKeySequence() : FindAccelerator(*this, item->Id());
        if (!key.isEmpty())
            item->setText(item->text().section(u'\t', 0, 0) + u'\t' + key.toString(QKeySequence::NativeText));
    }
}

bool CMenu::event(QEvent* event)
{
    // Qt passes a prompt up only as far as the nearest window, which for a context menu is the menu itself.
    if (event->type() == QEvent::StatusTip && parentWidget())
        return QCoreApplication::sendEvent(parentWidget(), event);
    return QMenu::event(event);
}

CCommandAction* FindCommandAction(const QWidget& menuOrBar, CommandId id)
{
    for (QAction* action : menuOrBar.actions()) {
        auto* item = action->menu() ? FindCommandAction(*action->menu(), id) : qobject_cast<CCommandAction*>(action);
        if (item && item->Id() == id)
            return item;
    }
    return nullptr;
}

} // namespace kvx
