#pragma once

#include "platform/gdi/DC.h"

namespace kvx {

/// Hatches the place of a picture that is not shown.
inline void DrawPlaceholder(CDC& dc, const CRect& rect)
{
    dc.FillRect(rect, {BrushStyle::DiagonalCross, Color::Black});
}

} // namespace kvx
