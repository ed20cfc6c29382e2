#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "view/views/BaseView.h"

namespace kvx {

bool CBaseView::OnKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_PageUp:
        OnScroll(Qt::Vertical, ScrollCode::PageUp);
        return true;
    case Qt::Key_PageDown:
        OnScroll(Qt::Vertical, ScrollCode::PageDown);
        return true;
    case Qt::Key_End:
        OnScroll(Qt::Vertical, ScrollCode::Bottom);
        OnScroll(Qt::Horizontal, ScrollCode::Bottom);
        return true;
    case Qt::Key_Home:
        OnScroll(Qt::Vertical, ScrollCode::Top);
        OnScroll(Qt::Horizontal, ScrollCode::Top);
        return true;
    case Qt::Key_Left:
        OnScroll(Qt::Horizontal, ScrollCode::LineUp);
        return true;
    case Qt::Key_Up:
        OnScroll(Qt::Vertical, ScrollCode::LineUp);
        return true;
    case Qt::Key_Right:
        OnScroll(Qt::Horizontal, ScrollCode::LineDown);
        return true;
    case Qt::Key_Down:
        OnScroll(Qt::Vertical, ScrollCode::LineDown);
        return true;
    case Qt::Key_F10:
        // The keyboard's way to the context menu, as a right click near the top left corner.
        OnRButtonDown({}, {20, 20});
        return true;
    case Qt::Key_Delete:
        // Delete is the menus' Cut or Delete Region, whichever the view has; it runs once the key is done with.
        PostCommand(this, Cmd::EditCut);
        return true;
    default:
        return false;
    }
}

} // namespace kvx
