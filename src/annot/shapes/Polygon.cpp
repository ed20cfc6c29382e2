/*
 * Draws, hit-tests and reshapes a closed polygon over the vertex list inherited from CFreeHand.
 * Handles count from 1 and vertices from 0, so handle n moves vertex n - 1. A handle beyond the
 * last vertex writes to the rectangle's top left instead of the list. Feedback during a drag is
 * drawn in XOR, where drawing the same edges again takes them away.
 */
#include "annot/shapes/Polygon.h"

#include "annot/AnnotView.h"
#include "annot/shapes/DrawingTools.h"
#include "annot/shapes/HitTests.h"

#include <cstdlib>

namespace kvx {

namespace {

/// Draws the edge that ends at a corner and, if wanted, the one that leaves it.
void DrawCornerXor(CDC& dc, CPoint from, CPoint corner, CPoint to, bool bothEdges)
{
    const XorTools tools(dc);
    dc.MoveTo(from);
    dc.LineTo(corner);
    if (bothEdges)
        dc.LineTo(to);
}

} // namespace

CPolygon::CPolygon(const CRect& rect, IAnnotDocument* document, LineCode line, Border border, Shade shade)
    : CFreeHand(rect, document, line, border, shade)
{
    m_allow.shade = true;
}

bool CPolygon::HitTest(CPoint point) const
{
    return HitTestPolygon(GetPoints(), point);
}

bool CPolygon::IsNearLastPoint(CPoint point, CSize tolerance) const
{
    if (GetPoints().empty())
        return false;
    const CSize distance = point - GetPoints().back();
    // Each axis is tested on its own and the limit counts as near: with a tolerance of 4 by 4, an
    // offset of (4, -4) is near and (5, 0) is not.
    return std::abs(distance.cx) <= tolerance.cx && std::abs(distance.cy) <= tolerance.cy;
}

CPoint CPolygon::GetHandle(int handle) const
{
    return handle >= 1 && handle <= GetPointCount() ? GetPoint(handle - 1) : CPoint{};
}

void CPolygon::SetHandle(int handle, CPoint point)
{
    if (handle > GetPointCount())
        SetPosition(CRect::FromCorners(point, GetRect().BottomRight()));
    else if (handle >= 1)
        SetPoint(handle - 1, point);
}

void CPolygon::MoveHandleTo(int handle, CPoint point, IAnnotView& view)
{
    if (handle > GetPointCount()) {
        CFreeHand::MoveHandleTo(handle, point, view);
        return;
    }
    // The old edges must be erased while the vertex is still in its old place, so SetHandle stands
    // between the two drawings.
    view.WithPageDC([&](CDC& dc) {
        DrawVertexXor(dc, handle - 1);
        SetHandle(handle, point);
        DrawVertexXor(dc, handle - 1);
    });
}

void CPolygon::Draw(CDC& dc, const QWidget*, DrawFlags) const
{
    const ObjectTools tools(dc, *this);
    dc.Polygon(GetPoints());
}

void CPolygon::DrawXorOutline(CDC& dc) const
{
    const XorTools tools(dc);
    dc.Polygon(GetPoints());
}

void CPolygon::DrawXorTrack(CDC& dc) const
{
    // With one vertex, first and last coincide, and a second edge would retrace the first and
    // erase it.
    if (!GetPoints().empty())
        DrawCornerXor(dc, GetPoints().front(), GetRect().TopLeft(), GetPoints().back(), GetPointCount() > 1);
}

void CPolygon::DrawVertexXor(CDC& dc, int index) const
{
    const int count = GetPointCount();
    // The neighbours wrap round: of five vertices, vertex 0 has 4 before it and 1 after.
    if (index >= 0 && index < count)
        DrawCornerXor(dc, GetPoint((index + count - 1) % count), GetPoint(index), GetPoint((index + 1) % count),
                      count > 1);
}

void CPolygon::DrawLastSegment(IAnnotView& view) const
{
    const int count = GetPointCount();
    if (count < 2)
        return;
    view.WithPageDC([&](CDC& dc) {
        const ObjectTools tools(dc, *this);
        dc.MoveTo(GetPoint(count - 1));
        dc.LineTo(GetPoint(count - 2));
    });
}

} // namespace kvx
