#pragma once

#include "platform/gdi/Brush.h"
#include "support/AttributeCodes.h"

namespace kvx {

class CDC;

/// The brushes of the shade codes. They are plain values, so any thread may ask for them.
class oBrushes {
public:
    /// A code that has no brush of its own gives the null brush.
    [[nodiscard]] static CBrush GetBrushHandle(Shade shade);
    /// Returns the brush that it replaced.
    static CBrush SelectBrush(CDC& dc, Shade shade);
};

} // namespace kvx
