/*
 * Keeps a window's accelerators as shortcut objects among its children, with no separate table.
 * Setting a table deletes the earlier shortcuts before making new ones, and a lookup climbs from a
 * widget through its parents, comparing command ids.
 */
#include "platform/window/Accelerators.h"

#include "platform/window/Messaging.h"

#include <QShortcut>
#include <QWidget>

namespace kvx {
namespace {

class CommandShortcut : public QShortcut {
public:
    CommandShortcut(const Accelerator& accelerator, QWidget& window)
        : QShortcut(QKeySequence(accelerator.key), &window), command(accelerator.id)
    {
        connect(this, &QShortcut::activated, &window, [&window, id = command] { PostCommand(&window, id); });
    }

    const CommandId command;
};

} // namespace

void SetAccelerators(QWidget& window, std::span<const Accelerator> table)
{
    // Iterates over a copy, because deleting a child changes the window's own list. Other children
    // cast to null, and deleting null does nothing.
    for (const QObjectList children = window.children(); QObject * child : children)
        delete dynamic_cast<CommandShortcut*>(child);
    for (const Accelerator& accelerator : table)
        new CommandShortcut(accelerator, window);
}

QKeySequence FindAccelerator(const QWidget& widget, CommandId id)
{
    for (const QWidget* holder = &widget; holder; holder = holder->parentWidget()) {
        for (const QObject* child : holder->children()) {
            const auto* shortcut = dynamic_cast<const CommandShortcut*>(child);
            if (shortcut && shortcut->command == id)
                return shortcut->key();
        }
    }
    return {};
}

} // namespace kvx
