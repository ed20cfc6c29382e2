#pragma once

#include "platform/window/Menu.h"

namespace kvx {

/// A menu whose items are pictures of what they choose. Each item gives its own command.
class CPickerMenu : public CMenu {
    Q_OBJECT

public:
    /// An empty picker; one of the three builders fills it.
    explicit CPickerMenu(QWidget* owner);

    /// The line styles of annotations and, if asked for, their arrows.
    void BuildLineStyleMenu(bool withArrows);
    /// The widths of the pencil.
    void BuildLineWidthMenu();
    void BuildEraserWidthMenu();

    /// Takes the place and the text of the item for `id` in a menu, a menu bar or any of their submenus.
    /// The menu that held the item owns the picker from then on. Returns whether there was such an item.
    bool AttachAsPopup(QWidget& menuOrBar, CommandId id);

    /// What an item shows.
    enum class Picture {
        Single,
        Double,
        Triple,
        Quadruple,
        Dashed,
        Dotted,
        DashDot,
        ArrowStart,
        ArrowEnd,
        ArrowBoth,
        Thin,
        Medium,
        Thick,
        DottedThin,
        Eraser2,
        Eraser4,
        Eraser6,
        Eraser8
    };

private:
    void AddPickerItem(CommandId id, Picture picture);
};

} // namespace kvx
