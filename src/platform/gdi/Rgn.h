#pragma once

#include "platform/Geometry.h"

namespace kvx {

/// An area to fill, in logical units: a rectangle whose corners are quarters of an ellipse of the size `corner`.
struct CRgn {
    CRect bounds;
    CSize corner{0, 0};

    static CRgn Rect(const CRect& bounds) { return {bounds, {0, 0}}; }
    static CRgn RoundRect(const CRect& bounds, CSize corner) { return {bounds, corner}; }
    static CRgn Ellipse(const CRect& bounds) { return {bounds, {Unlimited, Unlimited}}; }

private:
    static constexpr int Unlimited = 0x7FFFFFFF;
};

} // namespace kvx
