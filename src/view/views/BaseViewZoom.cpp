#include "view/views/BaseView.h"

#include "doc/BaseDoc.h"
#include "doc/DrawShape.h"
#include "doc/UpdateHint.h"
#include "platform/window/ClientDC.h"
#include "res/Commands.h"

#include <cstdlib>

namespace kvx {

void CBaseView::MapZoomCommands()
{
    const auto fixed = [this](CommandId id, ZoomCode code, void (CBaseView::*handler)()) {
        MapCommand(id, handler, [this, code](CCmdUI& ui) {
            ui.SetCheck(m_nResolution == code);
            ui.Enable(HasPage());
        });
    };
    fixed(Cmd::View100, ZoomCode::Full, &CBaseView::OnView100);
    fixed(Cmd::View50, ZoomCode::Half, &CBaseView::OnView50);
    fixed(Cmd::View25, ZoomCode::Quarter, &CBaseView::OnView25);
    fixed(Cmd::ViewWholePage, ZoomCode::WholePage, &CBaseView::OnViewFitinwindow);
    fixed(Cmd::ViewPageWidth, ZoomCode::PageWidth, &CBaseView::OnViewFitsides);
    MapCommand(Cmd::ViewZoomRect, &CBaseView::OnViewZoomin, [this](CCmdUI& ui) {
        ui.SetCheck(m_nResolution == ZoomCode::Rectangle);
        ui.Enable(HasPage() && !m_bAlias);
    });
    MapCommand(Cmd::ViewZoomIn, &CBaseView::OnViewMagminus, [this] { return HasPage() && CanZoomCloser(false); });
    MapCommand(Cmd::ViewZoomOut, &CBaseView::OnViewMagplus, [this] { return HasPage() && CanZoomOut(false); });
}

void CBaseView::SetZoomCode(ZoomCode code)
{
    m_nResolution = code;
    m_rectZoom = {};
    m_zoomStack.Clear();
    if (g_CurrentDrawShape == DrawShape::Zoom)
        g_CurrentDrawShape = DrawShape::Select;
    UpdateScrollSizes();
    Invalidate();
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, UpdateHint{});
    UpdateRelatedWindows();
}

void CBaseView::OnViewZoomin()
{
    if (m_nResolution != ZoomCode::Rectangle) {
        // What is in sight becomes the zoom rectangle, so that the picture stays as it is.
        CClientDC dc(*this);
        OnPrepareDC(dc);
        const CPoint scrolled = dc.DPtoLP(GetScrollPosition());
        m_rectZoom = dc.DPtoLP(GetClientRect()) + CSize{scrolled.x, scrolled.y};
        m_nResolution = ZoomCode::Rectangle;
    }
    g_CurrentDrawShape = DrawShape::Zoom;
}

std::pair<int, int> CBaseView::StepWidths() const
{
    return {GetClientRect().right, GetDocSize().cx};
}

bool CBaseView::CanZoomCloser(bool apply)
{
    const auto [client, page] = StepWidths();
    const std::optional<ZoomCode> step = StepCloser(m_nResolution, client, page, m_zoomStack.Depth() > 0);
    if (!step)
        return false;
    if (apply) {
        if (m_nResolution == ZoomCode::Rectangle && m_zoomStack.Depth() > 0)
            PopZoomLevel();
        m_nResolution = *step;
    }
    return true;
}

bool CBaseView::CanZoomOut(bool apply)
{
    const auto [client, page] = StepWidths();
    const std::optional<ZoomCode> step = StepOut(m_nResolution, client, page);
    if (!step)
        return false;
    if (apply)
        m_nResolution = *step;
    return true;
}

void CBaseView::OnViewMagminus()
{
    if (!CanZoomCloser(true))
        return;
    UpdateScrollSizes();
    Invalidate();
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, UpdateHint{});
    UpdateRelatedWindows();
}

void CBaseView::OnViewMagplus()
{
    if (!CanZoomOut(true))
        return;
    UpdateScrollSizes();
    Invalidate();
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, UpdateHint{});
    UpdateRelatedWindows();
}

// Mapping

CSize CBaseView::CalculateExtents(CSize viewport, const CRect& zoomRect) const
{
    return kvx::CalculateExtents(m_nResolution, GetDocSize(), viewport, zoomRect);
}

void CBaseView::SetupWindowDC(CDC& dc) const
{
    const CRect client = GetClientRect();
    if (client.Width() == 0 || client.Height() == 0)
        return;
    dc.SetViewportOrg({0, 0});
    dc.SetWindowExt(CalculateExtents(client.Size(), m_rectZoom));
    dc.SetViewportExt(client.Size());
}

void CBaseView::OnPrepareDC(CDC& dc)
{
    dc.SetWindowOrg({0, 0});
    SetupWindowDC(dc);
}

CRect CBaseView::SetupEditExtents() const
{
    const CRect client = GetClientRect();
    const CSize window = client.IsEmpty() ? client.Size() : CalculateExtents(client.Size(), m_rectZoom);
    return {window.cx, window.cy, client.Width(), client.Height()};
}

CRect CBaseView::DocToClient(const CRect& rect)
{
    CDC dc;
    OnPrepareDC(dc);
    return dc.LPtoDP(rect).Normalized();
}

CSize CBaseView::DocToClient(CSize size)
{
    CDC dc;
    OnPrepareDC(dc);
    const CSize mapped = dc.LPtoDP(size);
    return {std::abs(mapped.cx), std::abs(mapped.cy)};
}

CPoint CBaseView::DocToClient(CPoint point)
{
    CDC dc;
    OnPrepareDC(dc);
    return dc.LPtoDP(point);
}

CRect CBaseView::ClientToDoc(const CRect& rect)
{
    CDC dc;
    OnPrepareDC(dc);
    return dc.DPtoLP(rect);
}

CSize CBaseView::ClientToDoc(CSize size)
{
    CDC dc;
    OnPrepareDC(dc);
    const CSize mapped = dc.DPtoLP(size);
    return {std::abs(mapped.cx), std::abs(mapped.cy)};
}

CPoint CBaseView::ClientToDoc(CPoint point)
{
    CDC dc;
    OnPrepareDC(dc);
    return dc.DPtoLP(point);
}

CPoint CBaseView::GetLogicalMouseCoords(CDC& dc, CPoint point)
{
    OnPrepareDC(dc);
    dc.SetWindowOrg(dc.DPtoLP(GetScrollPosition()));
    return dc.DPtoLP(point);
}

} // namespace kvx
