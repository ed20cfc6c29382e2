#include "cover/CoverView.h"

#include "doc/BaseDoc.h"
#include "res/Commands.h"
#include "res/Settings.h"

namespace kvx {

CCoverView::CCoverView() : CBaseView(IniSection::CoverPageDesigner, IniSection::DefaultCover)
{
    m_bAnnot = true;
    const auto hasPage = [this] {
        const CBaseDoc* document = GetDocument();
        return document && !document->IsEmpty();
    };
    MapCommand(Cmd::FilePrint, &CCoverView::OnFilePrint, hasPage);
    MapCommand(Cmd::FilePageSetup, &CCoverView::OnFilePageSetup, [] { return true; });
    MapCommand(Cmd::ViewMargin, &CCoverView::OnShowMargin, [this](CCmdUI& ui) { ui.SetCheck(IsReproducible()); });
}

CCoverView::~CCoverView() = default;

void CCoverView::LoadViewIniSettings()
{
    CBaseView::LoadViewIniSettings();
    // The designer edits the layer, whatever the viewer's "Annotation Visible" says.
    m_bAnnot = true;
}

void CCoverView::OnShowMargin()
{
    // The guides are a way of looking at the cover, not a change to it, and the preferences keep their own setting.
    SetReproducible(!IsReproducible());
    Invalidate();
}

} // namespace kvx
