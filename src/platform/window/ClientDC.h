#pragma once

#include "platform/gdi/DC.h"

namespace kvx {

class CWnd;

/// Draws into a window's image outside OnPaint; what it draws shows when the event loop next runs.
/// One that is used only to convert coordinates costs nothing. Keep it no longer than the function that made it.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd& window);
};

} // namespace kvx
