#include "platform/gdi/DC.h"
#include "support/Drawing.h"

#include <cmath>
#include <utility>

namespace kvx {
namespace {

constexpr int HalfWidth = ArrowHeadSize / 2;

/// A head that stands on an end of a vertical line. `outward` is 1 to point down and -1 to point up.
ArrowHead UprightHead(CPoint end, int outward)
{
    return {{{end.x - HalfWidth, end.y}, {end.x, end.y + outward * ArrowHeadSize}, {end.x + HalfWidth, end.y}}};
}

/// A head with its tip on an end of a line that is not vertical. `inward` is 1 at the left end and -1 at the right.
ArrowHead SlantedHead(CPoint tip, double angle, int inward)
{
    const double baseX = tip.x + inward * ArrowHeadSize * std::cos(angle);
    const double baseY = tip.y + inward * ArrowHeadSize * std::sin(angle);
    const double acrossX = HalfWidth * std::abs(std::sin(angle));
    const double acrossY = HalfWidth * std::cos(angle) * (angle > 0 ? 1 : -1);
    // Heads have always been placed by adding 0.5 and cutting toward zero, also left of or above the origin.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto whole = [](double x, double y) { return CPoint{static_cast<int>(x + 0.5), static_cast<int>(y + 0.5)}; };
    return {whole(baseX - acrossX, baseY + acrossY), tip, whole(baseX + acrossX, baseY - acrossY)};
}

/// The heads at the beginning and at the end.
std::pair<ArrowHead, ArrowHead> BothHeads(CPoint from, CPoint to)
{
    if (from.x == to.x) {
        const int down = to.y > from.y ? 1 : -1;
        return {UprightHead(to, down), UprightHead(from, -down)};
    }
    if (to.x < from.x)
        std::swap(from, to);
    const double angle = std::atan2(static_cast<double>(to.y) - from.y, static_cast<double>(to.x) - from.x);
    return {SlantedHead(from, angle, 1), SlantedHead(to, angle, -1)};
}

} // namespace

std::vector<ArrowHead> ArrowHeads(CPoint from, CPoint to, Arrow arrow)
{
    const auto [beginning, end] = BothHeads(from, to);
    switch (arrow) {
    case Arrow::Beginning:
        return {beginning};
    case Arrow::End:
        return {end};
    case Arrow::Both:
        return {beginning, end};
    default:
        return {};
    }
}

void DrawArrowHead(CDC& dc, CPoint from, CPoint to, Arrow arrow)
{
    const SavedDC saved(dc);
    dc.SelectBrush(CBrush::Solid(Color::Black));
    for (const ArrowHead& head : ArrowHeads(from, to, arrow))
        dc.Polygon(head);
}

} // namespace kvx
