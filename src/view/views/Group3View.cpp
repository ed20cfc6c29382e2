/*
 * Connects the fax view's commands and switches its display between plain, inverted and grey, with
 * or without annotations. Each switch flips a flag and then updates the document's views, which
 * draw by it. The enabling rules keep the modes apart: greys bar inverting, and inverting bars
 * greys.
 */
#include "view/views/Group3View.h"

#include "annot/AnnotList.h"
#include "doc/fax/Group3Doc.h"
#include "print/PrintTool.h"
#include "res/Commands.h"

namespace kvx {

CGroup3View::CGroup3View() : CBaseView(IniSection::Viewer, IniSection::DefaultViewer)
{
    MapCommand(Cmd::ViewInvertDisplay, &CGroup3View::OnViewInvertdisplay, [this](CCmdUI& ui) {
        ui.Enable(HasPage() && !m_bAlias);
        ui.SetCheck(m_bInverted);
    });
    MapCommand(Cmd::ViewEnhance, &CGroup3View::OnViewEnhanceview, [this](CCmdUI& ui) {
        const ZoomCode code = GetResolution();
        ui.Enable(HasPage() && code != ZoomCode::Rectangle && code != ZoomCode::Full && !m_bInverted &&
                  g_CurrentDrawShape != DrawShape::Zoom);
        ui.SetCheck(m_bAlias);
    });
    MapCommand(Cmd::PageMove, &CGroup3View::OnPageMove, [this](CCmdUI& ui) {
        ui.Enable(HasPage() && !m_bAnnot);
        ui.SetCheck(g_CurrentDrawShape == DrawShape::Select && !m_bAnnot);
    });
    MapImageCommands();
    MapPrintCommands();
}

// Defined here because the header only declares CPrintTool, and destroying the unique_ptr to it
// needs the complete type.
CGroup3View::~CGroup3View() = default;

CGroup3Doc* CGroup3View::GetDocument() const
{
    // Gives null when there is no document or it is of another class.
    return qobject_cast<CGroup3Doc*>(CBaseView::GetDocument());
}

CPage* CGroup3View::CurrentFaxPage() const
{
    const CGroup3Doc* document = GetDocument();
    return document ? document->GetCurrentPage() : nullptr;
}

void CGroup3View::SetPageSize(CSize /*size*/)
{
    // The scroll sizes follow the document's size, which the page now has.
    GetDocument()->UpdateAllViews(nullptr);
}

void CGroup3View::UpdateRelatedWindows()
{
    CGroup3Doc* document = GetDocument();
    if (document && document->MiniViewVisible())
        document->UpdateMiniFrame();
}

void CGroup3View::OnAnnotationShow()
{
    CPage* page = CurrentFaxPage();
    if (!page)
        return;
    // Floating bits are written into the page and the image area ends before the layer switches,
    // since the image is edited only with the annotations hidden.
    FixBitsInPlace(true, true);
    m_bAnnot = !m_bAnnot;
    if (!m_bAnnot) {
        // The text controls are reached through the selection, so they are hidden before it is
        // emptied.
        page->GetSelectionList().HideTextControls();
        page->DeselectAll();
    }
    OnTool(DrawShape::Select);
    GetDocument()->UpdateAllViews(nullptr);
}

void CGroup3View::OnViewInvertdisplay()
{
    m_bInverted = !m_bInverted;
    GetDocument()->UpdateAllViews(nullptr);
}

void CGroup3View::OnViewEnhanceview()
{
    // The flag still holds the old state here: when set, the greys are on and are now shut down.
    if (m_bAlias)
        ShutDownAntiAliasing();
    else
        StartupAntiAliasing();
    m_bAlias = !m_bAlias;
    GetDocument()->UpdateAllViews(nullptr);
}

void CGroup3View::OnPageMove()
{
    // With the annotations hidden, Select drags the page.
    OnTool(DrawShape::Select);
}

} // namespace kvx
