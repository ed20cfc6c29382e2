#include "annot/shapes/Line.h"

#include "annot/shapes/DrawingTools.h"
#include "annot/shapes/HitTests.h"
#include "support/Drawing.h"

#include <cmath>

namespace kvx {

namespace {

constexpr int StartHandle = 1;
constexpr int EndHandle = 2;

// A constrained line is diagonal between 22.5 and about 77.5 degrees; these are the sines.
constexpr double FlattestDiagonal = 0.38268;
constexpr double SteepestDiagonal = 0.9763;

/// A line's ends are turned one by one, so that it keeps which of them is its start.
CRect TurnEnds(const CRect& ends, const PageTurn& turn)
{
    return CRect::FromCorners(turn.Apply(ends.TopLeft()), turn.Apply(ends.BottomRight()));
}

} // namespace

CLine::CLine(const CRect& rect, IAnnotDocument* document, LineCode line, Border border, Shade shade)
    : CAnnot(rect, document, line, border, shade)
{
    m_allow = {.line = true, .arrows = true};
}

bool CLine::HitTest(CPoint point) const
{
    return HitTestSegment(GetStart(), GetEnd(), point);
}

CPoint CLine::GetHandle(int handle) const
{
    return handle == EndHandle ? GetEnd() : GetStart();
}

void CLine::SetHandle(int handle, CPoint point)
{
    if (handle == StartHandle)
        SetPosition(CRect::FromCorners(point, GetEnd()));
    else if (handle == EndHandle)
        SetPosition(CRect::FromCorners(GetStart(), point));
}

CPoint CLine::ConstrainHandle(int handle, CPoint point) const
{
    const CPoint fixed = handle == StartHandle ? GetEnd() : GetStart();
    const CSize run = point - fixed;
    if ((handle != StartHandle && handle != EndHandle) || run.cy == 0)
        return point;

    const double sine = std::abs(run.cy) / std::hypot(run.cx, run.cy);
    if (sine < FlattestDiagonal)
        return {point.x, fixed.y};
    if (sine > SteepestDiagonal)
        return {fixed.x, point.y};
    return {point.x, run.cy < 0 ? fixed.y - std::abs(run.cx) : fixed.y + std::abs(run.cx)};
}

void CLine::Rotate(const PageTurn& turn)
{
    SetPosition(TurnEnds(GetRect(), turn));
    SetOrigRect(TurnEnds(GetOrigRect(), turn));
}

void CLine::Draw(CDC& dc, const QWidget*, DrawFlags) const
{
    const ObjectTools tools(dc, *this);
    dc.MoveTo(GetStart());
    dc.LineTo(GetEnd());
    DrawArrowHead(dc, GetStart(), GetEnd(), m_arrow);
}

void CLine::DrawXorOutline(CDC& dc) const
{
    const XorTools tools(dc);
    dc.MoveTo(GetStart());
    dc.LineTo(GetEnd());
}

int CLine::GetDrawMargin() const
{
    // Also without heads, so that the place where one has just been taken off is repainted.
    return CAnnot::GetDrawMargin() + ArrowHeadSize;
}

} // namespace kvx
