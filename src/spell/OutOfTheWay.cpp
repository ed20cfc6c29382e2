/*
 * Moves a dialog off a control by measuring the free room on the control's four sides and shifting
 * the dialog along one axis to the roomiest side.
 */
#include "spell/OutOfTheWay.h"

namespace kvx {

CPoint PlaceOutOfTheWay(const CRect& dialog, const CRect& control, const CRect& screen)
{
    CPoint place = dialog.TopLeft();
    if (!dialog.Intersects(control))
        return place;

    const int width = dialog.Width();
    const int height = dialog.Height();
    enum class Side { Above, Left, Below, Right };
    struct Room {
        Side side;
        int room;
    };
    const Room rooms[] = {
        {Side::Above, control.top - screen.top - height},
        {Side::Left, control.left - screen.left - width},
        {Side::Below, screen.bottom - control.bottom - height},
        {Side::Right, screen.right - control.right - width},
    };
    Room best = rooms[0];
    for (const Room& room : rooms) {
        if (room.room > best.room)
            best = room;
    }
    // With control.top 300, screen.top 0 and a dialog 200 high, Above has room 100, so y becomes
    // 100 and the dialog ends at 300, where the control begins. When no side has room, the dialog
    // is pinned to the screen edge of the best side and may still cover part of the control.
    switch (best.side) {
    case Side::Above:
        place.y = best.room > 0 ? screen.top + best.room : screen.top;
        break;
    case Side::Left:
        place.x = best.room > 0 ? screen.left + best.room : screen.left;
        break;
    case Side::Below:
        place.y = best.room > 0 ? control.bottom : screen.bottom - height;
        break;
    case Side::Right:
        place.x = best.room > 0 ? control.right : screen.right - width;
        break;
    }
    return place;
}

} // namespace kvx
