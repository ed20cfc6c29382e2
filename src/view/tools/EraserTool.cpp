/*
 * Erases pixels of a fax page's image while the button is held. The press gets its page point from
 * BeginImageStroke, which also sets g_AnchorPoint. A captured move erases from that anchor to the
 * new clamped point, which becomes the next anchor. The release ends the stroke and the capture.
 */
#include "view/tools/EraserTool.h"

#include "doc/fax/Group3Doc.h"
#include "platform/window/ClientDC.h"
#include "view/tools/ImageStroke.h"
#include "view/views/Group3View.h"

namespace kvx {

void CEraserTool::EraseAlong(CGroup3View& view, int size, CPoint from, CPoint to)
{
    (void)view.DrawOnRealBits(from, to, CGroup3View::BitsOp::Eraser, size);
}

CursorId CEraserTool::SizeCursor() const
{
    // The default covers the starting size 2 as well as sizes that have no cursor of their own.
    switch (m_size) {
    case 1:
        return CursorId::Eraser1;
    case 4:
        return CursorId::Eraser4;
    case 6:
        return CursorId::Eraser6;
    case 8:
        return CursorId::Eraser8;
    default:
        return CursorId::Eraser2;
    }
}

void CEraserTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CPoint p;
    // Null also stands for a press beside the page: nothing is erased yet, but the stroke can go
    // on from the page's edge.
    if (CGroup3View* faxView = BeginImageStroke(view, point, p)) {
        // With both ends on one point, a click without a move still erases one square.
        EraseAlong(*faxView, m_size, p, p);
        faxView->MarkImageModified();
    }
}

void CEraserTool::OnMouseMove(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    g_LastPoint = point;
    auto* faxView = dynamic_cast<CGroup3View*>(&view);
    const CBasePage* page = view.CurrentPage();
    if (!faxView || !page || g_DragMode != DragMode::Stroke || !view.HasCapture()) {
        SetCursor(SizeCursor());
        return;
    }
    CClientDC dc(view);
    bool clamped = false;
    // The pointer reports where it has been now and then, not every pixel of its way: the eraser goes all of it.
    const CPoint previous = g_AnchorPoint;
    g_AnchorPoint = ClampToPage(view, dc, point, *page, &clamped);
    SetCursor(clamped ? CursorId::OutsidePage : SizeCursor());
    EraseAlong(*faxView, m_size, previous, g_AnchorPoint);
    faxView->MarkImageModified();
}

void CEraserTool::OnLButtonUp(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint /*point*/)
{
    g_DragMode = DragMode::Idle;
    CWnd::ReleaseCapture();
}

} // namespace kvx
