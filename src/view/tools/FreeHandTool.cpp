/*
 * Builds a freehand object point by point. The press puts it on the page and in the selection with
 * its first point, captured moves draw and append one piece at a time, and the release hands over
 * to CBoxTool. The handlers share the object through the weak m_created, so a stroke that no
 * longer exists is not drawn on.
 */
#include "view/tools/FreeHandTool.h"

#include "annot/AnnotList.h"
#include "annot/shapes/DrawingTools.h"
#include "annot/shapes/FreeHand.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "res/Strings.h"
#include "view/views/BaseView.h"

namespace kvx {

void CFreeHandTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CPoint p;
    CBasePage* page = BeginPress(view, point, p);
    if (!page)
        return;
    // The edge itself still counts as on the page: with a width of 1000, x = 1000 starts a stroke
    // and x = 1001 does not.
    if (p.x > page->GetWidth() || p.y > page->GetHeight())
        return;

    const auto stroke = std::make_shared<CFreeHand>();
    CAnnotList& selection = page->GetSelectionList();
    selection.ClearSelection(view);
    PrepareNewObject(*stroke, view, p);
    stroke->AddPoint(p);
    page->GetAnnotList().AddTail(stroke);
    selection.AddTail(*stroke);
    m_created = stroke;
    m_nHandle = 1;
    g_AnchorPoint = p;
    g_DragMode = DragMode::Stroke;
    ReportText(view, Str::StatusCreating);
}

void CFreeHandTool::OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point)
{
    const AnnotPtr object = m_created.lock();
    auto* stroke = dynamic_cast<CFreeHand*>(object.get());
    CBasePage* page = view.CurrentPage();
    if (g_DragMode != DragMode::Stroke || !stroke || !page || !view.HasCapture()) {
        TrackStep(view, keys, point, GetToolCursor());
        return;
    }

    const CPoint previous = g_AnchorPoint;
    CClientDC dc(view);
    bool clamped = false;
    CPoint q = ClampToPage(view, dc, point, *page, &clamped);
    view.SnapPoint(q);
    SetCursor(clamped ? CursorId::OutsidePage : GetToolCursor());
    {
        // Only the newest piece goes to the screen here; the release invalidates the whole object.
        const ObjectTools tools(dc, *stroke);
        dc.MoveTo(previous);
        dc.LineTo(q);
    }
    stroke->AddPoint(q);
    // The new point may lie outside the old bounds, and the size reported below is read from them.
    stroke->RecalcBounds();
    stroke->NotifyModified();
    ReportRect(view, stroke->GetRect());
    g_AnchorPoint = q;
    g_LastPoint = point;
}

void CFreeHandTool::OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point)
{
    if (!view.HasCapture())
        return;
    const AnnotPtr stroke = m_created.lock();
    if (point != g_DownPoint && stroke)
        view.InvalObj(stroke.get());
    CBoxTool::OnLButtonUp(view, keys, point);
}

} // namespace kvx
