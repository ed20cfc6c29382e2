/*
 * Keeps the zoom of a page view and converts between page units and window pixels. The commands
 * change m_nResolution, some also m_rectZoom and the zoom stack, and then have the document update
 * its views. SetupWindowDC() turns that state and the client size into a scale, on which the
 * conversions here rest. A converted value is therefore good only until the zoom or the window
 * size changes.
 */
#include "doc/BaseDoc.h"
#include "platform/gdi/DC.h"
#include "res/Commands.h"
#include "view/views/BaseView.h"

namespace kvx {

void CBaseView::MapZoomCommands()
{
    // The inner handler takes `code` by value because it runs long after this call has returned.
    // In rectangle zoom none of these five items is checked.
    const auto fixed = [this](CommandId id, void (CBaseView::*handler)(), ZoomCode code) {
        MapCommand(id, handler, [this, code](CCmdUI& ui) {
            ui.Enable(HasPage());
            ui.SetCheck(m_nResolution == code);
        });
    };
    fixed(Cmd::View100, &CBaseView::OnView100, ZoomCode::Full);
    fixed(Cmd::View50, &CBaseView::OnView50, ZoomCode::Half);
    fixed(Cmd::View25, &CBaseView::OnView25, ZoomCode::Quarter);
    fixed(Cmd::ViewWholePage, &CBaseView::OnViewFitinwindow, ZoomCode::WholePage);
    fixed(Cmd::ViewPageWidth, &CBaseView::OnViewFitsides, ZoomCode::PageWidth);

    MapCommand(Cmd::ViewZoomRect, &CBaseView::OnViewZoomin, [this](CCmdUI& ui) {
        ui.Enable(HasPage() && !m_bAlias);
        ui.SetCheck(m_nResolution == ZoomCode::Rectangle);
    });
    MapCommand(Cmd::ToolZoom, &CBaseView::OnViewZoomin, [this](CCmdUI& ui) {
        ui.Enable(HasPage() && !m_bAlias);
        ui.SetCheck(g_CurrentDrawShape == DrawShape::Zoom);
    });
    // OnViewMagplus() is the step out and OnViewMagminus() the step closer. Passing false asks the
    // same function that the command applies, so the item is enabled just when the step exists.
    MapCommand(Cmd::ViewZoomOut, &CBaseView::OnViewMagplus, [this] { return HasPage() && CanZoomOut(false); });
    MapCommand(Cmd::ViewZoomIn, &CBaseView::OnViewMagminus, [this] { return HasPage() && CanZoomCloser(false); });
}

void CBaseView::SetZoomCode(ZoomCode code)
{
    m_nResolution = code;
    // The rectangle and its stack go together, so that no later step brings back a level from
    // before this choice.
    m_rectZoom = {0, 0, 0, 0};
    m_zoomStack.Clear();
    if (g_CurrentDrawShape == DrawShape::Zoom)
        OnTool(DrawShape::Select);
    ViewSelChanged(code);
    GetDocument()->UpdateAllViews(nullptr);
    UpdateRelatedWindows();
}

void CBaseView::OnViewZoomin()
{
    if (m_nResolution != ZoomCode::Rectangle) {
        // The rectangle is what the window shows now, so the picture stays as it is until the user draws one.
        m_rectZoom = ClientToDoc(GetClientRect()) + (ScrollPositionInPage() - CPoint{0, 0});
        // The code changes only after the rectangle is worked out, because ClientToDoc() converts
        // with the zoom in force.
        m_nResolution = ZoomCode::Rectangle;
        GetDocument()->UpdateAllViews(nullptr);
    }
    OnTool(DrawShape::Zoom);
}

void CBaseView::OnViewMagplus()
{
    if (!CanZoomOut(true))
        return;
    GetDocument()->UpdateAllViews(nullptr);
    UpdateRelatedWindows();
}

void CBaseView::OnViewMagminus()
{
    if (!CanZoomCloser(true))
        return;
    GetDocument()->UpdateAllViews(nullptr);
    UpdateRelatedWindows();
}

// With `apply` false this only answers whether a step exists and changes nothing.
bool CBaseView::CanZoomCloser(bool apply)
{
    const std::optional<ZoomCode> next =
        StepCloser(m_nResolution, DocSize(), GetClientRect().Size(), m_zoomStack.Depth() > 0);
    if (!next)
        return false;
    if (apply) {
        // A step from Rectangle to Rectangle leaves the code as it is; what changes is m_rectZoom,
        // taken from the stack.
        if (m_nResolution == ZoomCode::Rectangle && *next == ZoomCode::Rectangle)
            PopZoomLevel();
        m_nResolution = *next;
    }
    return true;
}

// Unlike CanZoomCloser(), this does not look at the zoom stack, and a step out leaves the stack
// and m_rectZoom untouched.
bool CBaseView::CanZoomOut(bool apply)
{
    const std::optional<ZoomCode> next = StepOut(m_nResolution, DocSize(), GetClientRect().Size());
    if (!next)
        return false;
    if (apply)
        m_nResolution = *next;
    return true;
}

// Saves the present rectangle, so it must run before m_rectZoom takes a new one.
void CBaseView::PushZoomLevel()
{
    m_zoomStack.Push(m_rectZoom);
}

void CBaseView::PopZoomLevel()
{
    if (m_zoomStack.Depth() > 0)
        m_rectZoom = m_zoomStack.Pop();
}

// Mapping

CSize CBaseView::CalculateExtents(CSize viewport, const CRect& zoomRect) const
{
    // The qualifier is needed: without it the member's own name would hide the free function.
    return kvx::CalculateExtents(m_nResolution, DocSize(), viewport, zoomRect);
}

void CBaseView::SetupWindowDC(CDC& dc) const
{
    const CSize client = GetClientRect().Size();
    // A window without area gives no scale; the context then keeps the extents it had.
    if (client.cx <= 0 || client.cy <= 0)
        return;
    // The client's pixels span this many page units: an extent of 1600 over 800 pixels puts page
    // column 100 at pixel 50.
    dc.SetWindowExt(CalculateExtents(client, m_rectZoom));
    dc.SetViewportExt(client);
}

void CBaseView::OnPrepareDC(CDC& dc)
{
    dc.SetWindowOrg({0, 0});
    SetupWindowDC(dc);
    CScrollView::OnPrepareDC(dc);
}

// Two sizes packed into one rectangle: left and top hold the window extent, right and bottom the
// viewport extent. It is no area, so it must not be normalized or moved.
CRect CBaseView::SetupEditExtents() const
{
    CDC dc;
    SetupWindowDC(dc);
    const CSize window = dc.GetWindowExt();
    const CSize viewport = dc.GetViewportExt();
    return {window.cx, window.cy, viewport.cx, viewport.cy};
}

namespace {

/// A context that only converts, with the view's scale.
template <class Value>
Value Convert(const CBaseView& view, const Value& value, bool toClient)
{
    // The context is new and knows nothing of scrolling, so callers that want a place on the page
    // add ScrollPositionInPage() themselves.
    CDC dc;
    view.SetupWindowDC(dc);
    return toClient ? dc.LPtoDP(value) : dc.DPtoLP(value);
}

CSize Absolute(CSize size)
{
    return {std::abs(size.cx), std::abs(size.cy)};
}

} // namespace

CRect CBaseView::DocToClient(const CRect& rect) const
{
    return Convert(*this, rect, true).Normalized();
}

CSize CBaseView::DocToClient(CSize size) const
{
    return Absolute(Convert(*this, size, true));
}

CPoint CBaseView::DocToClient(CPoint point) const
{
    return Convert(*this, point, true);
}

// The edges are not put in order here, as DocToClient() does, so a rectangle given from right to
// left has to be normalized by the caller.
CRect CBaseView::ClientToDoc(const CRect& rect) const
{
    return Convert(*this, rect, false);
}

CSize CBaseView::ClientToDoc(CSize size) const
{
    return Absolute(Convert(*this, size, false));
}

CPoint CBaseView::ClientToDoc(CPoint point) const
{
    return Convert(*this, point, false);
}

CPoint CBaseView::ScrollPositionInPage() const
{
    return ClientToDoc(GetScrollPosition());
}

CPoint CBaseView::GetLogicalMouseCoords(CPoint clientPoint) const
{
    CDC dc;
    SetupWindowDC(dc);
    // Moving the origin back by the scroll position counts it in: at two page units a pixel, a
    // click at 10 in a view scrolled by 40 pixels gives (10 + 40) * 2 = 100.
    dc.SetViewportOrg({-GetScrollPosition().x, -GetScrollPosition().y});
    return dc.DPtoLP(clientPoint);
}

} // namespace kvx
