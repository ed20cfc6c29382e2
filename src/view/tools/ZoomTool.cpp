#include "view/tools/ZoomTool.h"

#include "annot/AnnotList.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "platform/window/MessageBox.h"
#include "view/views/BaseView.h"

namespace kvx {

void CZoomTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CapturePress(view, point);
    CBasePage* page = view.CurrentPage();
    if (!view.HasCapture() || !page)
        return;
    page->GetSelectionList().ClearSelection(view);
    g_DragMode = DragMode::Band;
    view.PaintNow();
    DrawBand(view, point, point);
    CClientDC dc(view);
    g_AnchorPoint = ClientToPage(view, dc, point);
}

void CZoomTool::OnMouseMove(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    if (view.HasCapture()) {
        if (g_DragMode == DragMode::Band) {
            DrawBand(view, g_DownPoint, g_LastPoint);
            DrawBand(view, g_DownPoint, point);
            SetCursor(CursorId::Zoom);
        }
        CClientDC dc(view);
        g_AnchorPoint = ClientToPage(view, dc, point);
    } else {
        SetCursor(CursorId::Zoom);
    }
    g_LastPoint = point;
}

void CZoomTool::OnLButtonUp(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    if (view.HasCapture() && g_DragMode == DragMode::Band) {
        DrawBand(view, g_DownPoint, g_LastPoint);
        CClientDC dc(view);
        view.OnPrepareDC(dc);
        const CRect band = dc.DPtoLP(CRect::FromCorners(g_DownPoint, g_LastPoint).Normalized()).Normalized();
        if (band.Width() >= MinimumSize && band.Height() >= MinimumSize) {
            view.PushZoomLevel();
            view.SetZoomRect(band);
            view.GetDocument()->UpdateAllViews(nullptr);
            view.UpdateRelatedWindows();
        } else {
            MessageBeep();
        }
    }
    g_DragMode = DragMode::Idle;
    ReleasePress(view, point);
}

} // namespace kvx
