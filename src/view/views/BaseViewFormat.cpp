/*
 * Opens the property sheets for the selected objects and copies the text format of a selected text
 * box to the document. The commands take their selection from EditableSelection, so they do
 * nothing without a page or in the fill-in order mode. After the Font page closes, OnFormatPage
 * calls OnRtfChange, which refreshes the document's local text settings and then sends a notice.
 */
#include "annot/shapes/FreeHand.h"
#include "annot/shapes/Line.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "res/Commands.h"
#include "view/frames/FrameMessages.h"
#include "view/sheets/ObjectPropertySheet.h"
#include "view/views/BaseView.h"

#include <QGuiApplication>

// Properties, Font and Effects of the Format menu. The sheets tell the objects' document of what they change, so the
// page is marked modified as by every other edit.

namespace kvx {

void CBaseView::MapFormatCommands()
{
    MapCommand(Cmd::FormatProperties, &CBaseView::OnFormatObject, [this] {
        const CAnnotList* selection = EditableSelection();
        return selection && !selection->IsEmpty();
    });
    MapCommand(
        Cmd::FormatFont, [this] { OnFormatPage(PageKind::Font); },
        [this] {
            const CAnnotList* selection = EditableSelection();
            return selection && GetDocument()->AllowFontChanges() &&
                   dynamic_cast<const CTextBox*>(selection->GetHead()) != nullptr;
        });
    MapCommand(
        Cmd::FormatEffects, [this] { OnFormatPage(PageKind::Effects); },
        [this] {
            const CAnnotList* selection = EditableSelection();
            const CAnnot* last = selection ? selection->GetTail() : nullptr;
            return last && !dynamic_cast<const CLine*>(last) && !dynamic_cast<const CFreeHand*>(last);
        });
}

// Without a text box in the selection the document keeps its settings, but the notice is sent all
// the same.
void CBaseView::OnRtfChange()
{
    const CBasePage* page = CurrentPage();
    const CTextBox* box = page ? page->GetSelectionList().FindFirstTextBox() : nullptr;
    if (box) {
        // While the box is edited, its control knows the format at the caret.
        const CRtfCtl* control = box->IsEditing() ? box->GetTextControl() : nullptr;
        // A box that is not being edited, or has no control, gives its own stored format.
        const TextFormat& format = control ? control->GetCharFormat() : box->GetFormat();
        CBaseDoc& document = *GetDocument();
        document.SetLocalBold(format.bold);
        document.SetLocalItalic(format.italic);
        document.SetLocalUnderline(format.underline);
        document.SetLocalJustify(format.justify);
        document.SetLocalPtSize(format.pointSize);
        document.SetLocalFaceName(format.faceName);
    }
    SendNotification(Notify::RtfChange, NotifyText);
}

void CBaseView::ShowObjectProperties(int startPage)
{
    if (CAnnotList* selection = EditableSelection())
        ExchangeObjectProperties(*selection, *this, startPage);
}

void CBaseView::OnFormatObject()
{
    CAnnotList* selection = EditableSelection();
    if (!selection || selection->IsEmpty())
        return;
    // Only the head of the selection is asked, with the modifier keys as they are at this moment.
    selection->GetHead()->EditProperties(*this, QGuiApplication::keyboardModifiers());
}

void CBaseView::OnFormatPage(PageKind kind)
{
    CAnnotList* selection = EditableSelection();
    if (!selection || selection->IsEmpty())
        return;
    // The sheet may change the selection while it is open.
    const AnnotPtr object = selection->GetHead()->shared_from_this();
    // From here on only this object is used, and the selection is not read again.
    EditObjectPage(kind, *object, *this);
    const auto* box = dynamic_cast<const CTextBox*>(object.get());
    // A box that is being edited gets the focus back, so that typing can go on; any other object
    // is repainted.
    if (box && box->IsEditing()) {
        if (CRtfCtl* control = box->GetTextControl())
            control->setFocus();
    } else {
        InvalObj(object.get());
    }
    // A new font has to reach the document's local settings; other pages only need the view
    // painted at once.
    if (kind == PageKind::Font)
        OnRtfChange();
    else
        UpdateWindow();
}

} // namespace kvx
