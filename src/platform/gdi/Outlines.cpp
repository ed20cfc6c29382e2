#include "platform/gdi/Outlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvx::gdi {
namespace {

constexpr double HalfTurn = std::numbers::pi;
constexpr double QuarterTurn = HalfTurn / 2;

/// Angles run counter-clockwise as seen on the page, from the right.
void AppendArc(QPolygonF& points, QPointF centre, QSizeF radius, double start, double sweep)
{
    // With 2 * sqrt(r) sides to a radian, no side strays more than 1/32 of a pixel from the curve.
    constexpr double MaxSides = 2048;
    const double largest = std::max(radius.width(), radius.height());
    const int sides = static_cast<int>(std::clamp(std::ceil(2 * std::sqrt(largest) * sweep), 1.0, MaxSides));
    for (int i = 0; i <= sides; ++i) {
        const double angle = start + sweep * i / sides;
        // Rounding away the error of sin and cos keeps level edges level.
        const auto tidy = [](double offset) { return std::round(offset * 1024) / 1024; };
        points << centre + QPointF(tidy(radius.width() * std::cos(angle)), -tidy(radius.height() * std::sin(angle)));
    }
}

} // namespace

QPolygonF ArcOutline(const QRectF& bounds, QPointF start, QPointF end)
{
    const auto angleOf = [&bounds](QPointF point) {
        const QPointF ray = point - bounds.center();
        return std::atan2(-ray.y() * bounds.width(), ray.x() * bounds.height());
    };
    const double first = angleOf(start);
    const double sweep = angleOf(end) - first;
    QPolygonF points;
    AppendArc(points, bounds.center(), bounds.size() / 2, first, sweep > 0 ? sweep : sweep + 2 * HalfTurn);
    return points;
}

QPolygonF RoundRectOutline(const QRectF& bounds, QSizeF corner)
{
    const QSizeF radius = corner.expandedTo({0, 0}).boundedTo(bounds.size()) / 2;
    const QRectF centres = bounds.adjusted(radius.width(), radius.height(), -radius.width(), -radius.height());
    QPolygonF points;
    double angle = 0;
    for (const QPointF centre : {centres.topRight(), centres.topLeft(), centres.bottomLeft(), centres.bottomRight()}) {
        AppendArc(points, centre, radius, angle, QuarterTurn);
        angle += QuarterTurn;
    }
    return points;
}

Shape WideLine(const QPolygonF& line, int width, const CRect& visible)
{
    const double radius = width / 2.0;
    // An even width has its middle between pixels; an odd one on a pixel.
    const QPointF middle = width % 2 == 0 ? QPointF(-0.5, -0.5) : QPointF();
    const double reach = radius + 1;

    Shape shape{{}, Qt::WindingFill};
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF from = line[i - 1] + middle;
        const QPointF to = line[i] + middle;
        const QRectF box = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach);
        if (!box.intersects(QRectF(visible.left, visible.top, visible.Width(), visible.Height())))
            continue;
        const double heading = std::atan2(from.y() - to.y(), to.x() - from.x());
        QPolygonF& capsule = shape.outlines.emplace_back();
        AppendArc(capsule, to, {radius, radius}, heading - QuarterTurn, HalfTurn);
        AppendArc(capsule, from, {radius, radius}, heading + QuarterTurn, HalfTurn);
    }
    return shape;
}

} // namespace kvx::gdi
