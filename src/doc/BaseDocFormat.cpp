/*
 * Connects the formatting commands to the selection or, when nothing is selected, to the defaults
 * in m_global that new objects take. A command's handler makes the change, and its update handler
 * reads the check mark back from the same place. Shapes go through ShapeAttribute and text styles
 * through FormatText(), while face name and size arrive by ChangeFont(), which can also write into
 * a text control being edited. The handlers ask SelectionToEdit() afresh on each run, since the
 * page and its selection can change in between.
 */
#include "doc/BaseDoc.h"

#include "annot/AnnotView.h"
#include "annot/pictures/GraphBox.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/PageFrame.h"
#include "res/Commands.h"

#include <type_traits>

namespace kvx {

/// One graphic attribute: where the document keeps its default, how the selection takes it, and what it reports.
template <class Code>
struct CBaseDoc::ShapeAttribute {
    // The three member pointers must name the same attribute: a command writes through global or
    // apply, and takes its check mark from global or summary.
    Code Attributes::*global;
    void (CAnnotList::*apply)(Code);
    Code AttributeSummary::*summary;
    /// Whether the selection's last object can have the attribute; the command is disabled otherwise.
    bool (*allowedFor)(const CAnnot&);
};

namespace {

bool AlwaysAllowed(const CAnnot&)
{
    return true;
}

// Only the type decides: every kind of object but lines and freehand drawings counts as shadeable.
bool CanBeShaded(const CAnnot& object)
{
    return object.GetType() != AnnotType::Line && object.GetType() != AnnotType::FreeHand;
}

} // namespace

// Maps one command for each pair. The handlers run after this call has returned, so they hold
// their own copies of the attribute and the code; a reference to either would dangle once the list
// is gone.
template <class Code>
void CBaseDoc::MapShapeCommands(const ShapeAttribute<Code>& attribute,
                                std::initializer_list<std::pair<CommandId, Code>> commands)
{
    for (const auto& [id, code] : commands) {
        MapCommand(
            id,
            [this, attribute, code = code] {
                CAnnotList* selection = SelectionToEdit();
                if (!selection) {
                    m_global.*attribute.global = code;
                    return;
                }
                // These setters return nothing, so the views are updated even if the objects had
                // the value already.
                std::invoke(attribute.apply, selection, code);
                UpdateAllViews(nullptr, UpdateHint::Of(*selection));
            },
            [this, attribute, code = code](CCmdUI& ui) {
                CAnnotList* selection = SelectionToEdit();
                // An empty selection arrives as null, so GetTail() has an object to give here.
                // That last object decides for the whole selection: with a line at the tail the
                // shade commands are disabled, whatever else is selected.
                ui.Enable(!IsEmpty() && GetCurrentPage() &&
                          (!selection || attribute.allowedFor(*selection->GetTail())));
                if (!selection) {
                    ui.SetCheck(m_global.*attribute.global == code);
                    return;
                }
                // The summary has to be worked out before GetSummary() is read, or the check mark
                // could show the state of an earlier selection.
                selection->SummarizeAttributes();
                ui.SetCheck(selection->GetSummary().*attribute.summary == code);
            });
    }
}

void CBaseDoc::MapShapeCommands()
{
    MapShapeCommands(
        ShapeAttribute<Border>{&Attributes::border, &CAnnotList::SetBorder, &AttributeSummary::border,
                               [](const CAnnot& object) { return object.CanHaveBorder(); }},
        {{Cmd::BorderNone, Border::None}, {Cmd::BorderRound, Border::Round}, {Cmd::BorderSquare, Border::Square}});
    MapShapeCommands(
        ShapeAttribute<Shade>{&Attributes::shade, &CAnnotList::SetShade, &AttributeSummary::shade, CanBeShaded},
        {{Cmd::ShadeBlack, Shade::Black},
         {Cmd::ShadeGray, Shade::Grey},
         {Cmd::ShadeWhiteOpaque, Shade::White},
         {Cmd::ShadeWhiteTransparent, Shade::Transparent}});
    // The commands are named by their status texts; the codes are those that the records store.
    MapShapeCommands(
        ShapeAttribute<LineCode>{&Attributes::line, &CAnnotList::SetLine, &AttributeSummary::line, AlwaysAllowed},
        {{Cmd::LineDashed, LineCode{635}},
         {Cmd::LineSingle, LineCode{636}},
         {Cmd::LineDouble, LineCode{637}},
         {Cmd::LineTriple, LineCode{638}},
         {Cmd::LineQuadruple, LineCode{3}},
         {Cmd::LineDotted, LineCode{6}},
         {Cmd::LineDashDot, LineCode{5}}});
    MapShapeCommands(ShapeAttribute<Arrow>{&Attributes::arrow, &CAnnotList::SetArrow, &AttributeSummary::arrow,
                                           [](const CAnnot& object) { return object.CanHaveArrows(); }},
                     {{Cmd::ArrowBeginning, Arrow::Beginning},
                      {Cmd::ArrowEnd, Arrow::End},
                      {Cmd::ArrowBoth, Arrow::Both},
                      {Cmd::ArrowNone, Arrow::None}});
    MapShapeCommands(
        ShapeAttribute<Scaling>{&Attributes::scaling, &CAnnotList::SetScaling, &AttributeSummary::scaling,
                                AlwaysAllowed},
        {{Cmd::ScalingNone, Scaling::None}, {Cmd::ScalingFit, Scaling::Fit}, {Cmd::ScalingAspect, Scaling::Aspect}});
}

// Changes one place only: the default TextFormat without a selection, the selected objects with
// one. The second callable returns whether the views need an update, so it must pass on the result
// of the CAnnotList operation.
template <class Change, class Apply>
void CBaseDoc::FormatText(Change changeDefault, Apply applyToSelection)
{
    CAnnotList* selection = SelectionToEdit();
    if (!selection) {
        changeDefault(m_global.text);
        return;
    }
    // A box that is being edited shows the change in its control, and reports none.
    if (applyToSelection(*selection))
        UpdateAllViews(nullptr, UpdateHint::Of(*selection));
}

void CBaseDoc::MapTextCommands()
{
    const auto textEnabled = [this] { return !IsEmpty() && GetCurrentPage() && AllowFontChanges(); };

    // Colour stays available when AllowFontChanges() is off, unlike alignment and style, which go
    // by textEnabled.
    for (const auto& [id, color] : {std::pair{Cmd::TextWhite, TextColor::White}, {Cmd::TextBlack, TextColor::Black}}) {
        MapCommand(
            id,
            [this, color = color] {
                FormatText([&](TextFormat& text) { text.color = color; },
                           [&](CAnnotList& selection) { return selection.SetTextColor(color); });
            },
            [this, color = color](CCmdUI& ui) {
                ui.Enable(!IsEmpty() && GetCurrentPage());
                const CAnnotList* selection = SelectionToEdit();
                // Each colour has its own query, because a selection that mixes the two is neither
                // all white nor all black and leaves both commands unchecked.
                if (!selection)
                    ui.SetCheck(m_global.text.color == color);
                else
                    ui.SetCheck(color == TextColor::White ? selection->IsAllTextWhite() : selection->IsAllTextBlack());
            });
    }

    for (const auto& [id, justify] : {std::pair{Cmd::TextLeft, Alignment::Left},
                                      {Cmd::TextRight, Alignment::Right},
                                      {Cmd::TextCenter, Alignment::Centre}}) {
        MapCommand(
            id,
            [this, justify = justify] {
                FormatText([&](TextFormat& text) { text.justify = justify; },
                           [&](CAnnotList& selection) { return selection.SetJustify(justify); });
            },
            [this, justify = justify, textEnabled](CCmdUI& ui) {
                ui.Enable(textEnabled());
                const CAnnotList* selection = SelectionToEdit();
                ui.SetCheck((selection ? selection->GetCommonJustify() : m_global.text.justify) == justify);
            });
    }

    using Toggle = bool (CAnnotList::*)();
    using Query = bool (CAnnotList::*)() const;
    // Ties a style command to its default flag and to the matching toggle and query of CAnnotList,
    // so that one loop serves bold, italic and underline.
    struct Style {
        CommandId id;
        bool TextFormat::*flag;
        Toggle toggle;
        Query all;
    };
    for (const Style& style :
         {Style{Cmd::TextBold, &TextFormat::bold, &CAnnotList::ToggleBold, &CAnnotList::IsAllBold},
          {Cmd::TextItalic, &TextFormat::italic, &CAnnotList::ToggleItalic, &CAnnotList::IsAllItalic},
          {Cmd::TextUnderline, &TextFormat::underline, &CAnnotList::ToggleUnderline, &CAnnotList::IsAllUnderline}}) {
        MapCommand(
            style.id,
            [this, style] {
                // Without a selection the flag simply flips, so using the command twice restores
                // the default. With one, the direction for objects that differ is left to
                // CAnnotList.
                FormatText([&](TextFormat& text) { text.*style.flag = !(text.*style.flag); },
                           [&](CAnnotList& selection) { return std::invoke(style.toggle, selection); });
            },
            [this, style, textEnabled](CCmdUI& ui) {
                ui.Enable(textEnabled());
                const CAnnotList* selection = SelectionToEdit();
                ui.SetCheck(selection ? std::invoke(style.all, selection) : m_global.text.*style.flag);
            });
    }

    MapCommand(
        Cmd::TextNormal,
        [this] {
            // Clears the three style flags; face, size, colour and justification of the default
            // stay as they are.
            FormatText([](TextFormat& text) { text.bold = text.italic = text.underline = false; },
                       [](CAnnotList& selection) { return selection.SetNormal(); });
        },
        [this, textEnabled](CCmdUI& ui) {
            ui.Enable(textEnabled());
            const CAnnotList* selection = SelectionToEdit();
            const TextFormat& text = m_global.text;
            // Checked only when all three flags are off, so a default that is bold alone leaves
            // the command unchecked.
            ui.SetCheck(selection ? selection->IsAllNormal() : !text.bold && !text.italic && !text.underline);
        });
}

void CBaseDoc::MapObjectCommands()
{
    // Both ordering commands need exactly one selected object, because MoveToFrontOrBack() moves
    // just the head of the selection.
    MapCommand(
        Cmd::BringToFront, [this] { MoveToFrontOrBack(true); }, &CBaseDoc::HasSingleSelected);
    MapCommand(
        Cmd::SendToBack, [this] { MoveToFrontOrBack(false); }, &CBaseDoc::HasSingleSelected);
    MapCommand(Cmd::EditSelectAll, &CBaseDoc::OnSelectAll,
               [this] { return GetCurrentPage() && GetCurrentPage()->HasObjects(); });
    // The tail of the selection decides, so a graphic there enables the command even if other
    // kinds of object are selected with it.
    MapCommand(Cmd::FormatGraphic, &CBaseDoc::OnGraphicAttribute, [this] {
        const CAnnotList* selection = SelectionToEdit();
        return selection && dynamic_cast<const CGraphBox*>(selection->GetTail()) != nullptr;
    });
}

// Tries three places in order: the control in which the one selected object is being edited, then
// the selected text boxes, then the default. A selection without a text box falls through to the
// default, so choosing 12 points with only a line selected sets the size for new text.
// FormatText() differs here, as it leaves the default alone whenever something is selected.
template <class Value>
void CBaseDoc::ChangeFont(Value TextFormat::*attribute, const Value& value)
{
    CAnnotList* selection = SelectionToEdit();
    if (selection && selection->GetCount() == 1 && selection->GetHead()->CanHaveText()) {
        if (CRtfCtl* control = selection->GetActiveTextControl()) {
            // With() replaces one attribute in the control's present format, so the others are set
            // back unchanged. The focus then goes to the control, so that typing can go on there.
            control->SetCharFormat(control->GetCharFormat().With(attribute, value));
            control->setFocus();
            return;
        }
    }
    // Value tells the two setters apart at compile time: QString means the face name, and any
    // other type is taken as the point size.
    if (selection && selection->HasTextBox()) {
        // The boxes report to the document only if they change.
        if constexpr (std::is_same_v<Value, QString>)
            selection->SetFaceName(value);
        else
            selection->SetPointSize(value);
        UpdateAllViews(nullptr, UpdateHint::Of(*selection));
        return;
    }
    m_global.text.*attribute = value;
}

void CBaseDoc::ChangePtSize(std::uint16_t pointSize)
{
    ChangeFont(&TextFormat::pointSize, pointSize);
}

void CBaseDoc::ChangeFaceName(const QString& faceName)
{
    ChangeFont(&TextFormat::faceName, faceName);
}

// The layer runs from back to front, so an object comes to the front by moving to the tail.
// Without a selection nothing happens.
void CBaseDoc::MoveToFrontOrBack(bool front)
{
    CAnnotList* selection = SelectionToEdit();
    if (!selection)
        return;
    CAnnotList& layer = GetCurrentPage()->GetAnnotList();
    const CAnnot& object = *selection->GetHead();
    // The list reports whether it moved the object; if it did not, the views are left alone.
    if (front ? layer.MoveToTail(object) : layer.MoveToHead(object))
        UpdateAllViews(nullptr, UpdateHint::Of(*selection));
}

// Locked objects are left out, so a page that holds nothing else adds nothing to the selection,
// although HasObjects() enables the command.
void CBaseDoc::OnSelectAll()
{
    CBasePage* page = GetCurrentPage();
    if (!page)
        return;
    CAnnotList& selection = page->GetSelectionList();
    page->GetAnnotList().CopyUnlockedTo(selection);
    if (CFrameWnd* frame = GetMyDangFrame())
        frame->SendNotification(SelectionNotice::ObjectSelected, SelectionNotice::Code);
    UpdateAllViews(nullptr, UpdateHint::Of(selection));
}

void CBaseDoc::OnGraphicAttribute()
{
    CAnnotList* selection = SelectionToEdit();
    CFrameWnd* frame = GetMyDangFrame();
    // The property sheet belongs to the annotation view, so the command ends below if the frame is
    // missing or another kind of view is active.
    auto* view = frame ? dynamic_cast<IAnnotView*>(frame->GetActiveView()) : nullptr;
    if (!selection || !view)
        return;
    // The graphic page of the sheet.
    constexpr int graphicPage = 3;
    // The selection pointer from above must not be used after this call, as the list it points to
    // belongs to the page. It is fetched again, and null then means that there is nothing to
    // report.
    view->ShowObjectProperties(graphicPage);
    // The sheet may have closed the page.
    if ((selection = SelectionToEdit()) != nullptr)
        OnObjectsChanged(*selection);
}

} // namespace kvx
