#pragma once

#include "platform/Geometry.h"

#include <QPolygonF>
#include <QRectF>

#include <vector>

// Curves and wide lines as polygons, which every device can fill.

namespace kvx::gdi {

/// An area bounded by polygons, each closed from its last point to its first.
struct Shape {
    std::vector<QPolygonF> outlines;
    Qt::FillRule rule = Qt::OddEvenFill;
    QPolygonF hole = {};   ///< Left out of the area.
    bool keepThin = false; ///< A stroke that passes between two pixels' centres still shows, as letters need.
};

/// The ellipse in `bounds`, from the ray through `start` counter-clockwise to the ray through `end`.
/// All the way round when the two rays are one.
[[nodiscard]] QPolygonF ArcOutline(const QRectF& bounds, QPointF start, QPointF end);

/// A rectangle with corners rounded by an ellipse of the size `corner`, which is cut down to the rectangle's.
[[nodiscard]] QPolygonF RoundRectOutline(const QRectF& bounds, QSizeF corner);

/// What a round pen covers along a line. Stretches that cannot reach into `visible` are left out.
[[nodiscard]] Shape WideLine(const QPolygonF& line, int width, const CRect& visible);

} // namespace kvx::gdi
