#include "cover/CoverFrame.h"

#include "cover/CoverRasterizer.h"
#include "cover/NewCoverPageDlg.h"
#include "doc/BaseDoc.h"
#include "doc/DrawShape.h"
#include "doc/pages/BasePage.h"
#include "platform/memory/GlobalBlock.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Menus.h"
#include "res/Settings.h"
#include "res/Strings.h"
#include "support/FileSet.h"
#include "view/frames/HelpWindow.h"
#include "view/toolbars/ToolBarArray.h"
#include "view/views/BaseView.h"

#include <kvxview/FileSet.h>

#include <QShowEvent>

#include <array>

namespace kvx {
namespace {

// A cover is one page, and its layer is all there is: no page tabs and no annotation button.
const FrameTraits CoverTraits{IniSection::CoverPageDesigner, IniSection::DefaultCover, IniSection::CoverToolbars, false,
                              false};

constexpr CommandId CommandBar[] = {Cmd::FileNew,
                                    Cmd::FileOpen,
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
                                    Cmd::ContextHelp,
                                    {}};
constexpr CommandId AlignmentBar[] = {{},
                                      Cmd::AlignLeft,
                                      Cmd::AlignRight,
                                      Cmd::AlignTop,
                                      Cmd::AlignBottom,
                                      Cmd::AlignCenter,
                                      {},
                                      Cmd::SameWidth,
                                      Cmd::SameHeight,
                                      Cmd::SameSize,
                                      {},
                                      Cmd::SpaceAcross,
                                      Cmd::SpaceDown,
                                      {},
                                      Cmd::ViewGrid,
                                      {}};
constexpr CommandId DrawingBar[] = {Cmd::ToolSelect,   Cmd::ToolFlexiText, Cmd::ToolTextBox, Cmd::ToolFillBox,
                                    Cmd::ToolFreehand, Cmd::ToolBox,       Cmd::ToolEllipse, Cmd::ToolLine,
                                    Cmd::ToolPolygon,  Cmd::ToolGraphic,   Cmd::ToolStamp};
constexpr std::array DesignerBars{Str::CommandToolbar, Str::AlignmentToolbar, Str::DrawingToolbar, Str::FontToolbar};

/// The heading of the user guide's chapter on the designer.
constexpr const char* DesignerChapter = "Designing a cover page";

CoverOpenDialog coverOpenDialog = nullptr;

} // namespace

void SetCoverOpenDialog(CoverOpenDialog open)
{
    coverOpenDialog = open;
}

CCoverFrame::CCoverFrame() : CBaseFrame(CoverTraits)
{
    // The cover is nothing but its layer of objects.
    SetAnnotMode(true);
    MapCommand(Cmd::ViewToolbars, &CCoverFrame::OnViewToolbar, [this](CCmdUI& ui) { ui.SetCheck(ToolbarsShown()); });
    MapCommand(Cmd::FileOpen, &CCoverFrame::OnFileOpen, [] { return coverOpenDialog != nullptr; });
    MapCommand(Cmd::HelpCoverDesigner, &CCoverFrame::OnHelpFinder);
    MapMessage(WM_RASTERIZECOVER, &CCoverFrame::OnRasterizeCover);
    // The selection's notices are the status bar's business, which the view tells it directly.
    MapNotification(SelectionNotice::ObjectSelected, SelectionNotice::Code, [] {});
    MapNotification(SelectionNotice::NothingSelected, SelectionNotice::Code, [] {});
}

CCoverFrame::~CCoverFrame() = default;

void CCoverFrame::SetOwner(QWidget* owner)
{
    m_ownerDisabled = std::make_unique<CWindowDisabler>(owner);
}

std::optional<int> CCoverFrame::RunNewCoverDialog()
{
    int lines = 0;
    if (!DoNewCoverPageDialog(this, lines))
        return std::nullopt;
    return lines;
}

// The bars and the menu

void CCoverFrame::CreateToolBar()
{
    AddCommandBar(Str::CommandToolbar, CommandBar, false);
    AddCommandBar(Str::AlignmentToolbar, AlignmentBar, false);
}

void CCoverFrame::CreateAnnotBar()
{
    AddCommandBar(Str::DrawingToolbar, DrawingBar, true);
    AddFontBar();
}

void CCoverFrame::SetupToolbarTitles()
{
    TitleScrollBars();
}

void CCoverFrame::SetupMenu()
{
    const std::vector<MenuItem> menus = CoverMenu();
    SetMenu(menus);
    AttachLineStylePicker();
    RecalcLayout();
}

bool CCoverFrame::ToolbarsShown() const
{
    const CToolBarArray* array = GetToolBarArray();
    const CStyleBar* bar = array ? array->FindBar(Str::CommandToolbar.number) : nullptr;
    return bar && array->IsShown(*bar);
}

void CCoverFrame::OnViewToolbar()
{
    CToolBarArray& array = *GetToolBarArray();
    const bool show = !ToolbarsShown();
    // The four bars come and go together, whatever the user did with any of them.
    array.SetBarsOn(true);
    for (StringId name : DesignerBars) {
        if (CStyleBar* bar = array.FindBar(name.number))
            array.ShowBar(*bar, show);
    }
    RecalcLayout();
}

void CCoverFrame::showEvent(QShowEvent* event)
{
    CBaseFrame::showEvent(event);
    if (event->spontaneous())
        return;
    ShowObjectStatus();
}

// The commands

void CCoverFrame::OnFileOpen()
{
    // Whatever cover comes next, the fill-in order being set belongs to this one.
    if (auto* view = dynamic_cast<CBaseView*>(GetActiveView()))
        view->LeaveTabOrderMode();
    if (coverOpenDialog)
        coverOpenDialog();
}

void CCoverFrame::OnHelpFinder()
{
    CHelpWindow::ShowChapter(*this, QString::fromUtf8(DesignerChapter));
}

int CCoverFrame::OnRasterizeCover(HGLOBAL list)
{
    if (!list)
        return 0;
    std::array<QString, 3> names;
    {
        const GlobalLock locked(list);
        const ByteSpan bytes = locked.Data();
        const std::uint16_t count = HasFileSetTag(bytes) ? FSListGetCount(bytes) : 0;
        // A list of another count is not the caller's request, so it stays the caller's.
        if (count < 2 || count > names.size())
            return 0;
        for (std::uint16_t n = 1; n <= count; ++n) {
            if (const std::optional<FileSetItem> item = FSListGetNth(bytes, n))
                names.at(n - 1) = item->name;
        }
    }
    // The host learns nothing of the outcome: it finds the fax file written or not.
    (void)RasterizeCoverFiles(names[0], names[1], names[2]);
    FSHandleDelete(list);
    PostMessage(this, WM_CLOSE);
    return 0;
}

// Closing

void CCoverFrame::OnClose()
{
    // During print preview the close ends the preview and the designer stays.
    if (!PreviewAllowsClose())
        return;
    g_CurrentDrawShape = DrawShape::Select;
    CBaseDoc* document = GetActivePageDocument();
    QString path;
    if (document) {
        document->FinishEdits();
        BoxAnswer answer{};
        // A save that fails keeps the designer too, with the drawing.
        if (document->IsModified() && !document->PromptForPageChange(answer))
            return;
        if (const CBasePage* page = document->GetCurrentPage())
            path = page->GetFileName();
        document->SetModifiedFlag(false);
    }
    emit CoverClosed(path);
    DestroyWindow();
}

void CCoverFrame::OnDestroy()
{
    CBaseFrame::OnDestroy();
    m_ownerDisabled.reset();
}

} // namespace kvx
