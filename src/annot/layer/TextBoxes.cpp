/*
 * Finds the text boxes of a list and passes commands on to their edit controls. The lookups filter
 * the list by kind and give null when nothing fits. GetActiveTextControl builds on
 * GetActiveTextBox, so it has a control to give only while some box is being edited.
 */
#include "annot/AnnotList.h"

#include "annot/AnnotView.h"
#include "annot/text/TextBox.h"
#include "support/TextUtilities.h"

namespace kvx {

CTextBox* CAnnotList::FindFirstTextBox() const
{
    return FindFirstKindOf<CTextBox>();
}

bool CAnnotList::HasFieldTokens() const
{
    return std::ranges::any_of(FindAllKindOf<CTextBox>(),
                               [](const CTextBox* box) { return ContainsFieldToken(box->GetText()); });
}

CTextBox* CAnnotList::TextBoxAt(CPoint point) const
{
    return TopmostAt<CTextBox>(point, false);
}

CTextBox* CAnnotList::GetActiveTextBox() const
{
    // If several boxes were being edited, the first in the list would be taken.
    for (CTextBox* box : FindAllKindOf<CTextBox>()) {
        if (box->IsEditing())
            return box;
    }
    return nullptr;
}

CRtfCtl* CAnnotList::GetActiveTextControl() const
{
    const CTextBox* box = GetActiveTextBox();
    return box ? box->GetTextControl() : nullptr;
}

void CAnnotList::HideTextControls()
{
    for (CTextBox* box : FindAllKindOf<CTextBox>())
        box->HideTextControl();
}

void CAnnotList::LayoutTextControls(IAnnotView& view)
{
    for (CTextBox* box : FindAllKindOf<CTextBox>())
        box->PlaceTextControl(view);
}

void CAnnotList::NotifyTextSelected(IAnnotView& view) const
{
    // A selection without text boxes sends the view no notice at all.
    if (HasTextBox())
        view.OnRtfChange();
}

} // namespace kvx
