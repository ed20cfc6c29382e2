/*
 * Runs a frame that switches between editing the page image and editing its annotations. The
 * settings choose the first mode through SetupMenu; later switches go through OnFrameAnnotShow,
 * which asks the page view for its present mode, gives the frame the menus, bars and status panes
 * of the other one, and then tells the view to toggle itself. Frame and view each keep their own
 * state, so a switch has to change both together. Closing passes a row of questions, each of which
 * can keep the window open.
 */
#include "view/frames/ViewFrame.h"

#include "annot/AnnotList.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/BaseDoc.h"
#include "doc/DrawShape.h"
#include "doc/MutantDocTemplate.h"
#include "doc/pages/Page.h"
#include "res/Commands.h"
#include "res/Menus.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/PickerMenu.h"
#include "view/toolbars/ToolBarArray.h"

#include <QMenuBar>

namespace kvx {
namespace {

const FrameTraits ViewerTraits{IniSection::Viewer, IniSection::DefaultViewer, IniSection::ViewToolbars};

// The empty entries divide the commands into groups.
constexpr CommandId CommandBar[] = {Cmd::FileOpen,
                                    Cmd::FileSave,
                                    {},
                                    Cmd::FilePrint,
                                    Cmd::Spelling,
                                    {},
                                    Cmd::EditCut,
                                    Cmd::EditCopy,
                                    Cmd::EditPaste,
                                    {},
                                    Cmd::EditUndo,
                                    {},
                                    Cmd::ContextHelp};
constexpr CommandId UtilityBar[] = {
    Cmd::PageMove,   Cmd::PageSelectArea, Cmd::Pencil,      Cmd::Eraser, {},
    Cmd::RotateLeft, Cmd::Rotate180,      Cmd::RotateRight, {},          Cmd::ViewAllPages};
constexpr CommandId DrawingBar[] = {Cmd::ToolSelect,  Cmd::ToolFlexiText, Cmd::ToolFreehand, Cmd::ToolTextBox,
                                    Cmd::ToolBox,     Cmd::ToolEllipse,   Cmd::ToolLine,     Cmd::ToolPolygon,
                                    Cmd::ToolGraphic, Cmd::ToolStamp};

/// Whether the annotations of this page can be shown: the files of paint programs hold none.
bool CanHoldAnnotations(const CDocument* document, const CBaseDoc* pages)
{
    // A document that is not a page document passes here unexamined; having no document at all
    // fails.
    if (!pages)
        return document != nullptr;
    const CBasePage* page = pages->GetCurrentPage();
    if (!page)
        return false;
    // In a fax document the file type of the current page decides, so the answer can change from
    // page to page. The cast below relies on fax documents holding pages of class CPage.
    if (!pages->IsFaxDocument())
        return true;
    return HoldsAnnotations(static_cast<const CPage*>(page)->GetFileType());
}

} // namespace

CViewFrame::CViewFrame() : CViewFrame(ViewerTraits) {}

CViewFrame::CViewFrame(const FrameTraits& traits) : CBaseFrame(traits)
{
    SetAccelerators(*this, TemplateAccelerators(Str::ViewerTemplate));
    MapCommand(Cmd::ViewAnnotation, &CViewFrame::OnFrameAnnotShow, &CViewFrame::OnUpdateAnnotSwitch);
    MapCommand(Cmd::ViewAnnotationChange, &CViewFrame::OnFrameAnnotChange, &CViewFrame::OnUpdateAnnotSwitch);
    // Registers the state of this command without a handler: it is checked in image mode, just
    // when the two annotation commands above are not.
    MapUpdate(Cmd::ViewPageSwitch, [this](CCmdUI& ui) { ui.SetCheck(!IsAnnotMode()); });
    MapCommand(
        Cmd::InsertTextFile,
        [this] {
            // The state test below asks for the same box, but the handler looks it up again
            // because it needs the pointer and the selection may have changed in between.
            if (CTextBox* box = SelectedTextBox())
                InsertTextFile(*box);
        },
        [this] { return IsAnnotMode() && SelectedTextBox(); });
}

// Goes from the active page document to its current page and that page's selection; a missing
// link, or a selection of none or several, gives null. The count is tested before GetHead, so
// there is an element to return, and the cast gives null for a single object of another kind.
CTextBox* CViewFrame::SelectedTextBox() const
{
    const CBaseDoc* document = GetActivePageDocument();
    const CBasePage* page = document ? document->GetCurrentPage() : nullptr;
    if (!page || page->GetSelectionList().GetCount() != 1)
        return nullptr;
    return dynamic_cast<CTextBox*>(page->GetSelectionList().GetHead());
}

void CViewFrame::CreateToolBar()
{
    AddCommandBar(Str::CommandToolbar, CommandBar, false);
    AddCommandBar(Str::UtilityToolbar, UtilityBar, false);
}

void CViewFrame::CreateAnnotBar()
{
    AddCommandBar(Str::DrawingToolbar, DrawingBar, true);
    AddFontBar();
}

void CViewFrame::SetupToolbarTitles()
{
    TitleScrollBars();
}

// UseLastSession, on by default, decides whether AnnotationVisible is read from the last session's
// section or from the defaults. If neither value is stored, the frame starts in image mode. The
// status panes are left alone here; showEvent lays them out.
void CViewFrame::SetupMenu()
{
    const bool useLastSession = g_IniFile.GetBool(Traits().defSection, IniKey::UseLastSession, true);
    const IniSection section = useLastSession ? Traits().posSection : Traits().defSection;
    if (g_IniFile.GetBool(section, IniKey::AnnotationVisible, false))
        SetAnnotMenu();
    else
        SetPlainMenu();
}

void CViewFrame::SetPlainMenu()
{
    const std::vector<MenuItem> menus = ViewerPlainMenu();
    SetMenu(menus);
    QMenuBar& bar = *menuBar();
    // The pickers come after SetMenu because AttachAsPopup searches the bar for the item it
    // replaces. They are built anew at each switch, since SetMenu has just put in a fresh set of
    // menus.
    auto* lineWidths = new CPickerMenu(this);
    lineWidths->BuildLineWidthMenu();
    lineWidths->AttachAsPopup(bar, Cmd::FormatLine);
    auto* eraserWidths = new CPickerMenu(this);
    eraserWidths->BuildEraserWidthMenu();
    eraserWidths->AttachAsPopup(bar, Cmd::Eraser);
    ShowAnnotationBars(false);
    SetAnnotMode(false);
    RecalcLayout();
}

void CViewFrame::SetAnnotMenu()
{
    const std::vector<MenuItem> menus = ViewerAnnotMenu();
    SetMenu(menus);
    AttachLineStylePicker();
    SetAnnotMode(true);
    ShowAnnotationBars(true);
    RecalcLayout();
}

void CViewFrame::ShowAnnotationBars(bool show)
{
    // With the toolbars turned off, the array keeps them off whatever the mode.
    for (StringId name : {Str::DrawingToolbar, Str::FontToolbar})
        GetToolBarArray()->SetHiddenByMode(name.number, !show);
}

// Gives the first view of the document that implements the switch interface, or null without a
// document or such a view. The callers take null as nothing to switch.
IAnnotSwitchView* CViewFrame::FindAnnotView() const
{
    // A document being opened asks before the frame's first update has made one of its views active.
    const CDocument* document = GetActiveDocument();
    const QList<CView*> views = findChildren<CView*>();
    for (auto view = views.begin(); !document && view != views.end(); ++view) {
        if ((*view)->GetParentFrame() == this)
            document = (*view)->GetDocument();
    }
    if (!document)
        return nullptr;
    for (CView* view : document->GetViews()) {
        if (auto* found = dynamic_cast<IAnnotSwitchView*>(view))
            return found;
    }
    return nullptr;
}

void CViewFrame::OnFrameAnnotShow()
{
    IAnnotSwitchView* view = FindAnnotView();
    if (!view)
        return;
    // The view still reports the old mode here. OnAnnotationShow flips it at the end; called any
    // earlier, it would make this test choose the menus of the mode being left.
    if (view->AnnotationIsVisible()) {
        SetPlainMenu();
        GetStatusBar()->SetKeyStateLayout();
    } else {
        SetAnnotMenu();
        ShowObjectStatus();
    }
    view->OnAnnotationShow();
}

void CViewFrame::OnFrameAnnotHide()
{
    IAnnotSwitchView* view = FindAnnotView();
    if (view && view->AnnotationIsVisible())
        OnFrameAnnotShow();
}

void CViewFrame::OnFrameAnnotChange()
{
    // Both branches end in the toggle of OnFrameAnnotShow, the first by way of OnFrameAnnotHide,
    // which tests the visibility once more.
    IAnnotSwitchView* view = FindAnnotView();
    if (view && view->AnnotationIsVisible())
        OnFrameAnnotHide();
    else
        OnFrameAnnotShow();
}

void CViewFrame::OnUpdateAnnotSwitch(CCmdUI& ui)
{
    ui.SetCheck(IsAnnotMode());
    // A text shown in the text pane has no annotations.
    ui.Enable(GetActiveView() && !dynamic_cast<ITextPane*>(GetActiveView()) && FindAnnotView() &&
              CanHoldAnnotations(GetActiveDocument(), GetActivePageDocument()));
}

void CViewFrame::showEvent(QShowEvent* event)
{
    CBaseFrame::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and need no new pane layout.
    if (event->spontaneous())
        return;
    if (IsAnnotMode()) {
        ShowObjectStatus();
    } else {
        GetStatusBar()->SetKeyStateLayout();
    }
}

void CViewFrame::OnClose()
{
    // During print preview the close ends the preview and the frame stays.
    if (!PreviewAllowsClose())
        return;
    g_CurrentDrawShape = DrawShape::Select;
    CDocument* document = GetActiveDocument();
    if (CBaseDoc* pages = GetActivePageDocument()) {
        // A floating block of the image becomes part of the page before the page is saved.
        pages->FinishEdits();
        // The returned bool alone decides below; the answer itself is not read in this method.
        BoxAnswer answer = BoxAnswer::Ok;
        // Also a failed save keeps the frame open, with the changes.
        if (!pages->PromptForPageChange(answer))
            return;
    } else if (document && !document->SaveModified()) {
        return;
    }
    // Reached after the questions above have let the window go. Whatever is still marked as
    // changed is being given up, so the flag is cleared before the window is destroyed.
    if (document)
        document->SetModifiedFlag(false);
    DestroyWindow();
}

} // namespace kvx
