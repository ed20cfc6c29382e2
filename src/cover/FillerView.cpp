#include "cover/FillerView.h"

#include "annot/text/FillBox.h"
#include "annot/text/RtfCtl.h"
#include "cover/FillerDoc.h"
#include "doc/pages/FillerPage.h"
#include "res/Commands.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace kvx {
namespace {

/// The room, in device pixels, that a box's corner keeps from the right and bottom edges of the window.
constexpr CSize ScrollMargin{20, 20};
/// How far, in device pixels, the corner lands from the window's edges after scrolling.
constexpr int ScrollInset = 5;

/// The field that a step leads to from `from`, in the order of the layer, around from the end to the start.
CFillBox* StepFrom(const CAnnotList& layer, const CFillBox* from, FieldStep step)
{
    switch (step) {
    case FieldStep::First:
        return layer.GetFirstFillBoxInLayer();
    case FieldStep::Last:
        return layer.GetLastFillBoxInLayer();
    case FieldStep::Next:
        return from ? layer.GetFillBoxAfter(*from) : layer.GetFirstFillBoxInLayer();
    case FieldStep::Previous:
        return from ? layer.GetFillBoxBefore(*from) : layer.GetLastFillBoxInLayer();
    }
    return nullptr;
}

} // namespace

void ScrollBoxIntoView(CBaseView& view, const CAnnot& box)
{
    if (view.GetResolution() == ZoomCode::WholePage)
        return;
    const CPoint corner = box.GetRect().Normalized().TopLeft();
    const CRect client = view.ClientToDoc(view.GetClientRect()) + (view.ScrollPositionInPage() - CPoint{0, 0});
    const CSize margin = view.ClientToDoc(ScrollMargin);
    if (corner.x > client.left && corner.x < client.right - margin.cx && corner.y > client.top &&
        corner.y < client.bottom - margin.cy)
        return;
    // Scrolling moves the picture and the text controls with it.
    const CPoint target = view.DocToClient(corner);
    CPoint position = view.GetScrollPosition();
    position.y = std::max(target.y - ScrollInset, 0);
    if (view.GetResolution() != ZoomCode::PageWidth)
        position.x = std::max(target.x - ScrollInset, 0);
    view.ScrollToPosition(position);
}

CFillerView::CFillerView() : CBaseView(IniSection::Filler, IniSection::DefaultFiller)
{
    m_bAnnot = true;
    setAcceptDrops(false);
    MapEditCommands();
    MapFieldCommands();
    MapCommand(Cmd::FileExit, [] {});
}

CFillerPage* CFillerView::FillerPage() const
{
    return dynamic_cast<CFillerPage*>(CurrentPage());
}

CRtfCtl* CFillerView::ActiveTextControl() const
{
    const CBasePage* page = CurrentPage();
    return page ? page->GetAnnotList().GetActiveTextControl() : nullptr;
}

void CFillerView::LoadViewIniSettings()
{
    CBaseView::LoadViewIniSettings();
    // The fields are objects of the layer, so it is shown whatever the viewer's setting says.
    m_bAnnot = true;
}

void CFillerView::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void CFillerView::dropEvent(QDropEvent* event)
{
    event->ignore();
}

// The edit commands work on the text being typed, never on the cover's objects.

void CFillerView::MapEditCommands()
{
    const auto hasSelectedText = [this] {
        const CRtfCtl* control = ActiveTextControl();
        return control && !control->GetSel().IsEmpty();
    };
    const auto withControl = [this](void (*action)(CRtfCtl&)) {
        return [this, action] {
            if (CRtfCtl* control = ActiveTextControl())
                action(*control);
        };
    };
    MapCommand(Cmd::EditClear, withControl([](CRtfCtl& control) { control.Clear(); }), hasSelectedText);
    MapCommand(Cmd::EditCopy, withControl([](CRtfCtl& control) { control.Copy(); }), hasSelectedText);
    MapCommand(Cmd::EditCut, withControl([](CRtfCtl& control) { control.Cut(); }), hasSelectedText);
    MapCommand(Cmd::EditPaste, withControl([](CRtfCtl& control) { control.Paste(); }), [] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText();
    });
    MapCommand(Cmd::EditUndo, withControl([](CRtfCtl& control) { control.Undo(); }), [this] {
        const CRtfCtl* control = ActiveTextControl();
        return control && control->CanUndo();
    });
}

// Going from field to field

void CFillerView::MapFieldCommands()
{
    const auto severalFields = [this] {
        const CBasePage* page = CurrentPage();
        return page && page->GetAnnotList().CountFillBoxes() > 1;
    };
    MapCommand(
        Cmd::FirstField, [this] { GoToField(FieldStep::First); }, severalFields);
    MapCommand(
        Cmd::LastField, [this] { GoToField(FieldStep::Last); }, severalFields);
    MapCommand(
        Cmd::NextField, [this] { GoToField(FieldStep::Next); }, severalFields);
    MapCommand(
        Cmd::PreviousField, [this] { GoToField(FieldStep::Previous); }, severalFields);
}

bool CFillerView::OnFieldTab(bool backwards)
{
    GoToField(backwards ? FieldStep::Previous : FieldStep::Next);
    return true;
}

void CFillerView::GoToField(FieldStep step)
{
    CFillerPage* page = FillerPage();
    if (!page)
        return;
    const CAnnotList& layer = page->GetAnnotList();
    // A click may have taken the user to another field since the page's current one was set.
    const CFillBox* from = dynamic_cast<const CFillBox*>(layer.GetActiveTextBox());
    if (!from)
        from = page->GetCurrentFillBox();
    if (CFillBox* target = StepFrom(layer, from, step))
        EditField(*target);
}

void CFillerView::EditField(CFillBox& box)
{
    CFillerPage* page = FillerPage();
    if (!page)
        return;
    page->GetAnnotList().HideTextControls();
    CAnnotList& selection = page->GetSelectionList();
    selection.ClearSelection(*this);
    selection.AddTail(box);
    selection.NotifyTextSelected(*this);
    selection.SummarizeAttributes();
    page->SetCurrentFillBox(&box);
    ScrollBoxIntoView(*this, box);
    box.BeginEdit(*this);
}

} // namespace kvx
