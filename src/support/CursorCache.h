#pragma once

#include "res/Cursors.h"

class QWidget;

namespace kvx {

/// Sets a window's mouse cursor by id, cheaply enough to be asked on every mouse move. For the windows' thread.
class oCursors {
public:
    /// Loads the cursor only when the window does not show it already.
    static void SetCursor(QWidget& window, CursorId id);
};

} // namespace kvx
