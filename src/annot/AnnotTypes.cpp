/*
 * Maps points and rectangles through clockwise page turns, and provides small helpers for bounds
 * and line codes. Rectangles are turned by way of two opposite corners, each sent through the
 * point version.
 */
#include "annot/AnnotTypes.h"

#include <algorithm>

namespace kvx {

CPoint PageTurn::Apply(CPoint point) const
{
    switch (angle) {
    case Angle::Quarter:
        // On a page 100 wide and 200 high, (10, 20) goes to (180, 10) by a quarter turn, (90, 180)
        // by a half and (20, 90) by three quarters.
        return {page.cy - point.y, point.x};
    case Angle::ThreeQuarters:
        return {point.y, page.cx - point.x};
    case Angle::Half:
        break;
    }
    return {page.cx - point.x, page.cy - point.y};
}

CRect PageTurn::Apply(const CRect& rect) const
{
    const auto between = [this](CPoint from, CPoint to) { return CRect::FromCorners(Apply(from), Apply(to)); };
    switch (angle) {
    case Angle::Quarter:
        // The corners passed are those that land at the top left and bottom right. After a quarter
        // turn the old bottom edge is on the left, so left-bottom comes first; other corners would
        // give an inverted result.
        return between({rect.left, rect.bottom}, {rect.right, rect.top});
    case Angle::ThreeQuarters:
        return between({rect.right, rect.top}, {rect.left, rect.bottom});
    case Angle::Half:
        break;
    }
    return between(rect.BottomRight(), rect.TopLeft());
}

CRect Enclosing(const CRect& one, const CRect& other)
{
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

LineCode LineCodeToPenCode(LineCode line)
{
    switch (line) {
    case LineCode::Dotted:
        return LineCode::BlackDotted;
    case LineCode::Single:
        return LineCode::BlackSingle;
    case LineCode::Double:
        return LineCode::BlackDouble;
    case LineCode::Triple:
        return LineCode::BlackTriple;
    case LineCode::Quadruple:
        return LineCode::BlackQuadruple;
    case LineCode::Dashed:
        return LineCode::BlackDashed;
    case LineCode::DashDot:
        return LineCode::BlackDashDot;
    default:
        return line;
    }
}

} // namespace kvx
