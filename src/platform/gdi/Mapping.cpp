/*
 * Converts between logical units and device pixels by scaling with 64-bit products and then adding
 * a whole-pixel shift; the way back takes the shift off before unscaling.
 */
#include "platform/gdi/Mapping.h"

#include <algorithm>
#include <cstdint>

namespace kvx {
namespace {

constexpr std::int64_t CoordinateLimit = 1 << 28;

/// Rounds as MulDiv does, but holds the result within the limit.
int Scaled(int value, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t{value} * numerator;
    // Half the divisor is added away from zero, so 5 / 2 gives 3 and -5 / 2 gives -3.
    const std::int64_t half = product < 0 ? -(denominator / 2) : denominator / 2;
    return static_cast<int>(std::clamp((product + half) / denominator, -CoordinateLimit, CoordinateLimit));
}

CPoint Limited(CPoint point)
{
    return {Scaled(point.x, 1, 1), Scaled(point.y, 1, 1)};
}

} // namespace

CPoint Mapping::Scale(CPoint logical) const
{
    return {Scaled(logical.x, viewportExt.cx, windowExt.cx), Scaled(logical.y, viewportExt.cy, windowExt.cy)};
}

CRect Mapping::Scale(const CRect& logical) const
{
    // The corners are scaled, not the size, so rectangles that share a logical edge share it in
    // pixels too.
    return CRect::FromCorners(Scale(logical.TopLeft()), Scale(logical.BottomRight()));
}

CPoint Mapping::Unscale(CPoint scaled) const
{
    return {Scaled(scaled.x, windowExt.cx, viewportExt.cx), Scaled(scaled.y, windowExt.cy, viewportExt.cy)};
}

CSize Mapping::Shift() const
{
    return Limited(viewportOrg) - Scale(windowOrg);
}

CPoint Mapping::ToDevice(CPoint logical) const
{
    return Scale(logical) + Shift();
}

CPoint Mapping::ToLogical(CPoint device) const
{
    return Unscale(Limited(device) - Shift());
}

} // namespace kvx
