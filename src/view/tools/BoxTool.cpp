#include "view/tools/BoxTool.h"

#include "annot/AnnotList.h"
#include "annot/shapes/Box.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "view/views/BaseView.h"

namespace kvx {

AnnotPtr CBoxTool::MakeObject() const
{
    return std::make_shared<CBox>();
}

CBasePage* CBoxTool::BeginPress(CBaseView& view, CPoint point, CPoint& pagePoint, bool snap)
{
    CapturePress(view, point);
    m_created.reset();
    CBasePage* page = view.CurrentPage();
    if (!view.HasCapture() || !page)
        return nullptr;
    CClientDC dc(view);
    pagePoint = ClientToPage(view, dc, point);
    if (snap)
        view.SnapPoint(pagePoint);
    return page;
}

void CBoxTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CPoint p;
    const CBasePage* page = BeginPress(view, point, p);
    if (!page)
        return;
    if (p.x > page->GetWidth() || p.y > page->GetHeight())
        return;
    const AnnotPtr object = MakeObject();
    StartObject(view, *object, p);
}

void CBoxTool::StartObject(CBaseView& view, CAnnot& object, CPoint pagePoint)
{
    CBasePage& page = *view.CurrentPage();
    CAnnotList& selection = page.GetSelectionList();
    selection.ClearSelection(view);
    PrepareNewObject(object, view, pagePoint);
    // The page is marked modified by the first drag step: an object that a click makes and takes away again is no
    // change.
    page.GetAnnotList().AddTail(object);
    selection.AddTail(object);
    m_created = object.weak_from_this();
    g_DragMode = DragMode::Resize;
    m_nHandle = 1;
    g_AnchorPoint = pagePoint;
    view.PaintNow();
    DrawResizeTrack(view);
}

void CBoxTool::DropObject(CBaseView& view)
{
    const AnnotPtr object = m_created.lock();
    m_created.reset();
    CBasePage* page = view.CurrentPage();
    if (!object || !page || !page->GetAnnotList().Contains(*object))
        return;
    DrawResizeTrack(view);
    view.InvalObj(object.get());
    page->GetAnnotList().Remove(*object);
    page->GetSelectionList().RemoveAll();
    g_DragMode = DragMode::Idle;
}

void CBoxTool::OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point)
{
    if (!view.HasCapture())
        return;
    m_bOutside = false;
    if (point == g_DownPoint)
        DropObject(view);
    CSelectTool::OnLButtonUp(view, keys, point);
}

void CBoxTool::TrackStep(CBaseView& view, MouseKeys keys, CPoint point, CursorId resizeCursor)
{
    if (g_DragMode == DragMode::Move) {
        SetCursor(MoveStep(view, keys, point) ? CursorId::OutsidePage : CursorId::Move);
    } else if (g_DragMode == DragMode::Resize) {
        SetCursor(ResizeStep(view, keys, point) ? CursorId::OutsidePage : resizeCursor);
    } else {
        if (!view.HasCapture())
            SetCursor(GetToolCursor());
        CSelectTool::OnMouseMove(view, keys, point);
    }
}

void CBoxTool::OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point)
{
    TrackStep(view, keys, point, GetToolCursor());
}

} // namespace kvx
