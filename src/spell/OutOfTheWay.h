#pragma once

#include "platform/Geometry.h"

namespace kvx {

/// Where a dialog at `dialog` goes so that it no longer covers `control`, all in screen coordinates: above, left,
/// below or right of the control, whichever leaves most room on `screen` (the earlier one on a tie). Only one
/// coordinate changes, and the dialog stays where it is when it does not meet the control.
[[nodiscard]] CPoint PlaceOutOfTheWay(const CRect& dialog, const CRect& control, const CRect& screen);

} // namespace kvx
