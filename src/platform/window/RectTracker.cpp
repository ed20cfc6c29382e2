/*
 * Draws a rectangle with eight resize handles, tells which part of it a point hits, and resizes it
 * as a handle is dragged. A drag runs from BeginResize through ResizeTo to EndResize; each new
 * rectangle is worked out from the start rectangle and anchor kept by BeginResize. HandleRect
 * places the handles for both drawing and hit testing, so what is seen is what can be gripped.
 */
#include "platform/window/RectTracker.h"

#include "platform/gdi/DC.h"

#include <array>

namespace kvx {
namespace {

bool Resizes(std::uint32_t style)
{
    return (style & (CRectTracker::ResizeInside | CRectTracker::ResizeOutside)) != 0;
}

} // namespace

// For a rectangle from (10, 10) to (110, 60) and handles of 6, the top left handle starts at (10,
// 10) inside or (4, 4) outside, and the right one at x = 104 or 110. The middle handles start at x
// = 57 either way.
CRect CRectTracker::HandleRect(Hit hit) const
{
    const CRect r = m_rect.Normalized();
    const int s = m_handleSize;
    const bool outside = (m_style & ResizeOutside) != 0;
    // Inside handles sit within the rectangle, outside ones just beyond its edges.
    const int left = outside ? r.left - s : r.left;
    const int right = outside ? r.right : r.right - s;
    const int top = outside ? r.top - s : r.top;
    const int bottom = outside ? r.bottom : r.bottom - s;
    const int centreX = r.left + (r.Width() - s) / 2;
    const int centreY = r.top + (r.Height() - s) / 2;
    CPoint at;
    switch (hit) {
    case HitTopLeft:
        at = {left, top};
        break;
    case HitTopRight:
        at = {right, top};
        break;
    case HitBottomRight:
        at = {right, bottom};
        break;
    case HitBottomLeft:
        at = {left, bottom};
        break;
    case HitTop:
        at = {centreX, top};
        break;
    case HitRight:
        at = {right, centreY};
        break;
    case HitBottom:
        at = {centreX, bottom};
        break;
    case HitLeft:
        at = {left, centreY};
        break;
    default:
        return {};
    }
    return CRect::FromSize(at, {s, s});
}

CRect CRectTracker::GetTrueRect() const
{
    CRect r = m_rect.Normalized();
    if (m_style & ResizeOutside)
        r = r.Inflated(m_handleSize, m_handleSize);
    // The outline is drawn on the rectangle's last row and column, so nothing lies beyond it otherwise.
    return r;
}

void CRectTracker::Draw(CDC& dc) const
{
    const CRect r = m_rect.Normalized();
    if (r.IsEmpty())
        return;
    const SavedDC saved(dc);
    // The dotted style wins when both are set. The null brush leaves the inside of the rectangle
    // as it was.
    if (m_style & (SolidLine | DottedLine)) {
        dc.SelectPen({(m_style & DottedLine) ? PenStyle::Dot : PenStyle::Solid, 0, Color::Black});
        dc.SelectBrush(CBrush::Null());
        dc.Rectangle(r);
    }
    if (Resizes(m_style)) {
        for (int hit = HitTopLeft; hit <= HitLeft; ++hit)
            dc.FillSolidRect(HandleRect(static_cast<Hit>(hit)), Color::Black);
    }
}

CRectTracker::Hit CRectTracker::HitTest(CPoint point) const
{
    if (Resizes(m_style)) {
        // Handles are tried before the body, so an inside handle is not taken for HitMiddle. Where
        // handles overlap on a small rectangle, the first in the order of Hit wins.
        for (int hit = HitTopLeft; hit <= HitLeft; ++hit) {
            if (HandleRect(static_cast<Hit>(hit)).Contains(point))
                return static_cast<Hit>(hit);
        }
    }
    return m_rect.Normalized().Contains(point) ? HitMiddle : HitNothing;
}

bool CRectTracker::CursorOf(Hit hit, Qt::CursorShape& shape)
{
    // Indexed by Hit: the four corners clockwise from the top left, then the top, right, bottom
    // and left edges, then the middle. A change to the order of Hit must be made here too.
    static constexpr std::array<Qt::CursorShape, 9> Shapes{
        Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeAllCursor};
    // On false, `shape` keeps the caller's value.
    if (hit < HitTopLeft || hit > HitMiddle)
        return false;
    shape = Shapes[static_cast<std::size_t>(hit)];
    return true;
}

bool CRectTracker::BeginResize(CPoint point)
{
    const Hit hit = HitTest(point);
    if (hit == HitNothing || hit == HitMiddle)
        return false;
    // Hits are found on the normalized rectangle, so the stored one must match, or HitLeft would
    // move the wrong edge.
    m_rect = m_rect.Normalized();
    m_dragHit = hit;
    m_dragAnchor = point;
    m_dragStartRect = m_rect;
    m_outlineShown = false;
    return true;
}

void CRectTracker::ResizeTo(CPoint point, CDC* dc)
{
    if (!IsResizing())
        return;
    // Measured from the anchor and not from the last call, so steps do not add up. With the right
    // edge at 110 gripped at x = 112, a move to x = 122 puts it at 120; the vertical movement is
    // ignored.
    const CSize by = point - m_dragAnchor;
    const CRect from = m_dragStartRect;
    CRect to = from;
    const bool movesLeft = m_dragHit == HitTopLeft || m_dragHit == HitBottomLeft || m_dragHit == HitLeft;
    const bool movesRight = m_dragHit == HitTopRight || m_dragHit == HitBottomRight || m_dragHit == HitRight;
    const bool movesTop = m_dragHit == HitTopLeft || m_dragHit == HitTopRight || m_dragHit == HitTop;
    const bool movesBottom = m_dragHit == HitBottomLeft || m_dragHit == HitBottomRight || m_dragHit == HitBottom;
    if (movesLeft)
        to.left = from.left + by.cx;
    if (movesRight)
        to.right = from.right + by.cx;
    if (movesTop)
        to.top = from.top + by.cy;
    if (movesBottom)
        to.bottom = from.bottom + by.cy;
    if (dc) {
        // Drawing the same focus rectangle a second time takes it off, so the old outline goes
        // before the new one is drawn.
        if (m_outlineShown)
            dc->DrawFocusRect(m_drawnOutline);
        m_drawnOutline = to.Normalized();
        dc->DrawFocusRect(m_drawnOutline);
        m_outlineShown = true;
    }
    // May be reversed while the drag lasts: a right edge pulled to 5 past a left edge at 10 stays
    // so, and can be pulled back. Only the outline is normalized here.
    m_rect = to;
}

bool CRectTracker::EndResize(CDC* dc)
{
    if (!IsResizing())
        return false;
    // Takes the last outline off the screen.
    if (dc && m_outlineShown)
        dc->DrawFocusRect(m_drawnOutline);
    m_outlineShown = false;
    m_dragHit = HitNothing;
    m_rect = m_rect.Normalized();
    // Both rectangles are normalized, so a drag that ends where it began reports no change.
    return m_rect != m_dragStartRect;
}

} // namespace kvx
