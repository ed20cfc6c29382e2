/*
 * Keeps one unfinished polygon alive across many presses. Press, move and double click ask
 * GetPolygon whether it still exists in this view and on its current page; after a null answer, a
 * press starts a new one. Later presses add corners, moves drag the coming corner through
 * ResizeStep, and Finish or EndDrawing forgets the polygon and its view.
 */
#include "view/tools/PolygonTool.h"

#include "annot/AnnotList.h"
#include "annot/shapes/Polygon.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "view/views/BaseView.h"

namespace kvx {

CPolygon* CPolygonTool::GetPolygon(CBaseView& view)
{
    const AnnotPtr object = m_polygon.lock();
    const CBasePage* page = view.CurrentPage();
    auto* polygon = dynamic_cast<CPolygon*>(object.get());
    if (polygon && m_view == &view && page && page->GetAnnotList().Contains(*polygon))
        return polygon;
    // Undo, Delete, another page or another view have taken it: it is over, and its rubber band with it.
    if (object || m_view)
        EndDrawing();
    return nullptr;
}

void CPolygonTool::EndDrawing()
{
    // Read before the members are cleared: the drag mode is reset below only if this tool was
    // drawing, so that a resize begun by another tool goes on.
    const bool wasDrawing = !m_polygon.expired() || m_view;
    // Its rectangle has followed the pointer; what is left of it is bounded by its corners, as it is stored.
    if (auto* polygon = dynamic_cast<CPolygon*>(m_polygon.lock().get()))
        polygon->RecalcBounds();
    m_polygon.reset();
    if (m_view) {
        if (m_view->HasCapture())
            CWnd::ReleaseCapture();
        // The polygon may be gone by now, so its rubber band is wiped by a repaint and not by
        // drawing the track again.
        m_view->Invalidate();
    }
    m_view = nullptr;
    if (wasDrawing && g_DragMode == DragMode::Resize)
        g_DragMode = DragMode::Idle;
}

void CPolygonTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    // This has to come before the capture is taken, because GetPolygon may call EndDrawing, which
    // releases it.
    CPolygon* polygon = GetPolygon(view);
    CapturePress(view, point);
    CBasePage* page = view.CurrentPage();
    if (!view.HasCapture() || !page)
        return;
    CClientDC dc(view);
    CPoint p = ClampToPage(view, dc, point, *page);
    view.SnapPoint(p);

    if (!polygon) {
        const auto made = std::make_shared<CPolygon>();
        CAnnotList& selection = page->GetSelectionList();
        selection.ClearSelection(view);
        PrepareNewObject(*made, view, p);
        made->AddPoint(p);
        page->GetAnnotList().AddTail(made);
        selection.AddTail(*made);
        made->NotifyModified();
        m_polygon = made;
        m_view = &view;
        g_DragMode = DragMode::Resize;
        g_AnchorPoint = p;
        view.SetCapture();
        view.PaintNow();
        DrawResizeTrack(view);
        return;
    }

    // A press within a handle's size of the last corner only ends the polygon; it adds no corner.
    if (polygon->IsNearLastPoint(p, GetHandleSize(dc))) {
        Finish(view, *polygon);
        return;
    }
    // The track is drawn in XOR, so this call takes the old one off. It must run before the
    // polygon changes, or it would miss the pixels it has to restore; the call at the end draws
    // the new track.
    DrawResizeTrack(view);
    polygon->AddPoint(p);
    polygon->SetPosition(CRect::FromCorners(p, polygon->GetRect().BottomRight()));
    polygon->DrawLastSegment(view);
    polygon->NotifyModified();
    DrawResizeTrack(view);
}

void CPolygonTool::Finish(CBaseView& view, CPolygon& polygon)
{
    // The track comes off while the rectangle still follows the pointer; RecalcBounds changes that
    // rectangle.
    DrawResizeTrack(view);
    CWnd::ReleaseCapture();
    polygon.RecalcBounds();
    view.InvalObj(&polygon);
    m_polygon.reset();
    m_view = nullptr;
    g_DragMode = DragMode::Idle;
}

void CPolygonTool::OnLButtonDblClk(CBaseView& view, MouseKeys /*keys*/, CPoint /*point*/)
{
    if (CPolygon* polygon = GetPolygon(view)) {
        Finish(view, *polygon);
        return;
    }
    CWnd::ReleaseCapture();
    g_DragMode = DragMode::Idle;
}

void CPolygonTool::OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point)
{
    // The flag was set by the previous move, so the cursor for leaving the page comes one move
    // late.
    SetCursor(m_bOutside ? CursorId::OutsidePage : GetToolCursor());
    CPolygon* polygon = GetPolygon(view);
    if (!polygon || !view.HasCapture() || g_DragMode != DragMode::Resize) {
        m_bOutside = false;
        if (!view.HasCapture())
            TrackSelect(view, keys, point);
        return;
    }
    // The next corner follows the pointer, kept on the page.
    m_nHandle = polygon->GetHandleCount() + 1;
    m_bOutside = ResizeStep(view, keys, point);
}

} // namespace kvx
