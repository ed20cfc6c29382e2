#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/RegisteredMessage.h"
#include "res/Commands.h"
#include "spell/CheckReplace.h"
#include "spell/SpellContext.h"
#include "spell/SpellSelection.h"
#include "view/views/BaseView.h"

#include <QPointer>

// Spelling of the current page's text boxes, and of a host's text widget that a host hands to the view.

namespace kvx {

// Registered as the module loads, so that a host that asks for the number gets the one the views answer.
const RegisteredMessage WM_SPELLCHECKMSG = RegisterMessage(u"SpellCheckMsg");

void CBaseView::MapSpellingCommands()
{
    MapCommand(Cmd::Spelling, &CBaseView::OnAnnotationSpelling, [this] {
        const CBaseDoc* document = GetDocument();
        const CBasePage* page = CurrentPage();
        return document && !document->IsEmpty() && !m_bTabOrder && document->GetTotalPages() > 0 && page &&
               page->GetAnnotList().HasTextBox();
    });
    MapMessage(WM_SPELLCHECKMSG, [](std::uintptr_t control, std::intptr_t) {
        // The handle is checked against the living widgets before anything looks at it.
        CheckTextWidget(reinterpret_cast<QWidget*>(control));
        return 1;
    });
}

void CBaseView::OnAnnotationSpelling()
{
    CBaseDoc* document = GetDocument();
    if (!document)
        return;
    RSpellSelection selection(document->GetMyDangFrame());
    CTextBox* edited = nullptr;
    if (CBasePage* page = document->GetTotalPages() > 0 ? CurrentPage() : nullptr) {
        if (page->GetAnnotList().HasTextBox()) {
            selection.EnableChoice(SpellChoice::EntirePage);
            edited = page->GetAnnotList().GetActiveTextBox();
        }
        if (page->GetSelectionList().HasTextBox())
            selection.EnableChoice(SpellChoice::SelectedObjects);
        const CRtfCtl* control = edited ? edited->GetTextControl() : nullptr;
        const TextRange selected = control ? control->GetSel() : TextRange{};
        if (control && selected.start >= 0 && !selected.IsEmpty()) {
            selection.EnableChoice(SpellChoice::SelectedText);
            selection.SetChoice(SpellChoice::SelectedText);
        }
    }
    // The view can go while a dialog runs, with the frame that owns it.
    const QPointer<CBaseView> alive(this);
    if (selection.DoModal() && alive) {
        CSpellContext& context = CSpellContext::OfDocument(*document, this);
        if (!context.IsOpen())
            (void)context.Open();
        if (context.IsOpen() && alive) {
            const SpellScope scope = selection.GetChoice() == SpellChoice::SelectedObjects ? SpellScope::SelectedObjects
                                     : selection.GetChoice() == SpellChoice::SelectedText  ? SpellScope::SelectedText
                                                                                           : SpellScope::EntirePage;
            RCheckReplace dialog(document->GetMyDangFrame(), *document, *this, scope);
            (void)dialog.DoModal();
        }
    }
    if (!alive)
        return;
    // The box that was being edited goes on being edited, however the check went and whatever it walked.
    if (edited)
        edited->BeginEdit(*this);
}

} // namespace kvx
