#include "annot/text/FillBox.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "res/Commands.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/BaseFrame.h"
#include "view/views/BaseView.h"

// The fill-in order mode. The order in which the filler asks for the fields is their order in the layer, so numbering
// a box is exchanging places with the box that holds the number.

namespace kvx {

void CBaseView::MapTabOrderCommands()
{
    MapCommand(Cmd::TabOrder, &CBaseView::OnLayoutTabOrder, [this](CCmdUI& ui) {
        const CBasePage* page = CurrentPage();
        ui.SetCheck(m_bTabOrder);
        ui.Enable(m_bTabOrder || (HasPage() && page && page->GetAnnotList().CountFillBoxes() > 0));
    });
}

void CBaseView::LeaveTabOrderMode()
{
    if (m_bTabOrder)
        OnLayoutTabOrder();
}

void CBaseView::OnLayoutTabOrder()
{
    auto* frame = dynamic_cast<CBaseFrame*>(GetParentFrame());
    CViewStatusBar* statusBar = frame ? frame->GetStatusBar() : nullptr;
    if (m_bTabOrder) {
        DropTabOrder();
        if (statusBar)
            statusBar->SetObjectLayout();
        return;
    }
    CBasePage* page = CurrentPage();
    if (!page)
        return;
    // The numbers follow the layer's order, whatever the boxes are named.
    const std::vector<CFillBox*> boxes = page->GetAnnotList().FindAllKindOf<CFillBox>();
    if (boxes.empty())
        return;
    CFillBox* first = boxes.front();
    page->GetSelectionList().ClearSelection(*this);
    m_nTabOrdinal = 0;
    m_currentTab = first->weak_from_this();
    m_bTabOrder = true;
    if (statusBar)
        statusBar->SetKeyStateLayout();
    OnInvalidateAllTabs();
}

void CBaseView::DropTabOrder()
{
    if (!m_bTabOrder)
        return;
    m_bTabOrder = false;
    m_currentTab.reset();
    OnInvalidateAllTabs();
}

void CBaseView::OnInvalidateAllTabs()
{
    // The numbers stand above the boxes' top edges, and every box may have changed its number.
    Invalidate();
}

void CBaseView::OnLButtonDownHitTest(CPoint point)
{
    CBasePage* page = CurrentPage();
    if (!m_bTabOrder || !page)
        return;
    const CPoint at = GetLogicalMouseCoords(point);
    const CAnnot* current = m_currentTab.lock().get();
    for (const CFillBox* box : page->GetAnnotList().FindAllKindOf<CFillBox>()) {
        if (box != current && box->GetRect().Normalized().Contains(at)) {
            RplaceTabs(*box);
            OnInvalidateAllTabs();
            return;
        }
    }
}

void CBaseView::RplaceTabs(const CAnnot& clicked)
{
    CBasePage* page = CurrentPage();
    if (!page)
        return;
    CAnnotList& layer = page->GetAnnotList();
    const int clickedIndex = layer.IndexOf(clicked);
    if (clickedIndex < 0 || layer.IsEmpty())
        return;
    // The box that holds the next number; once all are numbered, the last object of the layer, whatever it is.
    int target = layer.GetCount() - 1;
    int count = 0;
    for (int index = 0; index < layer.GetCount(); ++index) {
        if (dynamic_cast<const CFillBox*>(&layer.GetAt(index)) && count++ == m_nTabOrdinal) {
            target = index;
            break;
        }
    }
    if (layer.GetCount() > m_nTabOrdinal)
        ++m_nTabOrdinal;
    layer.Exchange(clickedIndex, target);
    m_currentTab = layer.GetAt(target).weak_from_this();
}

} // namespace kvx
