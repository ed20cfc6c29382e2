/*
 * Places, finds, drags and draws the grips on an object's rectangle. A handle is known by its
 * number: 1 to 8 run clockwise from the top left corner, and a hit test answers 0 for none.
 * GetHandle turns a number into a point, which hit-testing and drawing widen by a size in page
 * units, while SetHandle goes the other way and moves the edges that the number stands for. Locked
 * objects neither show handles nor react to them.
 */
#include "annot/Annot.h"

#include "annot/AnnotView.h"
#include "platform/gdi/DC.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

namespace kvx {

namespace {

// Left must stay last, because its value serves as the handle count and as the upper bound in
// GetHandle.
enum BoxHandle { TopLeft = 1, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

bool IsOnLeft(int handle)
{
    return handle == TopLeft || handle == Left || handle == BottomLeft;
}

bool IsOnRight(int handle)
{
    return handle == TopRight || handle == Right || handle == BottomRight;
}

bool IsOnTop(int handle)
{
    return handle == TopLeft || handle == Top || handle == TopRight;
}

bool IsOnBottom(int handle)
{
    return handle == BottomLeft || handle == Bottom || handle == BottomRight;
}

} // namespace

CSize GetHandleSize(const CDC& dc)
{
    // This is the reach to each side of the centre. At a device pixel ratio of 1.5 it becomes
    // qRound(4.5), or 5 pixels.
    constexpr int ScreenPixels = 3;
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const int pixels = qRound(ScreenPixels * (application ? application->devicePixelRatio() : 1.0));

    // However far the page is enlarged, something must be left to take hold of.
    const CSize size = dc.DPtoLP(CSize{pixels, pixels});
    return {std::max(size.cx, 1), std::max(size.cy, 1)};
}

int CAnnot::GetHandleCount() const
{
    return Left;
}

CPoint CAnnot::GetHandle(int handle) const
{
    // A number out of range yields the top left corner instead of failing.
    if (handle < TopLeft || handle > Left)
        return m_rect.TopLeft();

    // A handle on neither side takes the centre's coordinate. For a rectangle from (10, 20) to
    // (110, 60), Top is at (60, 20) and Right at (110, 40).
    const CPoint center = GetCenter();
    return {IsOnLeft(handle) ? m_rect.left : (IsOnRight(handle) ? m_rect.right : center.x),
            IsOnTop(handle) ? m_rect.top : (IsOnBottom(handle) ? m_rect.bottom : center.y)};
}

void CAnnot::SetHandle(int handle, CPoint point)
{
    // The four tests are independent, so a corner moves two edges and a side handle one, ignoring
    // the point's other coordinate. Dragging past the opposite edge leaves the rectangle inverted,
    // as nothing here normalises it.
    if (IsOnLeft(handle))
        m_rect.left = point.x;
    if (IsOnRight(handle))
        m_rect.right = point.x;
    if (IsOnTop(handle))
        m_rect.top = point.y;
    if (IsOnBottom(handle))
        m_rect.bottom = point.y;
}

CursorId CAnnot::GetHandleCursor(int handle) const
{
    switch (handle) {
    case Top:
    case Bottom:
        return CursorId::SizeNS;
    case Left:
    case Right:
        return CursorId::SizeWE;
    case TopRight:
    case BottomLeft:
        return CursorId::SizeNESW;
    default:
        return CursorId::SizeNWSE;
    }
}

CRect CAnnot::GetHandleRect(int handle, CSize handleSize) const
{
    const CPoint center = GetHandle(handle);
    return CRect::FromCorners(center - handleSize, center + handleSize);
}

int CAnnot::HitTestHandle(CPoint point, IAnnotView& view) const
{
    if (IsLocked())
        return 0;

    CSize handleSize;
    view.WithPageDC([&](CDC& dc) { handleSize = GetHandleSize(dc); });
    // Where handles of a small object overlap, the lowest number wins.
    for (int handle = 1; handle <= GetHandleCount(); ++handle) {
        if (GetHandleRect(handle, handleSize).Contains(point))
            return handle;
    }
    return 0;
}

void CAnnot::MoveHandleTo(int handle, CPoint point, IAnnotView& view)
{
    view.WithPageDC([&](CDC& dc) {
        // Drawing in XOR a second time erases, so the first call removes the outline at the old
        // place and must come before SetHandle. The outline has to be showing on entry.
        DrawXorTrack(dc);
        SetHandle(handle, point);
        DrawXorTrack(dc);
    });
}

CPoint CAnnot::ConstrainHandle(int handle, CPoint point) const
{
    const bool isCorner = (IsOnLeft(handle) || IsOnRight(handle)) && (IsOnTop(handle) || IsOnBottom(handle));
    if (!isCorner)
        return point;

    // The horizontal distance to the opposite edge sets the side of the square; the point's y only
    // tells on which side of the fixed edge it lies. With left and top at 0, BottomRight dragged
    // to (50, 20) gives (50, 50), and to (50, -5) gives (50, -50).
    const int side = std::abs(point.x - (IsOnLeft(handle) ? m_rect.right : m_rect.left));
    if (IsOnTop(handle))
        return {point.x, point.y < m_rect.bottom ? m_rect.bottom - side : m_rect.bottom + side};
    return {point.x, point.y > m_rect.top ? m_rect.top + side : m_rect.top - side};
}

void CAnnot::DrawHandles(CDC& dc, CSize handleSize) const
{
    if (IsLocked())
        return;

    // The extra 1 is the centre pixel: a reach of 3 each way makes a side of 7. Inverting the same
    // squares again removes them.
    const int side = handleSize.cx + handleSize.cy + 1;
    for (int handle = 1; handle <= GetHandleCount(); ++handle)
        dc.InvertRect(CRect::FromSize(GetHandle(handle) - handleSize, {side, side}));
}

} // namespace kvx
