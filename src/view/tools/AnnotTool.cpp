#include "view/tools/AnnotTool.h"

#include "annot/Annot.h"
#include "doc/BaseDoc.h"
#include "doc/PageFrame.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "platform/window/Messaging.h"
#include "res/Strings.h"
#include "view/frames/FrameMessages.h"
#include "view/views/BaseView.h"

#include <algorithm>
#include <vector>

namespace kvx {

std::vector<CAnnotTool*>& ToolList()
{
    static std::vector<CAnnotTool*> tools;
    return tools;
}

CAnnotTool::CAnnotTool(DrawShape id) : m_id(id)
{
    ToolList().push_back(this);
}

CAnnotTool::~CAnnotTool()
{
    std::erase(ToolList(), this);
}

CPoint CAnnotTool::ClientToPage(CBaseView& view, CDC& dc, CPoint point)
{
    // The view's mapping carries the scroll position, so the context is ready for page units as it is.
    view.OnPrepareDC(dc);
    return dc.DPtoLP(point);
}

CPoint CAnnotTool::ClampToPage(CBaseView& view, CDC& dc, CPoint point, const CBasePage& page, bool* clamped)
{
    const CPoint mapped = ClientToPage(view, dc, point);
    const CPoint kept{std::clamp(mapped.x, 1, std::max(page.GetWidth() - 1, 1)),
                      std::clamp(mapped.y, 1, std::max(page.GetHeight() - 1, 1))};
    if (clamped)
        *clamped = kept != mapped;
    return kept;
}

void CAnnotTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CapturePress(view, point);
}

void CAnnotTool::CapturePress(CBaseView& view, CPoint point)
{
    const CBasePage* page = view.CurrentPage();
    if (!page)
        return;
    CClientDC dc(view);
    bool clamped = false;
    (void)ClampToPage(view, dc, point, *page, &clamped);
    // A press beside the page starts nothing: the tools go on only while the view holds the capture.
    if (clamped)
        return;
    view.SetCapture();
    g_DownPoint = point;
    g_LastPoint = point;
}

void CAnnotTool::OnLButtonDblClk(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint /*point*/) {}

void CAnnotTool::OnLButtonUp(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    ReleasePress(view, point);
}

void CAnnotTool::ReleasePress(CBaseView& view, CPoint point)
{
    CWnd::ReleaseCapture();
    if (point == g_DownPoint)
        MakeSelectCurrent(view);
}

void CAnnotTool::OnMouseMove(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint point)
{
    TrackArrow(point);
}

void CAnnotTool::TrackArrow(CPoint point)
{
    g_LastPoint = point;
    SetCursor(CursorId::Arrow);
}

void CAnnotTool::MakeSelectCurrent(CBaseView& view)
{
    g_CurrentDrawShape = DrawShape::Select;
    SendMessage(view.GetParentFrame(), WM_SETSTATUSTOOL, Str::ToolSelect.Text());
}

void CAnnotTool::SetCursor(CursorId id)
{
    const CWnd* window = CWnd::GetMouseWindow();
    CWnd::SetMouseCursor(LoadCursor(id, window ? window->devicePixelRatioF() : 1.0));
}

void CAnnotTool::ReportRect(CBaseView& view, const std::optional<CRect>& rect)
{
    SendMessage(view.GetParentFrame(), WM_DRAWSELECTIONRECT, rect);
}

void CAnnotTool::ReportText(CBaseView& view, StringId text)
{
    SendMessage(view.GetParentFrame(), WM_SETSELECTINGOBJTEXT, text.Text());
}

void CAnnotTool::NotifySelected(CBaseView& view, bool anything)
{
    view.SendNotification(anything ? SelectionNotice::ObjectSelected : SelectionNotice::NothingSelected,
                          SelectionNotice::Code);
}

void PrepareNewObject(CAnnot& object, CBaseView& view, CPoint pagePoint)
{
    object.SetEditState(EditState::Added);
    object.SetDocument(view.GetDocument());
    view.GetDocument()->GetGlobalAttributes().ApplyTo(object);
    object.SetRect(pagePoint.x, pagePoint.y, pagePoint.x, pagePoint.y);
    object.SaveOrigRect();
}

} // namespace kvx
