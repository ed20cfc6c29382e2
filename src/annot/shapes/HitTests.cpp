/*
 * Decides whether a point hits a segment, a polygon or an ellipse, from the arguments alone.
 * Segments have a tolerance around them, while the other two test the inside exactly.
 */
#include "annot/shapes/HitTests.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kvx {

namespace {

// The comparisons are strict, so a distance of 7 hits and 8 misses.
constexpr int Tolerance = 8;

bool IsBetween(int value, int one, int other)
{
    return value >= std::min(one, other) && value <= std::max(one, other);
}

// The ends must differ in x, or the slope divides by zero; HitTestSegment handles vertical
// segments itself.
bool IsNearVertically(CPoint from, CPoint to, CPoint point)
{
    if (!IsBetween(point.x, from.x, to.x))
        return false;

    constexpr std::int64_t Hundredths = 100;
    // In hundredths: from (0,0) to (100,50) it is 50, which gives y = 20 at x = 40.
    const std::int64_t slope = (std::int64_t{from.y} - to.y) * Hundredths / (std::int64_t{from.x} - to.x);
    const std::int64_t y = (from.y * Hundredths + slope * (std::int64_t{point.x} - from.x)) / Hundredths;
    return std::abs(y - point.y) < Tolerance;
}

bool IsNearAcross(CPoint from, CPoint to, CPoint point)
{
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    const double px = double(point.x) - from.x;
    const double py = double(point.y) - from.y;

    // Both are the distances multiplied by the segment's length.
    const double along = px * dx + py * dy;
    const double across = px * dy - py * dx;
    const double lengthSquared = dx * dx + dy * dy;
    // Comparing squares avoids a root. For a length of 50, `across` must stay below 8 * 50 = 400.
    return along >= 0 && along <= lengthSquared && across * across < Tolerance * Tolerance * lengthSquared;
}

} // namespace

bool HitTestSegment(CPoint from, CPoint to, CPoint point)
{
    if (from.x == to.x)
        return IsBetween(point.y, from.y, to.y) && std::abs(std::int64_t{point.x} - from.x) < Tolerance;
    // The second test catches points beside a steep segment, where a small step sideways is a
    // large vertical distance.
    return IsNearVertically(from, to, point) || IsNearAcross(from, to, point);
}

bool HitTestPolygon(std::span<const CPoint> vertices, CPoint point)
{
    if (vertices.empty())
        return false;

    bool inside = false;
    CPoint from = vertices.back();
    for (const CPoint to : vertices) {
        // Counts edges that cross the point's height. Level edges never do, so the division below
        // is not by zero.
        if ((from.y > point.y) != (to.y > point.y)) {
            const double crossing = from.x + double(point.y - from.y) * (to.x - from.x) / (to.y - from.y);
            inside ^= point.x < crossing;
        }
        from = to;
    }
    return inside;
}

bool HitTestEllipse(const CRect& bounds, CPoint point)
{
    if (!bounds.Contains(point))
        return false;

    // The middle of the pixel, with the ellipse scaled to the unit circle.
    const double x = (2.0 * point.x + 1 - bounds.left - bounds.right) / bounds.Width();
    const double y = (2.0 * point.y + 1 - bounds.top - bounds.bottom) / bounds.Height();
    // In bounds from 0 to 10, the corner pixel (0,0) gives 0.81 + 0.81 and misses, while (5,0)
    // gives 0.01 + 0.81 and hits.
    return x * x + y * y <= 1;
}

} // namespace kvx
