/*
 * Changes and queries the text format of the boxes in a list. The style commands and the queries
 * work on the box being edited, or on all boxes when none is; justification, point size and face
 * name are set on all boxes regardless. Changes pass through ChangeFormats, which edits a copy of
 * each format and stores it only if it differs. Queries pass through AllHave.
 */
#include "annot/AnnotList.h"

#include "annot/text/TextBox.h"

namespace kvx {

namespace {

using TextBoxes = std::vector<CTextBox*>;

/// The boxes that a style command is about: the one being edited, or else all.
TextBoxes StyledBoxes(const CAnnotList& list)
{
    CTextBox* edited = list.GetActiveTextBox();
    return edited ? TextBoxes{edited} : list.FindAllKindOf<CTextBox>();
}

template <class Change>
void ChangeFormats(const TextBoxes& boxes, Change change)
{
    for (CTextBox* box : boxes) {
        TextFormat format = box->GetFormat();
        change(format);
        // A box that already has the format is neither set again nor marked modified, so repeating
        // a command leaves the document as it was.
        if (format != box->GetFormat()) {
            box->SetFormat(format);
            box->NotifyModified();
        }
    }
}

/// Returns true unless the change went to an open editor.
template <class Change>
bool ChangeStyle(const CAnnotList& list, Change change)
{
    ChangeFormats(StyledBoxes(list), change);
    return !list.GetActiveTextBox();
}

template <class Value>
bool AllHave(const CAnnotList& list, Value TextFormat::*attribute, Value value)
{
    const TextBoxes boxes = StyledBoxes(list);
    const auto has = [&](const CTextBox* box) { return box->GetFormat().*attribute == value; };
    // all_of is true for an empty range, so without the first test a list with no text boxes would
    // count as all bold and all normal at once.
    return !boxes.empty() && std::ranges::all_of(boxes, has);
}

bool Toggle(const CAnnotList& list, bool TextFormat::*style)
{
    // Decided once for all boxes before any changes. With one bold and one plain box the first
    // toggle makes both bold, and the next makes both plain.
    const bool on = !AllHave(list, style, true);
    return ChangeStyle(list, [&](TextFormat& format) { format.*style = on; });
}

} // namespace

bool CAnnotList::ToggleBold()
{
    return Toggle(*this, &TextFormat::bold);
}

bool CAnnotList::ToggleItalic()
{
    return Toggle(*this, &TextFormat::italic);
}

bool CAnnotList::ToggleUnderline()
{
    return Toggle(*this, &TextFormat::underline);
}

bool CAnnotList::SetNormal()
{
    return ChangeStyle(*this, [](TextFormat& format) { format.bold = format.italic = format.underline = false; });
}

bool CAnnotList::SetTextColor(TextColor color)
{
    return ChangeStyle(*this, [color](TextFormat& format) { format.color = color; });
}

bool CAnnotList::SetJustify(Alignment alignment)
{
    // Goes to every box even while one is being edited, so it bypasses StyledBoxes; the result
    // still tells whether an editor is open.
    ChangeFormats(FindAllKindOf<CTextBox>(), [alignment](TextFormat& format) { format.justify = alignment; });
    return !GetActiveTextBox();
}

void CAnnotList::SetPointSize(std::uint16_t pointSize)
{
    ChangeFormats(FindAllKindOf<CTextBox>(), [pointSize](TextFormat& format) { format.pointSize = pointSize; });
}

void CAnnotList::SetFaceName(const QString& faceName)
{
    ChangeFormats(FindAllKindOf<CTextBox>(), [&](TextFormat& format) {
        // A name that differs only in case keeps its old spelling, so the formats compare equal
        // and the box is not marked modified.
        if (format.faceName.compare(faceName, Qt::CaseInsensitive) != 0)
            format.faceName = faceName;
    });
}

bool CAnnotList::IsAllBold() const
{
    return AllHave(*this, &TextFormat::bold, true);
}

bool CAnnotList::IsAllItalic() const
{
    return AllHave(*this, &TextFormat::italic, true);
}

bool CAnnotList::IsAllUnderline() const
{
    return AllHave(*this, &TextFormat::underline, true);
}

bool CAnnotList::IsAllNormal() const
{
    // Each style must be off in every box, so this is not the opposite of the other queries: a mix
    // of bold and plain is neither all bold nor all normal.
    return AllHave(*this, &TextFormat::bold, false) && AllHave(*this, &TextFormat::italic, false) &&
           AllHave(*this, &TextFormat::underline, false);
}

bool CAnnotList::IsAllTextWhite() const
{
    return AllHave(*this, &TextFormat::color, TextColor::White);
}

bool CAnnotList::IsAllTextBlack() const
{
    return AllHave(*this, &TextFormat::color, TextColor::Black);
}

Alignment CAnnotList::GetCommonJustify() const
{
    const TextBoxes boxes = StyledBoxes(*this);
    // The first box supplies the candidate that the rest must match. No boxes, or mixed ones, give
    // the default alignment.
    const Alignment first = boxes.empty() ? Alignment{} : boxes.front()->GetJustify();
    return AllHave(*this, &TextFormat::justify, first) ? first : Alignment{};
}

} // namespace kvx
