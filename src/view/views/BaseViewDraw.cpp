#include "view/views/BaseView.h"

#include "annot/Annot.h"
#include "annot/AnnotList.h"
#include "doc/BaseDoc.h"
#include "doc/UpdateHint.h"
#include "platform/gdi/DC.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "view/frames/BaseFrame.h"
#include "view/frames/FrameMessages.h"

#include <algorithm>
#include <cstdlib>

namespace kvx {
namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb MarginGrey = qRgb(128, 128, 128);
constexpr QRgb GridDot = qRgb(0, 0, 0);
constexpr QRgb GuideGreen = qRgb(0, 255, 0);
/// What a copier reproduces of a page, centred across it.
constexpr int ReproducibleWidth = 1574;
/// Around an object, for its handles and its outline.
constexpr int InvalidMargin = 12 + 1;

/// The first multiple of `step` at or before `from`, but not before the page.
int FirstOnGrid(int from, int step)
{
    return std::max(from, 0) / step * step;
}

} // namespace

void CBaseView::MapDisplayCommands()
{
    const auto enabled = [this] { return HasPage(); };
    MapCommand(
        Cmd::ViewGrid, [this] { ToggleDisplay(m_bGridVisible); },
        [this](CCmdUI& ui) {
            const auto* frame = dynamic_cast<const CBaseFrame*>(GetParentFrame());
            ui.Enable(HasPage() && (!frame || frame->IsAnnotMode()));
            ui.SetCheck(m_bGridVisible && m_bAnnot);
        });
    MapCommand(
        Cmd::SnapToGrid, [this] { ToggleDisplay(m_bGridActive); },
        [this, enabled](CCmdUI& ui) {
            ui.Enable(enabled());
            ui.SetCheck(m_bGridActive);
        });
    MapCommand(
        Cmd::ViewShowGraphics, [this] { ToggleDisplay(m_bShowGraphics); },
        [this, enabled](CCmdUI& ui) {
            ui.Enable(enabled());
            ui.SetCheck(m_bShowGraphics);
        });
    MapCommand(
        Cmd::ViewFastDisplay, [this] { ToggleDisplay(m_bFastGraphics); },
        [this, enabled](CCmdUI& ui) {
            ui.Enable(enabled());
            ui.SetCheck(m_bFastGraphics);
        });
}

void CBaseView::ToggleDisplay(bool& flag)
{
    flag = !flag;
    ResetDisplayFlags();
    Invalidate();
}

void CBaseView::OnSetupGrid()
{
    SendMessage(GetParentFrame(), WM_VIEWOPTIONSHEET);
}

// Painting

void CBaseView::OnDraw(CDC& dc)
{
    const CRect clip = dc.GetClipBox();
    const CPoint scrolled = dc.DPtoLP(GetScrollPosition());
    const CSize page = GetDocSize();
    dc.FillSolidRect({0, 0, clip.right, clip.bottom}, White);
    DrawMargins(dc, page, scrolled);

    // From here on the units are those of the page.
    dc.SetWindowOrg(scrolled);
    const CRect pageClip = clip + CSize{scrolled.x, scrolled.y};
    if (m_bReproducible)
        DrawReproducible(dc, pageClip);
    if (AnnotationIsVisible())
        DrawAnnotationLayer(dc, pageClip);
}

void CBaseView::DrawAnnotationLayer(CDC& dc, const CRect& pageClip)
{
    if (m_bGridVisible)
        DrawGrid(dc, pageClip);
    const CBaseDoc* document = GetPageDocument();
    const CBasePage* current = document ? document->GetCurrentPage() : nullptr;
    if (!current || !current->HasObjects())
        return;
    current->GetAnnotList().Draw(dc, pageClip, this, {.fastGraphics = m_bFastGraphics});
    current->GetSelectionList().DrawHandles(dc, pageClip);
}

void CBaseView::DrawMargins(CDC& dc, CSize page, CPoint scrolled)
{
    const CRect client = ClientToDoc(GetClientRect());
    switch (m_nResolution) {
    case ZoomCode::Full:
    case ZoomCode::Half:
    case ZoomCode::Quarter:
        if (page.cx + 1 - scrolled.x < client.right)
            dc.FillSolidRect(CRect::FromSize({page.cx + 1 - scrolled.x, 0}, client.BottomRight() - CPoint{}),
                             MarginGrey);
        if (page.cy + 1 - scrolled.y < client.bottom)
            dc.FillSolidRect(CRect::FromSize({0, page.cy + 1 - scrolled.y}, client.BottomRight() - CPoint{}),
                             MarginGrey);
        break;
    case ZoomCode::WholePage:
        dc.FillSolidRect(CRect::FromSize({page.cx, 0}, client.BottomRight() - CPoint{}), MarginGrey);
        break;
    case ZoomCode::PageWidth:
    case ZoomCode::Rectangle:
        break;
    }
}

void CBaseView::DrawGrid(CDC& dc, const CRect& pageClip)
{
    const CSize step = m_sizeGrid;
    const CSize page = GetDocSize();
    if (step.cx <= 0 || step.cy <= 0)
        return;
    // Only the dots in sight: the clip box is in page units already.
    const int bottom = std::min(page.cy, pageClip.bottom);
    const int right = std::min(page.cx, pageClip.right);
    for (int y = FirstOnGrid(pageClip.top, step.cy); y < bottom; y += step.cy) {
        for (int x = FirstOnGrid(pageClip.left, step.cx); x < right; x += step.cx)
            dc.SetPixel({x, y}, GridDot);
    }
}

void CBaseView::DrawReproducible(CDC& dc, const CRect& pageClip)
{
    const CSize page = GetDocSize();
    const int margin = (page.cx - ReproducibleWidth) / 2;
    if (margin <= 0 || m_sizeGrid.cy <= 0)
        return;
    const int bottom = std::min(page.cy, pageClip.bottom);
    for (int y = FirstOnGrid(pageClip.top, m_sizeGrid.cy); y < bottom; y += m_sizeGrid.cy) {
        dc.SetPixel({margin, y}, GuideGreen);
        dc.SetPixel({page.cx - margin, y}, GuideGreen);
    }
}

// Updates

void CBaseView::OnUpdate(CView*, const std::any& hint)
{
    const UpdateHint update = UpdateHint::From(hint);
    switch (update.kind) {
    case UpdateHint::Kind::CustomZoom: {
        const CSize page = GetDocSize();
        const auto scaled = [this](int length) {
            return static_cast<int>((static_cast<unsigned>(length) * m_nCustomZoomPerCent / 100) & 0xFFFF);
        };
        m_rectZoom = {0, 0, scaled(page.cx), scaled(page.cy)};
        [[fallthrough]];
    }
    case UpdateHint::Kind::Everything:
        UpdateScrollSizes(true);
        if (m_rectZoom.left != m_rectZoom.right) {
            CDC dc;
            SetupWindowDC(dc);
            ScrollToPosition(dc.LPtoDP(m_rectZoom.TopLeft()));
        }
        Invalidate();
        break;
    case UpdateHint::Kind::Object:
        InvalObj(update.object);
        break;
    case UpdateHint::Kind::Objects:
        if (update.list) {
            for (const auto& object : *update.list)
                InvalObj(object.get());
        }
        break;
    case UpdateHint::Kind::OleObjects:
        if (const CBaseDoc* document = GetPageDocument(); document && document->GetCurrentPage()) {
            for (const auto& object : document->GetCurrentPage()->GetAnnotList()) {
                if (object->GetType() == AnnotType::OleObject)
                    InvalObj(object.get());
            }
        }
        break;
    case UpdateHint::Kind::ResetScrollSizes:
        SetScrollSizes({10, 10});
        break;
    }
}

void CBaseView::InvalObj(const CAnnot* object)
{
    if (object)
        InvalidatePageRect(object->GetDrawBounds());
}

void CBaseView::InvalOrigObj(const CAnnot* object)
{
    if (object)
        InvalidatePageRect(object->GetOrigDrawBounds());
}

void CBaseView::InvalidatePageRect(const CRect& rect)
{
    const CPoint scrolled = GetScrollPosition();
    InvalidateRect(DocToClient(rect.Normalized()).Inflated(InvalidMargin, InvalidMargin) -
                   CSize{scrolled.x, scrolled.y});
}

void CBaseView::SnapPoint(CPoint& point) const
{
    if (!m_bGridActive || !m_bAnnot)
        return;
    // Half a spacing is added and the division truncates toward zero, on either side of it.
    if (m_sizeGrid.cx != 0)
        point.x = (m_sizeGrid.cx / 2 + point.x) / m_sizeGrid.cx * m_sizeGrid.cx;
    if (m_sizeGrid.cy != 0)
        point.y = (m_sizeGrid.cy / 2 + point.y) / m_sizeGrid.cy * m_sizeGrid.cy;
}

} // namespace kvx
