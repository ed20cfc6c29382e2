/*
 * Draws the current fax page scaled into the window and marks the part that the page view shows.
 * The mark, m_rectVisible, is kept in page pixels; it is computed from the page view's mapping,
 * moved by dragging, and turned back into a scroll position when the button is released. Mouse
 * capture serves as the sign that a drag is under way. Page, document and page view are looked up
 * at each use, and each lookup may give null.
 */
#include "view/mini/MiniView.h"

#include "doc/fax/Group3Doc.h"
#include "platform/docview/ScrollView.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "view/mini/MiniDoc.h"

namespace kvx {

// The side with room to spare is extended until the extent has the client's shape, so both axes
// get the same scale. A page of 1000 by 2000 in a client of 400 by 400 gives 2000 by 2000: one
// client pixel covers five page pixels and the page fills the left half.
CSize CMiniView::CalcWindowExtent(CSize page, CSize client)
{
    if (page.cx <= 0 || page.cy <= 0)
        return {1, 1};
    const float windowRatio = static_cast<float>(std::max(client.cx, 1)) / static_cast<float>(std::max(client.cy, 1));
    const float pageRatio = static_cast<float>(page.cx) / static_cast<float>(page.cy);
    if (pageRatio > windowRatio)
        return {page.cx, static_cast<int>(static_cast<float>(page.cy) * pageRatio / windowRatio)};
    return {static_cast<int>(static_cast<float>(page.cx) * windowRatio / pageRatio), page.cy};
}

CGroup3Doc* CMiniView::GetMainDoc() const
{
    const auto* document = dynamic_cast<const CMiniDoc*>(GetDocument());
    return document ? document->GetMainDoc() : nullptr;
}

CScrollView* CMiniView::GetMainView() const
{
    const CGroup3Doc* document = GetMainDoc();
    return document ? dynamic_cast<CScrollView*>(document->GetBitView()) : nullptr;
}

CSize CMiniView::PageSize() const
{
    const CGroup3Doc* document = GetMainDoc();
    return document ? document->GetCurrentPageSize() : CSize{};
}

void CMiniView::OnPrepareDC(CDC& dc)
{
    const CRect client = GetClientRect();
    dc.SetViewportOrg({0, 0});
    // At least 1 each way, so that a window without area does not give a zero extent.
    dc.SetViewportExt({std::max(client.right, 1), std::max(client.bottom, 1)});
    dc.SetWindowExt(CalcWindowExtent(PageSize(), client.Size()));
}

void CMiniView::OnInitialUpdate()
{
    // An empty mark makes the next OnDraw compute it afresh.
    m_rectVisible = {};
    CView::OnInitialUpdate();
}

void CMiniView::OnDraw(CDC& dc)
{
    if (m_rectVisible.IsEmpty())
        ComputeVisibleRect();
    const CRect clip = dc.GetClipBox();
    DrawPage(dc, clip);
    const CPen oldPen = dc.SelectPen({PenStyle::Solid, 0, Color::Red});
    const CBrush oldBrush = dc.SelectBrush(CBrush::Null());
    dc.Rectangle(m_rectVisible);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void CMiniView::DrawPage(CDC& dc, const CRect& area) const
{
    // The grey goes down first and remains wherever no band is drawn over it: beside and below the
    // page, and where a band's block cannot be had.
    dc.FillSolidRect(area, Color::LightGrey);
    CGroup3Doc* document = GetMainDoc();
    CPage* page = document ? document->GetCurrentPage() : nullptr;
    if (!page || !page->HasImage())
        return;
    CDLImageList& image = page->GetImageList();
    const int width = image.GetWidth();
    const int x0 = std::max(area.left, 0);
    const int x1 = std::min(area.right, width);
    if (x0 >= x1)
        return;
    const int bottom = std::min(image.GetHeight(), area.bottom);
    int y = 0;
    for (int index = 0; index < image.GetBandCount() && y < bottom; ++index) {
        const int lines = image.GetBand(index).GetLines();
        // Every band that meets the area is drawn, the page's last one included.
        if (y + lines > area.top) {
            // A band is drawn over its full height but just between x0 and x1; the source starts
            // at x0 too, so page and bitmap columns agree.
            if (const CBlock* block = image.UseBand(document->GetBlockList(), index)) {
                const CBitmap bits =
                    CBitmap::OverBits(block->GetBits(), {block->GetWidth(), lines}, block->GetStride());
                dc.BitBlt({x0, y, x1, y + lines}, bits, {x0, 0});
            }
        }
        y += lines;
    }
}

void CMiniView::ComputeVisibleRect()
{
    CScrollView* view = GetMainView();
    if (!view) {
        m_rectVisible = {};
        return;
    }
    // The page view's own mapping, with its scroll position, turns its client area into page pixels.
    CDC dc;
    view->OnPrepareDC(dc);
    CRect visible = dc.DPtoLP(view->GetClientRect()).Normalized();
    const CSize page = PageSize();
    // A page view larger than the page would otherwise put the mark's right or bottom edge beyond
    // the paper.
    visible.right = std::min(visible.right, page.cx);
    visible.bottom = std::min(visible.bottom, page.cy);
    m_rectVisible = visible;
}

void CMiniView::MoveVisibleRect()
{
    ComputeVisibleRect();
    Invalidate();
}

void CMiniView::RedrawAll()
{
    ComputeVisibleRect();
    Invalidate();
}

CPoint CMiniView::ToPage(CPoint client)
{
    CDC dc;
    OnPrepareDC(dc);
    return dc.DPtoLP(client);
}

void CMiniView::OnLButtonDown(MouseKeys, CPoint point)
{
    m_ptLast = ToPage(point);
    // A press outside the mark takes no capture, so later moves are ignored and the release merely
    // hands the focus back.
    if (m_rectVisible.Contains(m_ptLast))
        SetCapture();
}

void CMiniView::OnMouseMove(MouseKeys, CPoint point)
{
    if (!HasCapture())
        return;
    const CPoint at = ToPage(point);
    // Moves by the distance since the last event, which keeps the grip point within the mark. With
    // the left edge at 10, a move of 50 to the left gives -40, and the correction below brings it
    // to 0.
    CRect moved = m_rectVisible + CSize{at.x - m_ptLast.x, at.y - m_ptLast.y};
    const CSize page = PageSize();
    // The mark stays on the page; the pointer may go on.
    if (moved.left < 0)
        moved += CSize{-moved.left, 0};
    else if (moved.right > page.cx)
        moved -= CSize{moved.right - page.cx, 0};
    if (moved.top < 0)
        moved += CSize{0, -moved.top};
    else if (moved.bottom > page.cy)
        moved -= CSize{0, moved.bottom - page.cy};
    m_rectVisible = moved;
    // Follows the pointer even when the mark was held at an edge, so the mark moves again as soon
    // as the pointer turns back.
    m_ptLast = at;
    Invalidate();
}

void CMiniView::OnLButtonUp(MouseKeys, CPoint)
{
    CScrollView* view = GetMainView();
    if (!HasCapture()) {
        GiveFocusBack(view);
        return;
    }
    // Released before the test for a view, so that the capture ends even when there is nothing to
    // scroll.
    ReleaseCapture();
    if (!view)
        return;
    // The scroll position is in the page view's client pixels, without its present scrolling.
    CDC dc;
    view->OnPrepareDC(dc);
    dc.SetViewportOrg({0, 0});
    view->ScrollToPosition(dc.LPtoDP(m_rectVisible.TopLeft()));
    view->Invalidate();
    GiveFocusBack(view);
}

void CMiniView::GiveFocusBack(CScrollView* view)
{
    // The miniature never keeps the keyboard: the keys go on scrolling and editing the page.
    if (!view)
        return;
    view->activateWindow();
    view->setFocus();
}

} // namespace kvx
