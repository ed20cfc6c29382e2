#pragma once

#include "platform/gdi/Pen.h"
#include "support/AttributeCodes.h"

namespace kvx {

class CDC;

/// The pens of the line codes. They are plain values, so any thread may ask for them.
class oPens {
public:
    /// A code that has no pen of its own gives the thin red one.
    [[nodiscard]] static CPen GetPen(LineCode code);
    /// Returns the pen that it replaced.
    static CPen SelectPen(CDC& dc, LineCode code);
};

} // namespace kvx
