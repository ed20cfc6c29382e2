#pragma once

#include "platform/Geometry.h"

#include <span>

namespace kvx {

/// Whether a point lies less than 8 units from a segment, measured straight up or down, or across the segment.
[[nodiscard]] bool HitTestSegment(CPoint from, CPoint to, CPoint point);

/// Whether a pixel lies inside a closed polygon, by the even-odd rule.
[[nodiscard]] bool HitTestPolygon(std::span<const CPoint> vertices, CPoint point);

/// Whether a pixel lies inside the ellipse inscribed in a normalised rectangle.
[[nodiscard]] bool HitTestEllipse(const CRect& bounds, CPoint point);

} // namespace kvx
