#include "view/views/Group3View.h"

#include "annot/AnnotList.h"
#include "doc/DrawShape.h"
#include "doc/UpdateHint.h"
#include "doc/fax/Group3Doc.h"
#include "platform/gdi/DC.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "view/frames/DocumentKinds.h"
#include "view/views/BandPainter.h"

namespace kvx {
namespace {

/// What the bands do not cover.
constexpr QRgb Beside = qRgb(192, 192, 192);

} // namespace

CGroup3View::CGroup3View() : CBaseView(IniSection::Viewer, IniSection::DefaultViewer)
{
    MapDisplayCommands();
}

CGroup3Doc* CGroup3View::GetFaxDocument() const
{
    return AsFaxDocument(GetDocument());
}

void CGroup3View::MapDisplayCommands()
{
    MapCommand(Cmd::ViewInvertDisplay, &CGroup3View::OnViewInvertdisplay, [this](CCmdUI& ui) {
        ui.Enable(HasPage() && !GetAlias());
        ui.SetCheck(GetInverted());
    });
    MapCommand(Cmd::ViewEnhance, &CGroup3View::OnViewEnhanceview, [this](CCmdUI& ui) {
        const ZoomCode zoom = GetResolution();
        ui.Enable(HasPage() && zoom != ZoomCode::Rectangle && zoom != ZoomCode::Full && !GetInverted() &&
                  g_CurrentDrawShape != DrawShape::Zoom);
        ui.SetCheck(GetAlias());
    });
    MapCommand(Cmd::PageMove, &CGroup3View::OnPageMove, [this](CCmdUI& ui) {
        ui.Enable(HasPage() && !IsAnnot());
        ui.SetCheck(g_CurrentDrawShape == DrawShape::Select && !IsAnnot());
    });
}

void CGroup3View::OnViewInvertdisplay()
{
    SetInverted(!GetInverted());
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, UpdateHint{});
}

void CGroup3View::OnViewEnhanceview()
{
    SetAlias(!GetAlias());
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, UpdateHint{});
}

void CGroup3View::OnPageMove()
{
    // With the annotations hidden, the select tool drags the page.
    g_CurrentDrawShape = DrawShape::Select;
}

void CGroup3View::SetPageSize(CSize size)
{
    SetScrollSizes(size);
    if (CDocument* document = GetDocument())
        document->UpdateAllViews(nullptr, UpdateHint{});
}

void CGroup3View::OnAnnotationShow()
{
    if (!HasPage())
        return;
    SetAnnotationVisible(!IsAnnot());
    CGroup3Doc* document = GetFaxDocument();
    if (!IsAnnot() && document && document->GetCurrentPage()) {
        document->GetCurrentPage()->GetSelectionList().HideTextControls();
        document->GetCurrentPage()->DeselectAll();
    }
    g_CurrentDrawShape = DrawShape::Select;
    if (CFrameWnd* frame = GetParentFrame())
        frame->RecalcLayout();
    if (CDocument* any = GetDocument())
        any->UpdateAllViews(nullptr, UpdateHint{});
}

// Painting

void CGroup3View::OnDraw(CDC& dc)
{
    CGroup3Doc* document = GetFaxDocument();
    CPage* page = document ? document->GetCurrentPage() : nullptr;
    if (!page)
        return;
    const CRect client = dc.DPtoLP(GetClientRect());
    const CSize size = page->GetPageSize();
    if (size.cy == 0) {
        dc.FillSolidRect({0, 0, client.right, client.bottom}, Beside);
        return;
    }
    const CRect clip = dc.GetClipBox();
    const CPoint scrolled = dc.DPtoLP(GetScrollPosition());
    DrawMargins(dc, size, scrolled, client);
    DrawPageBands(dc, page->GetImageList(), document->GetBlockList(), scrolled, clip,
                  {.zoom = GetResolution(), .inverted = GetInverted(), .enhanced = GetAlias()});
    if (!IsAnnot())
        return;
    dc.SetWindowOrg(scrolled);
    DrawAnnotationLayer(dc, clip + CSize{scrolled.x, scrolled.y});
}

void CGroup3View::DrawMargins(CDC& dc, CSize page, CPoint scrolled, const CRect& client)
{
    // Wherever the bands end, at any zoom, so that no strip of the window is left unpainted.
    const CSize all = client.BottomRight() - CPoint{};
    if (page.cx - scrolled.x < client.right)
        dc.FillSolidRect(CRect::FromSize({page.cx - scrolled.x, 0}, all), Beside);
    if (page.cy - scrolled.y < client.bottom)
        dc.FillSolidRect(CRect::FromSize({0, page.cy - scrolled.y}, all), Beside);
}

} // namespace kvx
