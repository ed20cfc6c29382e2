#include "annot/AnnotList.h"
#include "annot/pictures/DrawOleObj.h"
#include "doc/BaseDoc.h"
#include "platform/gdi/DC.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "view/frames/BaseFrame.h"
#include "view/frames/FrameMessages.h"
#include "view/views/BaseView.h"

namespace kvx {
namespace {

/// Around an object: its handles, and a pixel for the rounding of the scale.
constexpr int InvalidMargin = 12 + 1;

/// The first multiple of `spacing` at or after `from`, for a `from` that is not negative.
int FirstOnGrid(int from, int spacing)
{
    return std::max(from, 0) / spacing * spacing;
}

} // namespace

void CBaseView::OnDraw(CDC& dc)
{
    const CRect clip = dc.GetClipBox();
    dc.FillSolidRect(clip, Color::White);

    if (const CBasePage* page = CurrentPage()) {
        const int width = page->GetWidth();
        const int height = page->GetHeight();
        const auto margin = [&](const CRect& area) {
            if (area.Intersects(clip))
                dc.FillSolidRect(area.Intersected(clip), Color::Grey);
        };
        switch (m_nResolution) {
        case ZoomCode::Full:
        case ZoomCode::Half:
        case ZoomCode::Quarter:
            margin({width + 1, clip.top, clip.right, clip.bottom});
            margin({clip.left, height + 1, clip.right, clip.bottom});
            break;
        case ZoomCode::WholePage:
            margin({width, clip.top, clip.right, clip.bottom});
            break;
        case ZoomCode::PageWidth:
        case ZoomCode::Rectangle:
            break;
        }
    }

    if (m_bReproducible)
        DrawReproducible(dc);
    if (m_bAnnot)
        DrawAnnotations(dc, clip);
}

void CBaseView::DrawAnnotations(CDC& dc, const CRect& clip)
{
    if (m_bGridVisible)
        DrawGrid(dc);
    CBasePage* page = CurrentPage();
    if (!page || !page->HasObjects())
        return;
    CAnnotList& layer = page->GetAnnotList();
    layer.LayoutTextControls(*this);
    layer.Draw(dc, clip, this, m_displayFlags);
    page->GetSelectionList().DrawHandles(dc, clip);
    if (m_bTabOrder)
        layer.DrawTabOrder(dc, m_currentTab.lock().get());
}

void CBaseView::DrawGrid(CDC& dc) const
{
    const CBasePage* page = CurrentPage();
    const auto [gx, gy] = m_sizeGrid;
    if (!page || gx <= 0 || gy <= 0)
        return;
    // The clip box is in page units, so the dots are counted from there and none is skipped at any zoom.
    const CRect clip = dc.GetClipBox();
    const int right = std::min(page->GetWidth(), clip.right);
    const int bottom = std::min(page->GetHeight(), clip.bottom);
    for (int y = FirstOnGrid(clip.top, gy); y < bottom; y += gy) {
        for (int x = FirstOnGrid(clip.left, gx); x < right; x += gx)
            dc.SetPixel({x, y}, Color::Black);
    }
}

void CBaseView::DrawReproducible(CDC& dc) const
{
    const CBasePage* page = CurrentPage();
    if (!page)
        return;
    const int width = page->GetWidth();
    const int margin = (width - ReproducibleWidth) / 2;
    const int gy = m_sizeGrid.cy;
    if (margin <= 0 || gy <= 0)
        return;
    const CRect clip = dc.GetClipBox();
    const int bottom = std::min(page->GetHeight(), clip.bottom);
    for (int y = FirstOnGrid(clip.top, gy); y < bottom; y += gy) {
        dc.SetPixel({margin, y}, Color::Green);
        dc.SetPixel({width - margin, y}, Color::Green);
    }
}

void CBaseView::OnSetupGrid()
{
    SendMessage(GetParentFrame(), WM_VIEWOPTIONSHEET);
}

void CBaseView::SnapPoint(CPoint& point) const
{
    if (!m_bGridActive || !m_bAnnot)
        return;
    const auto snap = [](int& value, int spacing) {
        if (spacing != 0)
            value = (spacing / 2 + value) / spacing * spacing;
    };
    snap(point.x, m_sizeGrid.cx);
    snap(point.y, m_sizeGrid.cy);
}

// Updates

void CBaseView::OnUpdate(CView* /*sender*/, const std::any& hint)
{
    const UpdateHint update = UpdateHint::From(hint);
    switch (update.kind) {
    case UpdateHint::Kind::CustomZoom: {
        const CSize size = DocSize();
        const auto scaled = [this](int length) {
            return static_cast<int>(
                static_cast<std::uint16_t>(static_cast<unsigned>(length) * m_nCustomZoomPerCent / 100));
        };
        m_rectZoom = {0, 0, scaled(size.cx), scaled(size.cy)};
        [[fallthrough]];
    }
    case UpdateHint::Kind::Everything:
        ResetScrollSizes();
        if (m_rectZoom.left != m_rectZoom.right) {
            const CPoint corner = DocToClient(m_rectZoom.TopLeft());
            ScrollToPosition(corner);
        }
        Invalidate();
        // It may be another page, with a selection of its own or none; during a drag the tool tells what it does.
        if (!HasCapture())
            ShowSelectionStatus();
        break;
    case UpdateHint::Kind::Object:
        InvalObj(update.object);
        break;
    case UpdateHint::Kind::Objects:
        if (update.list) {
            for (const AnnotPtr& object : *update.list)
                InvalObj(object.get());
        }
        // Select All, grouping and the like change the selection through here.
        if (!HasCapture())
            ShowSelectionStatus();
        break;
    case UpdateHint::Kind::OleObjects:
        if (const CBasePage* page = CurrentPage()) {
            for (const AnnotPtr& object : page->GetAnnotList()) {
                if (dynamic_cast<const CDrawOleObj*>(object.get()))
                    InvalObj(object.get());
            }
        }
        break;
    case UpdateHint::Kind::ResetScrollSizes:
        // Another file: its fill boxes have an order of their own.
        DropTabOrder();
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

void CBaseView::InvalidatePageRect(CRect pageRect)
{
    const CRect client = DocToClient(pageRect.Normalized()).Inflated(InvalidMargin, InvalidMargin);
    InvalidateRect(client - (GetScrollPosition() - CPoint{0, 0}));
}

// Commands

void CBaseView::MapDisplayCommands()
{
    const auto editable = [this] {
        const auto* frame = dynamic_cast<const CBaseFrame*>(GetParentFrame());
        return HasPage() && (frame ? frame->IsAnnotMode() : m_bAnnot);
    };
    MapCommand(Cmd::ViewGrid, &CBaseView::OnViewShowGrid, [this, editable](CCmdUI& ui) {
        ui.Enable(editable());
        ui.SetCheck(m_bGridVisible && m_bAnnot);
    });
    MapCommand(Cmd::SnapToGrid, &CBaseView::OnLayoutSnapToGrid, [this, editable](CCmdUI& ui) {
        ui.Enable(editable());
        ui.SetCheck(m_bGridActive);
    });
    MapCommand(Cmd::ViewShowGraphics, &CBaseView::OnViewShowGraphics, [this, editable](CCmdUI& ui) {
        ui.Enable(editable());
        ui.SetCheck(m_bShowGraphics);
    });
    MapCommand(Cmd::ViewFastDisplay, &CBaseView::OnViewFastDisplay, [this, editable](CCmdUI& ui) {
        ui.Enable(editable());
        ui.SetCheck(m_bFastGraphics);
    });
}

void CBaseView::OnViewShowGrid()
{
    m_bGridVisible = !m_bGridVisible;
    Invalidate();
}

void CBaseView::OnLayoutSnapToGrid()
{
    m_bGridActive = !m_bGridActive;
    Invalidate();
}

void CBaseView::OnViewShowGraphics()
{
    m_bShowGraphics = !m_bShowGraphics;
    ResetDisplayFlags();
    Invalidate();
}

void CBaseView::OnViewFastDisplay()
{
    m_bFastGraphics = !m_bFastGraphics;
    ResetDisplayFlags();
    Invalidate();
}

} // namespace kvx
