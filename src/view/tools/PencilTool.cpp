#include "view/tools/PencilTool.h"

#include "doc/fax/Group3Doc.h"
#include "platform/window/ClientDC.h"
#include "view/tools/ImageStroke.h"
#include "view/views/Group3View.h"

namespace kvx {

void CPencilTool::DrawStroke(CGroup3View& view, CPoint from, CPoint to, int width)
{
    // The view shows the page's own bits, so what is drawn on the screen is what the page holds.
    (void)view.DrawOnRealBits(from, to, CGroup3View::BitsOp::Pencil, width);
}

void CPencilTool::DrawSegment(CGroup3View& view, CPoint from, CPoint to) const
{
    DrawStroke(view, from, to, m_width);
    // The page holds the ink from now on: a close that comes before the button is let go must ask about it.
    view.MarkImageModified();
}

void CPencilTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CPoint p;
    if (CGroup3View* faxView = BeginImageStroke(view, point, p))
        DrawSegment(*faxView, p, p);
}

void CPencilTool::OnMouseMove(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    g_LastPoint = point;
    auto* faxView = dynamic_cast<CGroup3View*>(&view);
    const CBasePage* page = view.CurrentPage();
    if (!faxView || !page || g_DragMode != DragMode::Stroke || !view.HasCapture()) {
        SetCursor(CursorId::Pencil);
        return;
    }
    CClientDC dc(view);
    bool clamped = false;
    const CPoint previous = g_AnchorPoint;
    g_AnchorPoint = ClampToPage(view, dc, point, *page, &clamped);
    SetCursor(clamped ? CursorId::OutsidePage : CursorId::Pencil);
    if (g_AnchorPoint != previous)
        DrawSegment(*faxView, previous, g_AnchorPoint);
}

void CPencilTool::OnLButtonUp(CBaseView& view, MouseKeys /*keys*/, CPoint /*point*/)
{
    const bool drawing = g_DragMode == DragMode::Stroke && view.HasCapture();
    g_DragMode = DragMode::Idle;
    CWnd::ReleaseCapture();
    if (auto* faxView = dynamic_cast<CGroup3View*>(&view); faxView && drawing)
        faxView->MarkImageModified();
}

} // namespace kvx
