/*
 * Holds a stroke as a list of points, which it draws, moves, turns and hit tests. The points
 * define the shape and the rectangle is derived from them, so RecalcBounds must follow once points
 * are added or set.
 */
#include "annot/shapes/FreeHand.h"

#include "annot/shapes/DrawingTools.h"
#include "annot/shapes/HitTests.h"

#include <algorithm>
#include <cstdint>

namespace kvx {

namespace {

/// The value that a point has in a record, so that saving never moves it.
CPoint AsStored(CPoint point)
{
    // Keeps the low 16 bits as a signed value: 40000 becomes -25536.
    return {static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y)};
}

void TurnPoints(std::vector<CPoint>& points, const PageTurn& turn)
{
    for (CPoint& point : points)
        point = AsStored(turn.Apply(point));
}

} // namespace

CFreeHand::CFreeHand(const CRect& rect, IAnnotDocument* document, LineCode line, Border border, Shade shade)
    : CAnnot(rect, document, line, border, shade)
{
    m_allow = {.line = true};
}

void CFreeHand::AddPoint(CPoint point)
{
    m_points.push_back(AsStored(point));
}

void CFreeHand::SetPoint(int index, CPoint point)
{
    m_points.at(static_cast<std::size_t>(index)) = AsStored(point);
}

void CFreeHand::Offset(CSize by)
{
    CAnnot::Offset(by);
    for (CPoint& point : m_points)
        point = AsStored(point + by);
}

void CFreeHand::RecalcBounds()
{
    constexpr int BeyondAnyPage = 32000;
    // Starts inside out, so that the first point replaces the left and top edges. Without points
    // this value itself becomes the rectangle.
    CRect bounds{BeyondAnyPage, BeyondAnyPage, 0, 0};
    for (const CPoint point : m_points)
        bounds = Enclosing(bounds, CRect::FromCorners(point, point));
    SetPosition(bounds);
}

void CFreeHand::Rotate(const PageTurn& turn)
{
    CAnnot::Rotate(turn);
    TurnPoints(m_points, turn);
    // The saved points turn too, so that restoring them later fits the turned page.
    TurnPoints(m_origPoints, turn);
}

void CFreeHand::SaveOrigRect()
{
    CAnnot::SaveOrigRect();
    m_origPoints = m_points;
}

void CFreeHand::RestoreOrigRect()
{
    // A copy from the clipboard has a saved rectangle and no saved points.
    if (m_origPoints.size() == m_points.size())
        m_points = m_origPoints;
    else
        Offset(GetOrigRect().TopLeft() - GetRect().TopLeft());
    // Comes last, because the offset above is measured from the rectangle before it is restored.
    CAnnot::RestoreOrigRect();
}

bool CFreeHand::HitTest(CPoint point) const
{
    const auto isHit = [point](CPoint from, CPoint to) { return HitTestSegment(from, to, point); };
    // Tests each pair of neighbours, so a stroke of fewer than two points is never hit.
    return std::adjacent_find(m_points.begin(), m_points.end(), isHit) != m_points.end();
}

CPoint CFreeHand::GetHandle(int handle) const
{
    // Handles count from 1; other numbers, or an empty stroke, give a default point.
    if (m_points.empty() || handle < 1 || handle > GetHandleCount())
        return {};
    return handle == 1 ? m_points.front() : m_points.back();
}

void CFreeHand::Draw(CDC& dc, const QWidget*, DrawFlags) const
{
    const ObjectTools tools(dc, *this);
    dc.Polyline(m_points);
}

void CFreeHand::DrawXorOutline(CDC& dc) const
{
    const XorTools tools(dc);
    dc.Polyline(m_points);
}

} // namespace kvx
