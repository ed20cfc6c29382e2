#include "cover/FillerFrame.h"

#include "annot/text/TextBox.h"
#include "cover/FillerDoc.h"
#include "doc/DrawShape.h"
#include "doc/pages/FillerPage.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Menus.h"
#include "res/Strings.h"
#include "view/frames/HelpWindow.h"
#include "view/toolbars/FontToolBar.h"
#include "view/toolbars/ToolBarArray.h"

namespace kvx {
namespace {

// The filler has no page tabs and no annotation button: there is one page, and its layer is always shown.
const FrameTraits FillerTraits{IniSection::Filler, IniSection::DefaultFiller, IniSection::FillerToolbars, false, false};

constexpr CommandId SendBar[] = {Cmd::SendFax, Cmd::CancelFax};

/// The heading of the user guide's chapter on the filler.
constexpr const char* FillerChapter = "Filling in a cover page";

} // namespace

CFillerFrame::CFillerFrame() : CBaseFrame(FillerTraits)
{
    // The fields are objects of the layer, which the filler always shows.
    SetAnnotMode(true);
    MapCommand(Cmd::SendFax, &CFillerFrame::OnFillerGo, [] { return true; });
    MapCommand(Cmd::CancelFax, &CFillerFrame::OnFillerCancel, [] { return true; });
    MapCommand(Cmd::InsertTextFile, &CFillerFrame::OnInsertTextFile, [] { return true; });
    MapCommand(Cmd::ViewToolbars, &CFillerFrame::OnViewToolbar, [this](CCmdUI& ui) { ui.SetCheck(SendBarShown()); });
    MapCommand(Cmd::HelpFiller, &CFillerFrame::OnHelpFinder);
}

CFillerFrame::~CFillerFrame() = default;

CFillerDoc* CFillerFrame::FillerDocument() const
{
    return qobject_cast<CFillerDoc*>(GetActiveDocument());
}

void CFillerFrame::SetOwner(QWidget* owner)
{
    m_ownerDisabled = std::make_unique<CWindowDisabler>(owner);
}

void CFillerFrame::EnableFontControls(bool enable)
{
    if (auto* bar = dynamic_cast<CFontBar*>(FindToolBar(Str::FontToolbar)))
        bar->EnableFontCombos(enable);
}

void CFillerFrame::OnUpdateFrameTitle()
{
    const CDocument* document = GetActiveDocument();
    if (document && document->GetTitle().isEmpty())
        setWindowTitle(GetTitle());
    else
        CBaseFrame::OnUpdateFrameTitle();
}

// The bars and the menu

void CFillerFrame::CreateAnnotBar()
{
    AddFontBar();
    AddCommandBar(Str::ExitToolbar, SendBar, false);
}

void CFillerFrame::SetupDocking()
{
    CToolBarArray& array = *GetToolBarArray();
    for (StringId name : {Str::FontToolbar, Str::ExitToolbar}) {
        CStyleBar* bar = array.FindBar(name.number);
        if (bar && !bar->isFloating() && toolBarArea(bar) == Qt::NoToolBarArea)
            array.DockBar(*bar, Qt::TopToolBarArea);
    }
}

void CFillerFrame::CreateSpecialBar()
{
    MakeCaptionBar(Str::ExitToolbar, SendBar);
}

void CFillerFrame::SetupMenu()
{
    const std::vector<MenuItem> menus = FillerMenu();
    SetMenu(menus);
    RecalcLayout();
}

bool CFillerFrame::SendBarShown() const
{
    const CToolBarArray* array = GetToolBarArray();
    const CStyleBar* bar = array ? array->FindBar(Str::ExitToolbar.number) : nullptr;
    return bar && array->IsShown(*bar);
}

void CFillerFrame::OnViewToolbar()
{
    CToolBarArray& array = *GetToolBarArray();
    const bool show = !SendBarShown();
    // The two bars come and go together, whatever the user did with either.
    array.SetBarsOn(true);
    for (StringId name : {Str::FontToolbar, Str::ExitToolbar}) {
        if (CStyleBar* bar = array.FindBar(name.number))
            array.ShowBar(*bar, show);
    }
    RecalcLayout();
}

// The commands

void CFillerFrame::OnFillerGo()
{
    CFillerDoc* document = FillerDocument();
    // A data file that cannot be written keeps the filler open, with what the user typed.
    if (!document || !document->OnFileSave())
        return;
    PostMessage(this, WM_CLOSE);
}

void CFillerFrame::OnFillerCancel()
{
    if (MessageBox(QStringLiteral("Are you sure you want to cancel?"),
                   {.buttons = BoxButtons::YesNo, .icon = BoxIcon::Question, .owner = this}) != BoxAnswer::Yes)
        return;
    if (CDocument* document = GetActiveDocument())
        document->SetModifiedFlag(false);
    PostMessage(this, WM_CLOSE);
}

void CFillerFrame::OnInsertTextFile()
{
    const CBaseDoc* document = GetActivePageDocument();
    const CBasePage* page = document ? document->GetCurrentPage() : nullptr;
    if (CTextBox* box = page ? page->GetAnnotList().GetActiveTextBox() : nullptr)
        InsertTextFile(*box);
}

void CFillerFrame::OnHelpFinder()
{
    (void)CHelpWindow::ShowChapter(*this, QString::fromUtf8(FillerChapter));
}

// Closing

void CFillerFrame::OnClose()
{
    g_CurrentDrawShape = DrawShape::Select;
    if (CBaseDoc* document = GetActivePageDocument()) {
        document->FinishEdits();
        // Whatever was typed and not sent is given up, as the user asked.
        document->SetModifiedFlag(false);
    }
    DestroyWindow();
}

void CFillerFrame::OnDestroy()
{
    const CFillerDoc* document = FillerDocument();
    const CFillerPage* page = document ? document->GetFillerPage() : nullptr;
    const bool sent = page && page->IsSent();
    CBaseFrame::OnDestroy();
    m_ownerDisabled.reset();
    emit Finished(sent);
}

} // namespace kvx
