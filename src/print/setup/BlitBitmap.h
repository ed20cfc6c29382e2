#pragma once

#include "platform/Geometry.h"

namespace kvx {

class CBitmap;
class CDC;

/// Copies `bitmap` into `target`, or stretches it there. An empty `from` stands for the whole bitmap. A copy takes
/// as much as the target holds from the top left of `from`; a stretch fits all of `from` into the target.
/// False when the target is empty or there is no bitmap to draw from.
[[nodiscard]] bool BlitBitmap(CDC& dc, const CRect& target, const CRect& from, const CBitmap& bitmap, bool stretch);

} // namespace kvx
