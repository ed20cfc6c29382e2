#pragma once

#include "res/Cursors.h"

namespace kvx {

/// Sets the mouse cursor by id, cheaply enough to be asked on every mouse move. For the windows' thread.
class oCursors {
public:
    /// Acts on the window that has the mouse (see CWnd::GetMouseWindow). Loads a cursor only when the id changes.
    static void SetCursor(CursorId id);
};

} // namespace kvx
