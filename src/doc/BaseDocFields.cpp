/*
 * Puts a field's token into the text control being edited if the one selected object has such a
 * control, or else into a new text box. A new box is sized for the longest value of its field,
 * stacked below the space of the text boxes already counted, and left as the only selected object.
 * Nothing happens without a page, and no box is made without an annotation view.
 */
#include "doc/BaseDoc.h"

#include "annot/AnnotView.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "res/Commands.h"
#include "support/FieldTokens.h"

namespace kvx {

namespace {

// Where inserted fields go: one below the other at the left edge, clear of the page's right edge.
constexpr int FieldLeft = 20;
constexpr int FieldTop = 50;
constexpr int FieldGap = 2;
constexpr int FieldRightLimit = 1708;

} // namespace

void CBaseDoc::MapTokenCommands()
{
    MapCommand(Cmd::Fields, [this](CommandId id) { OnTokenInsert(FirstFieldTokenId + (id - Cmd::Fields.first)); });
}

void CBaseDoc::OnTokenInsert(int fieldId)
{
    CBasePage* page = GetCurrentPage();
    if (!page)
        return;
    const FieldToken field = LookupFieldToken(fieldId);
    CAnnotList& selection = page->GetSelectionList();

    if (selection.GetCount() == 1 && selection.GetHead()->CanHaveText()) {
        if (CRtfCtl* control = selection.GetActiveTextControl()) {
            control->ReplaceSel(field.token);
            return;
        }
    }

    IAnnotView* view = nullptr;
    for (CView* candidate : GetViews()) {
        if ((view = dynamic_cast<IAnnotView*>(candidate)) != nullptr)
            break;
    }
    if (!view)
        return;

    page->DeselectAll();

    auto box = std::make_shared<CTextBox>(CRect{}, this);
    box->SetEditState(EditState::Added);
    m_global.ApplyTo(*box);

    // The box is measured as wide as the longest value that the field can take.
    const QString text = field.label + field.token;
    // A token of 5 characters in a field 12 wide is measured with 7 zeros added; a token longer
    // than the width adds none.
    const QString measured = text + QString(std::max<qsizetype>(0, field.width - field.token.size()), u'0');
    const int boxes = page->GetAnnotList().CountKindOf<CTextBox>() + 1;
    const CSize size = box->MeasureText(measured);
    // With text 30 high, the first box spans 52 to 80 and the second 82 to 110, which leaves the
    // gap of 2.
    box->SetRect(FieldLeft, size.cy * (boxes - 1) + FieldTop + FieldGap, std::min(size.cx + FieldLeft, FieldRightLimit),
                 size.cy * boxes + FieldTop);
    box->SaveOrigRect();
    box->SetText(text);

    AddObject(box);
    selection.AddTail(*box);
    UpdateAllViews(nullptr, UpdateHint::Of(selection));
}

} // namespace kvx
