/*
 * Selects, moves and resizes objects, pans the page, and lends its drag steps to the tools built
 * on it. A press settles g_DragMode: Resize on a handle of the one selected object, Move on an
 * object, Band elsewhere. TrackSelect then advances the drag by that mode, and EndSelectDrag
 * completes it and goes back to Idle. g_DownPoint and g_LastPoint are client points, while
 * g_AnchorPoint is in page units except during a pan. Bands, outlines and tracks are drawn in XOR,
 * so each is taken off by drawing it again unchanged.
 */
#include "view/tools/SelectTool.h"

#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "doc/BaseDoc.h"
#include "doc/fax/Group3Doc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "res/Strings.h"
#include "view/views/BaseView.h"

#include <QScrollBar>

namespace kvx {

namespace {

// With either key a click adds an object to the selection or takes it out; without one it replaces
// the selection.
bool SelectOrAdd(MouseKeys keys)
{
    return keys.shift || keys.control;
}

} // namespace

// Both corners are client points. Repeating the call with the same corners removes the band, so a
// caller must remember where it last ended.
void CSelectTool::DrawBand(CBaseView& view, CPoint from, CPoint to)
{
    CClientDC dc(view);
    dc.DrawFocusRect(CRect::FromCorners(from, to).Normalized());
}

void CSelectTool::DrawResizeTrack(CBaseView& view)
{
    // Only the first selected object has a track. Without a page or a selection nothing is drawn.
    const CBasePage* page = view.CurrentPage();
    if (const CAnnot* object = page ? page->GetSelectionList().GetHead() : nullptr)
        view.WithPageDC([object](CDC& dc) { object->DrawXorTrack(dc); });
}

void CSelectTool::OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point)
{
    g_DragMode = DragMode::Idle;
    CBasePage* page = view.CurrentPage();
    if (!page)
        return;
    if (!view.IsAnnot()) {
        // The anchor is a client point here, because PanPage measures its steps in window pixels.
        g_AnchorPoint = point;
        SetCursor(CursorId::Move);
        CapturePress(view, point);
        return;
    }

    CClientDC dc(view);
    CPoint p = ClientToPage(view, dc, point);
    CAnnotList& selection = page->GetSelectionList();
    if (selection.GetCount() == 1) {
        CAnnot& object = *selection.GetHead();
        // Handles count only while one object is selected; 0 means that the point is on none of
        // them.
        m_nHandle = object.HitTestHandle(p, view);
        if (m_nHandle != 0) {
            selection.SaveOrigRects();
            g_DragMode = DragMode::Resize;
            view.PaintNow();
            DrawResizeTrack(view);
            ReportRect(view, object.GetRect());
            ReportText(view, Str::StatusResizing);
        }
    }
    if (g_DragMode == DragMode::Idle) {
        if (CFillBox* field = page->GetAnnotList().LockedFillBoxAt(p)) {
            // A field of a filled-in cover is typed into, never moved.
            selection.ClearSelection(view);
            selection.AddTail(*field);
            selection.NotifyTextSelected(view);
            selection.SummarizeAttributes();
            NotifySelected(view, true);
            field->BeginEditAt(view, point);
            return;
        }
        // False means that the click took an object out of the selection, so no drag begins and
        // the mouse is not captured.
        if (!SelectAt(view, keys, point, p))
            return;
    }
    if (g_DragMode == DragMode::Idle) {
        selection.ClearSelection(view);
        NotifySelected(view, false);
        ReportText(view, Str::StatusSelecting);
        g_DragMode = DragMode::Band;
        view.PaintNow();
        // A band of no size is drawn so that the first move, which starts by removing the old
        // band, has one to remove.
        DrawBand(view, point, point);
    }
    // The moves are snapped too, so a step is the difference between two snapped points.
    view.SnapPoint(p);
    g_AnchorPoint = p;
    CapturePress(view, point);
    if (!view.HasCapture() && g_DragMode != DragMode::Idle) {
        // Nothing is dragged from beside the page: take back what the press has shown.
        if (g_DragMode == DragMode::Band)
            DrawBand(view, point, point);
        else if (g_DragMode == DragMode::Move)
            view.WithPageDC([&selection](CDC& dc) { selection.DrawXorOutlines(dc); });
        else
            DrawResizeTrack(view);
        g_DragMode = DragMode::Idle;
    }
}

// Tells whether the press goes on. True with the mode still Idle means that nothing was hit and a
// band may start; true with Move means that the selection is held; false means that a click with
// Shift or Control removed the object.
bool CSelectTool::SelectAt(CBaseView& view, MouseKeys keys, CPoint clientPoint, CPoint pagePoint)
{
    CBasePage& page = *view.CurrentPage();
    CAnnotList& selection = page.GetSelectionList();
    CAnnot* object = page.GetAnnotList().ObjectAt(pagePoint);
    if (!object)
        return true;
    // A plain press on an object that is already selected passes both branches and keeps the
    // selection, so that several objects can be dragged by one of them.
    if (!selection.Contains(*object)) {
        if (!SelectOrAdd(keys))
            selection.ClearSelection(view);
        selection.AddTail(*object);
        view.InvalObj(object);
        if (object->CanHaveText())
            selection.NotifyTextSelected(view);
        selection.SummarizeAttributes();
        NotifySelected(view, true);
        ReportRect(view, object->GetRect());
        ReportText(view, Str::StatusObjectSize);
    } else if (SelectOrAdd(keys)) {
        selection.Remove(*object);
        view.InvalObj(object);
        return false;
    }
    selection.SaveOrigRects();
    g_DragMode = DragMode::Move;
    CClientDC dc(view);
    // LPtoDP needs the view's mapping in the DC, so the DC is prepared first.
    view.OnPrepareDC(dc);
    view.SaveCursorOffset(dc.LPtoDP(object->GetRect()), clientPoint);
    // The outlines go over what the window shows, so that has to be painted first.
    view.PaintNow();
    view.WithPageDC([&selection](CDC& pageDC) { selection.DrawXorOutlines(pageDC); });
    return true;
}

void CSelectTool::OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point)
{
    TrackSelect(view, keys, point);
}

void CSelectTool::TrackSelect(CBaseView& view, MouseKeys keys, CPoint point)
{
    // A move that arrives while MoveSelection is at work is dropped, since it would be measured
    // from an anchor that is about to change.
    if (g_MoveBusy)
        return;
    CBaseDoc* document = view.GetDocument();
    if (!view.IsAnnot() && view.HasCapture()) {
        if (document)
            PanPage(view, keys, point, *document);
        return;
    }
    CBasePage* page = view.CurrentPage();
    if (!page)
        return;
    // Without the capture nothing is being dragged, so only the cursor is brought up to date.
    if (view.IsAnnot() && !view.HasCapture()) {
        SetHandleCursor(view, point, *page);
        return;
    }

    CClientDC dc(view);
    CPoint q = ClampToPage(view, dc, point, *page);
    if (g_DragMode == DragMode::Band) {
        // The first call removes the band that ends at g_LastPoint, the second draws it to the new
        // point. The band uses raw client points; only the reported rectangle ends at the clamped
        // one.
        DrawBand(view, g_DownPoint, g_LastPoint);
        DrawBand(view, g_DownPoint, point);
        ReportRect(view, CRect::FromCorners(ClientToPage(view, dc, g_DownPoint), q));
        TrackArrow(point);
        return;
    }
    view.SnapPoint(q);
    if (g_DragMode == DragMode::Move)
        q = MoveSelection(view, q, point);
    else if (g_DragMode == DragMode::Resize && q.x < page->GetWidth() && q.y < page->GetHeight())
        ResizeSelected(view, keys, q);
    // A resize step at the right or bottom edge of the page leaves the object alone, but the
    // anchor still takes the new point.
    g_AnchorPoint = q;
    g_LastPoint = point;

    // Derived tools come through here as well and choose their own cursors.
    if (g_CurrentDrawShape != DrawShape::Select)
        return;
    const CAnnot* first = page->GetSelectionList().GetHead();
    if (g_DragMode == DragMode::Resize && first)
        SetCursor(first->GetHandleCursor(m_nHandle));
    else if (g_DragMode == DragMode::Move)
        SetCursor(CursorId::Move);
    else
        TrackArrow(point);
}

// Moves the selection by the distance from g_AnchorPoint and returns the anchor for the next step.
// From an anchor of (100, 40) to (108, 40) the step is (8, 0). If the objects followed it, (108,
// 40) comes back; if they could not, the result is the snapped point to which the pointer was
// returned.
CPoint CSelectTool::MoveSelection(CBaseView& view, CPoint pagePoint, CPoint clientPoint)
{
    CBasePage& page = *view.CurrentPage();
    CAnnotList& selection = page.GetSelectionList();
    const CSize delta = pagePoint - g_AnchorPoint;
    if (selection.IsEmpty() || delta == CSize{0, 0})
        return pagePoint;
    // No return may come between here and the reset below, or TrackSelect and MoveStep would
    // ignore later moves.
    g_MoveBusy = true;
    // This stays true when the step would take the selection off the page: the objects keep their
    // place and the pointer goes back to them.
    bool putBack = true;
    if (selection.CanMoveWithinPage(delta, page.GetPageSize())) {
        putBack = selection.TrackMove(view, delta, clientPoint);
        ReportRect(view, selection.GetCount() == 1 ? selection.GetHead()->GetRect()
                                                   : selection.UnionBounds(selection.GetHead()->GetRect()));
    }
    // The pointer goes back to where it holds the objects, so that the next step starts from there.
    CPoint from = pagePoint;
    if (putBack) {
        from = view.ResetMousePosition(*selection.GetTail());
        // On the grid like every other step, or the next one would move the objects by the rounding.
        view.SnapPoint(from);
    }
    g_MoveBusy = false;
    return from;
}

void CSelectTool::ResizeSelected(CBaseView& view, MouseKeys keys, CPoint pagePoint)
{
    CAnnot* object = view.CurrentPage()->GetSelectionList().GetHead();
    if (!object || m_nHandle == 0)
        return;
    // The constraint changes the target point before the handle moves, so the object and the
    // reported size both use the constrained point.
    if (keys.shift)
        pagePoint = object->ConstrainHandle(m_nHandle, pagePoint);
    object->MoveHandleTo(m_nHandle, pagePoint, view);
    const CRect& rect = object->GetRect();
    // A rectangle without width or height gives no useful corner, so the size is reported from the
    // pressed point instead.
    if (rect.IsEmpty()) {
        CClientDC dc(view);
        ReportRect(view, CRect::FromCorners(ClientToPage(view, dc, g_DownPoint), pagePoint));
    } else {
        ReportRect(view, CRect::FromCorners(rect.TopLeft(), pagePoint));
    }
    object->NotifyModified();
}

// One move step for tools that set their own cursor: the result tells whether the pointer was
// beyond the page. The point is clamped but not snapped before the step.
bool CSelectTool::MoveStep(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CBasePage* page = view.CurrentPage();
    if (g_MoveBusy || !view.HasCapture() || !page)
        return false;
    CClientDC dc(view);
    bool clamped = false;
    const CPoint q = ClampToPage(view, dc, point, *page, &clamped);
    g_AnchorPoint = MoveSelection(view, q, point);
    g_LastPoint = point;
    return clamped;
}

// Like MoveStep, this returns whether the pointer was beyond the page. Unlike TrackSelect, it also
// resizes when the point lies on the right or bottom edge. The anchor moves on even with nothing
// selected.
bool CSelectTool::ResizeStep(CBaseView& view, MouseKeys keys, CPoint point)
{
    CBasePage* page = view.CurrentPage();
    if (!view.HasCapture() || !page)
        return false;
    CClientDC dc(view);
    bool clamped = false;
    CPoint q = ClampToPage(view, dc, point, *page, &clamped);
    view.SnapPoint(q);
    if (!page->GetSelectionList().IsEmpty())
        ResizeSelected(view, keys, q);
    g_AnchorPoint = q;
    g_LastPoint = point;
    return clamped;
}

void CSelectTool::SetHandleCursor(CBaseView& view, CPoint point, CBasePage& page)
{
    if (g_CurrentDrawShape != DrawShape::Select)
        return;
    // The same condition as in OnLButtonDown, so a handle cursor shows only where a press would
    // start a resize.
    const CAnnotList& selection = page.GetSelectionList();
    if (selection.GetCount() == 1) {
        CClientDC dc(view);
        const CAnnot& object = *selection.GetHead();
        if (const int handle = object.HitTestHandle(ClientToPage(view, dc, point), view); handle != 0) {
            SetCursor(object.GetHandleCursor(handle));
            return;
        }
    }
    TrackArrow(point);
}

void CSelectTool::PanPage(CBaseView& view, MouseKeys /*keys*/, CPoint point, CBaseDoc& /*document*/)
{
    const CPoint position = view.GetScrollPosition();
    const CSize limit = view.GetTotalSize() - view.GetClientRect().Size();
    // Cuts a pointer step to what can still be scrolled. At position 30 with a limit of 200, a
    // step of 50 becomes 30 and scrolls back to 0, while a step of -300 becomes -170 and scrolls
    // on to 200. A page smaller than the window has a negative limit, which counts as 0.
    const auto keep = [](int d, int pos, int max) {
        return d > 0 ? std::min(d, pos) : std::max(d, pos - std::max(max, 0));
    };
    const CSize d = point - g_AnchorPoint;
    const CSize by{keep(d.cx, position.x, limit.cx), keep(d.cy, position.y, limit.cy)};
    view.ScrollPageBy({-by.cx, -by.cy});
    view.UpdateRelatedWindows();
    // The anchor takes the whole pointer step even when the scroll was cut short, so turning back
    // at the page's end scrolls at once.
    g_AnchorPoint = point;
}

void CSelectTool::OnLButtonUp(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    EndSelectDrag(view, point);
}

// Ends the drag by its mode, then shows the status and lets the mouse go. The mode is Idle
// afterwards, so CFlexiTextTool can call this again after opening the editor without finishing the
// drag twice.
void CSelectTool::EndSelectDrag(CBaseView& view, CPoint point)
{
    CBasePage* page = view.CurrentPage();
    if (view.HasCapture() && page) {
        if (!view.IsAnnot()) {
            g_DragMode = DragMode::Idle;
            ReportRect(view, std::nullopt);
            ReportText(view, Str::StatusNoSelection);
            ReleasePress(view, point);
            return;
        }
        if (g_DragMode == DragMode::Band) {
            DrawBand(view, g_DownPoint, g_LastPoint);
            CClientDC dc(view);
            view.OnPrepareDC(dc);
            // The corners are put in order twice: once as client points, and again because the
            // mapping to page units may reverse an axis.
            const CRect band = dc.DPtoLP(CRect::FromCorners(g_DownPoint, g_LastPoint).Normalized()).Normalized();
            page->GetAnnotList().SelectInRect(band, view, page->GetSelectionList());
            NotifySelected(view, true);
        } else if (g_DragMode == DragMode::Move || g_DragMode == DragMode::Resize) {
            // This has to run before the mode is reset, because FinishDrag reads it to know which
            // drawing to take off.
            FinishDrag(view);
        }
    }
    // Whatever the press did, the panes end on the selection as it now is.
    view.ShowSelectionStatus();
    g_DragMode = DragMode::Idle;
    ReleasePress(view, point);
}

void CSelectTool::FinishDrag(CBaseView& view)
{
    CAnnotList& selection = view.CurrentPage()->GetSelectionList();
    // The last outline or track comes off first, while the objects still have the shape it was
    // drawn with.
    if (g_DragMode == DragMode::Move)
        view.WithPageDC([&selection](CDC& dc) { selection.DrawXorOutlines(dc); });
    else
        DrawResizeTrack(view);
    selection.SetAllVisible(true);
    selection.LayoutTextControls(view);
    selection.NormalizeChangedObjs();
    // An object made by this drag stays new, so that Undo takes it away rather than shrinking it to its first point.
    for (const AnnotPtr& object : selection) {
        if (!object->IsLocked() && object->GetEditState() != EditState::Added)
            object->SetEditState(EditState::Moved);
    }
    if (g_DragMode == DragMode::Resize && !selection.IsEmpty())
        selection.GetHead()->RecalcBounds();
    // The place an object had before the drag is repainted as well as its new one, or its old
    // image would stay on the screen.
    for (const AnnotPtr& object : selection)
        view.InvalOrigObj(object.get());
    selection.InvalChangedObjs(view);
    selection.InvalObjs(view);
}

void CSelectTool::OnLButtonDblClk(CBaseView& view, MouseKeys keys, CPoint point)
{
    CBasePage* page = view.CurrentPage();
    if (!page)
        return;
    // One selected object opens its properties, and the Control key is passed on to them. With
    // several selected in annotation mode, neither this branch nor the one below applies and the
    // double click does nothing.
    if (view.IsAnnot() && page->GetSelectionList().GetCount() == 1) {
        page->GetSelectionList().GetHead()->EditProperties(view, keys.control ? Qt::ControlModifier
                                                                              : Qt::KeyboardModifiers{});
        return;
    }
    // Elsewhere a double click on a fax page opens its miniature there.
    if (!view.IsAnnot() || page->GetSelectionList().IsEmpty()) {
        // The cast gives null for other kinds of document, which have no miniature to open.
        auto* fax = qobject_cast<CGroup3Doc*>(view.GetDocument());
        if (fax && !fax->MiniViewVisible()) {
            // The miniature is placed in screen coordinates, so the client point is converted
            // first.
            const QPoint screen = view.ClientToScreen(point);
            fax->AddMiniView(screen.x(), screen.y());
        }
    }
}

} // namespace kvx
