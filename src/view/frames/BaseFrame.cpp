/*
 * Builds and runs what document frames have in common: the bars around the view, the stored window
 * place, the units, the page tabs and dropped files. The constructor maps messages and commands to
 * their handlers, OnCreate makes the bars in a fixed order, and OnDestroy stores the place and the
 * toolbar layout. Views and tools send their messages to the frame, which relays them to the
 * status bar or handles them itself. Handlers look up the active view or document when they are
 * called, as either can change or be absent. Kinds of frame differ through the traits, which name
 * the settings sections and decide on page tabs.
 */
#include "view/frames/BaseFrame.h"

#include "annot/AnnotList.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/DrawShape.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "doc/fax/Group3Doc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "view/bars/GoToPageDialog.h"
#include "view/bars/TabScrollBar.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/ButtonScrollBar.h"
#include "view/frames/DLLScrollBar.h"
#include "view/frames/FrameMessages.h"
#include "view/frames/HelpWindow.h"
#include "view/frames/PickerMenu.h"
#include "view/sheets/GridPage.h"
#include "view/toolbars/FontToolBar.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarArray.h"
#include "view/views/BaseView.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

#include <algorithm>

namespace kvx {
namespace {

/// The place that a window may take on its screen, less the room that the desktop keeps.
QRect AvailableArea(const QWidget& window)
{
    // The fixed size serves only when there is no screen at all, not even a primary one.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QString ToolbarObjectName(StringId name)
{
    // The name is made from the number of the string and not its text, so string 57 gives
    // "toolbar-57" whatever the text says.
    return QStringLiteral("toolbar-%1").arg(name.number);
}

} // namespace

CBaseFrame::CBaseFrame(const FrameTraits& traits) : m_traits(traits)
{
    // The bars and menus made below take their texts and pictures from the table, whoever hosts the frame.
    InstallCommandTable();
    setAcceptDrops(true);
    MapMessage(WM_TABSCROLLBARMSG, &CBaseFrame::OnTabScrollBarMsg);
    MapMessage(WM_HVSCROLLBARSTATUS, &CBaseFrame::ShowHVScrollBars);
    MapStatusMessages();
    MapCommand(Cmd::ViewStatusBar, &CBaseFrame::OnStatusBarOnOff,
               [this](CCmdUI& ui) { ui.SetCheck(m_pStatusBar && !m_pStatusBar->isHidden()); });
    // The bars of a text in the text pane are the mode's, not the user's to set up.
    MapCommand(
        Cmd::SetupToolbars, [this] { m_pToolBarArray->RunSetup(); },
        [this] { return !dynamic_cast<ITextPane*>(GetActiveView()); });
    MapCommand(Cmd::ViewToolbars, &CBaseFrame::OnViewToolbar, [this](CCmdUI& ui) {
        ui.Enable(m_pToolBarArray && m_pToolBarArray->FindBar(Str::CommandToolbar.number));
        ui.SetCheck(ToolbarsWanted());
    });
    MapCommand(Cmd::HelpViewer, [this] { CHelpWindow::Show(*this); });
    MapCommand(Cmd::ContextHelp, [] { QWhatsThis::enterWhatsThisMode(); });
    MapMessage(WM_RTFCHANGEFONT, &CBaseFrame::OnRtfChangeFont);
    // The font bar follows the font of the selection, or of new objects.
    MapNotification(Notify::RtfChange, NotifyText, [this] {
        if (const CBaseDoc* document = GetActivePageDocument())
            SetTextFont(document->GetLocalFaceName(), document->GetLocalPtSize());
    });
    MapNotification(Notify::RtfGlobalChange, NotifyText, [this] {
        if (const CBaseDoc* document = GetActivePageDocument())
            SetTextFont(document->GetGlobalFaceName(), document->GetGlobalPtSize());
    });
    // The sheet of the view's options has one page, the grid's.
    MapMessage(WM_VIEWOPTIONSHEET, [this] {
        OnSetupGrid();
        return 0;
    });
    MapCommand(Cmd::SetupGrid, &CBaseFrame::OnSetupGrid, [this] {
        const CBaseDoc* document = GetActivePageDocument();
        return dynamic_cast<CBaseView*>(GetActiveView()) && (!document || !document->IsEmpty());
    });
}

void CBaseFrame::OnSetupGrid()
{
    auto* view = dynamic_cast<CBaseView*>(GetActiveView());
    if (!view)
        return;
    GridSettings grid{view->GetGridSize().cx, view->GetGridSize().cy, view->IsGridVisible()};
    // The callback may outlive the view, so it holds a guarded pointer and drops settings that
    // come too late. Whether the grid is active is read from the view when the settings arrive,
    // and so is left as it is then.
    const QPointer<CBaseView> target(view);
    RunGridSetup(grid, m_nUnits, view->IsAnnot(), this, [target](const GridSettings& settings) {
        if (target)
            target->SetGrid({settings.xSpacing, settings.ySpacing}, settings.showGrid, target->IsGridActive());
    });
}

void CBaseFrame::OnRtfChangeFont(const TextFormat* format)
{
    const CBaseDoc* document = GetActivePageDocument();
    const CBasePage* page = document ? document->GetCurrentPage() : nullptr;
    if (!format || !page)
        return;
    // Only the first selected object counts. An empty selection, an object of another kind or a
    // box without a text control leaves everything unchanged.
    const auto* box = dynamic_cast<const CTextBox*>(page->GetSelectionList().GetHead());
    if (CRtfCtl* control = box ? box->GetTextControl() : nullptr) {
        control->SetCharFormat(*format);
        control->update();
    }
}

void CBaseFrame::MapStatusMessages()
{
    // What the views and tools send the frame belongs on its status bar.
    const auto relay = [this](auto message) {
        // The message value serves both as the key and as what is sent on, and the generic lambda
        // takes whatever arguments that message carries. The status bar is read when a message
        // arrives, not here, because this runs in the constructor, before OnCreate has made the
        // bar.
        MapMessage(message, [this, message](auto... arguments) { SendMessage(m_pStatusBar, message, arguments...); });
    };
    relay(WM_DRAWSELECTIONRECT);
    relay(WM_SHOWPROGRESSBAR);
    relay(WM_SETSTEPPROGRESSBAR);
    relay(WM_STEPITPROGRESSBAR);
    relay(WM_DESTROYPROGRESSBAR);
    relay(WM_SETPOSPROGRESSBAR);
    relay(WM_SETFIRSTPANETEXT);
    relay(WM_SETSELECTINGOBJTEXT);
    relay(WM_SHOWSELECTIONTOSTATBAR);
    relay(WM_SETSTATUSTOOL);
    relay(WM_SETSTATUSUNITS);
}

CBaseFrame::~CBaseFrame() = default;

bool CBaseFrame::OnCreate()
{
    // The order matters. The position step also reads the units, which CreateStatusBar sends to
    // its bar. The toolbar array has to exist before the steps that add bars to it, and Restore
    // follows once the default bars have been added.
    LoadFramePosition();
    CreateButtonScrollBar();
    CreateStatusBar();
    CreateScrollBar();
    m_pToolBarArray = std::make_unique<CToolBarArray>(*this, SettingName(m_traits.toolbarSection), m_traits.defSection);
    CreateToolBar();
    CreateAnnotBar();
    m_pToolBarArray->Restore();
    SetupToolbarTitles();
    SetupDocking();
    CreateSpecialBar();
    SetupMenu();
    return true;
}

// The frame's place

void CBaseFrame::LoadFramePosition()
{
    const QRect area = AvailableArea(*this);
    const int maxWidth = area.width();
    const int maxHeight = area.height();
    // Positions are stored relative to the available area, not to the whole desktop. Without
    // stored values the frame starts at the area's corner and fills it.
    int x = g_IniFile.GetInt(m_traits.posSection, IniKey::PosX, 0);
    int y = g_IniFile.GetInt(m_traits.posSection, IniKey::PosY, 0);
    int width = g_IniFile.GetInt(m_traits.posSection, IniKey::Width, maxWidth);
    int height = g_IniFile.GetInt(m_traits.posSection, IniKey::Height, maxHeight);
    // A frame that was closed maximised has stored no size: it takes all the room there is, though not maximised.
    if (width == 0 || height == 0) {
        width = maxWidth;
        height = maxHeight;
    }
    // Enough of the frame stays on the screen to be taken hold of.
    const int thumb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With an area of 1920 by 1040 and a scroll bar extent of 16, x is at most 1888 and y at most
    // 1024. The inner std::max keeps the upper bound from falling below 0, since std::clamp needs
    // its bounds in order.
    x = std::clamp(x, 0, std::max(0, maxWidth - 2 * thumb));
    y = std::clamp(y, 0, std::max(0, maxHeight - thumb));
    // The size is limited after the position, to the room left beyond it: at x = 1000 in an area
    // 1920 wide, the width is at most 920.
    width = std::clamp(width, 0, maxWidth - x);
    height = std::clamp(height, 0, maxHeight - y);
    move(area.topLeft() + QPoint(x, y));
    resize(width, height);
    // FitFrameToScreen compares against this size to tell whether anything has resized the frame
    // since.
    m_placedSize = size();

    // A number outside the table of unit names falls back to inches, so the cast always yields a
    // unit that has a name.
    const int units = g_IniFile.GetInt(m_traits.defSection, IniKey::PageUnits, 0);
    m_nUnits =
        units >= 0 && units < static_cast<int>(Str::UnitNames.size()) ? static_cast<Units>(units) : Units::Inches;
}

void CBaseFrame::showEvent(QShowEvent* event)
{
    CFrameWnd::showEvent(event);
    if (m_fittedToScreen)
        return;
    // Set before fitting, so that hiding and showing the frame again does not move it a second
    // time.
    m_fittedToScreen = true;
    // Twenty tries, 50 ms apart, give the window manager about a second.
    FitFrameToScreen(20);
}

void CBaseFrame::FitFrameToScreen(int triesLeft)
{
    // The window manager tells the size of its border a little after the frame has been shown, if it has one.
    QTimer::singleShot(50, this, [this, triesLeft] {
        // A frame that has been given another size since, or that fits, is left as it is.
        if (isMaximized() || isFullScreen() || !isVisible() || size() != m_placedSize)
            return;
        // The frame geometry includes the border and size() does not, so the difference is the
        // border. It counts as empty while either dimension is zero; then another try is started,
        // until the tries run out and the frame stays where it is.
        const QSize border = frameGeometry().size() - size();
        if (border.isEmpty()) {
            if (triesLeft > 1)
                FitFrameToScreen(triesLeft - 1);
            return;
        }
        const QRect area = AvailableArea(*this);
        if (area.contains(frameGeometry()))
            return;
        // The content gives up room for the border: in an area of 1920 by 1040 with a border of 16
        // by 39, it gets at most 1904 by 1001. A smaller frame keeps its size and is only moved.
        resize(size().boundedTo(area.size() - border));
        // Worked out anew from the size just set, as the old outer rectangle may have been larger.
        const QRect outer(frameGeometry().topLeft(), size() + border);
        // QRect::right() is the last pixel inside, hence the + 1. An area from 0 to 1919 and an
        // outer width of 800 allow a left edge of at most 1120. If the outer rectangle is wider
        // than the area, std::max pins it to the left edge.
        move(std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
             std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    });
}

void CBaseFrame::SaveFramePosition()
{
    // A minimised frame has no place worth keeping, so the stored one stays.
    if (isMinimized())
        return;
    // An empty rectangle writes four zeros, which LoadFramePosition takes as a request for all the
    // room. Otherwise pos() includes the border and size() leaves it out, which is just what
    // move() and resize() expect when the place is restored.
    QRect place;
    if (!isMaximized() && !isFullScreen())
        place = QRect(pos() - AvailableArea(*this).topLeft(), size());
    g_IniFile.PutInt(m_traits.posSection, IniKey::PosX, place.x());
    g_IniFile.PutInt(m_traits.posSection, IniKey::PosY, place.y());
    g_IniFile.PutInt(m_traits.posSection, IniKey::Width, place.width());
    g_IniFile.PutInt(m_traits.posSection, IniKey::Height, place.height());
}

void CBaseFrame::OnDestroy()
{
    // The current shape is a global and would outlast the frame, so a drawing tool chosen here is
    // put back to selection.
    g_CurrentDrawShape = DrawShape::Select;
    SaveFramePosition();
    // A layout that cannot be written leaves the last one, which is no loss worth a message at closing.
    if (m_pToolBarArray)
        (void)m_pToolBarArray->SaveBarState();
}

// The bars

void CBaseFrame::CreateButtonScrollBar()
{
    m_pBtnScrollBar = new CButtonScrollBar(this, m_traits.annotButton);
    // This bar takes the cell to the right of the grid's first one, and CreateScrollBar uses the
    // cell below it.
    ClientLayout().addWidget(m_pBtnScrollBar, 0, 1);
}

void CBaseFrame::CreateStatusBar()
{
    m_pStatusBar = new CViewStatusBar(this);
    setStatusBar(m_pStatusBar);
    // The status bar starts in inches, so it has to be told of the units read by
    // LoadFramePosition.
    SendMessage(m_pStatusBar, WM_SETSTATUSUNITS, m_nUnits);
}

void CBaseFrame::CreateScrollBar()
{
    m_pDLLScrollBar = new CDLLScrollBar(this);
    m_pDLLScrollBar->SetNoPageTabs(!m_traits.pageTabs);
    ClientLayout().addWidget(m_pDLLScrollBar, 1, 0);
}

QScrollBar* CBaseFrame::GetHorzScroll() const
{
    return m_pDLLScrollBar ? m_pDLLScrollBar->GetScrollBar() : nullptr;
}

QScrollBar* CBaseFrame::GetBtnScroll() const
{
    return m_pBtnScrollBar ? m_pBtnScrollBar->GetScrollBar() : nullptr;
}

void CBaseFrame::AddCommandBar(StringId name, std::span<const CommandId> commands, bool breakBefore, BarType type)
{
    m_pToolBarArray->AddDefaultBar({name, {commands.begin(), commands.end()}, breakBefore, type});
}

void CBaseFrame::AddFontBar()
{
    static constexpr CommandId FontBar[] = {Cmd::TextLeft, Cmd::TextCenter, Cmd::TextRight,    {},
                                            Cmd::TextBold, Cmd::TextItalic, Cmd::TextUnderline};
    AddCommandBar(Str::FontToolbar, FontBar, false, BarType::Font);
}

void CBaseFrame::TitleScrollBars()
{
    m_pDLLScrollBar->setWindowTitle(Str::HorzScrollBar);
    m_pBtnScrollBar->setWindowTitle(Str::VertScrollBar);
}

void CBaseFrame::AttachLineStylePicker()
{
    auto* lineStyles = new CPickerMenu(this);
    lineStyles->BuildLineStyleMenu(true);
    lineStyles->AttachAsPopup(*menuBar(), Cmd::FormatLine);
}

void CBaseFrame::ShowObjectStatus()
{
    m_pStatusBar->SetObjectLayout();
    SendMessage(m_pStatusBar, WM_SETSTATUSTOOL, Str::ToolSelect.Text());
}

void CBaseFrame::MakeCaptionBar(StringId name, std::span<const CommandId> commands)
{
    (void)GetToolBarArray()->MakeCaptionBar(name, commands);
}

QToolBar* CBaseFrame::FindToolBar(StringId name) const
{
    // Only direct children are searched, so a toolbar deeper down, such as one inside the view, is
    // not found even under the same name.
    return findChild<QToolBar*>(ToolbarObjectName(name), Qt::FindDirectChildrenOnly);
}

void CBaseFrame::SetUnits(Units units)
{
    m_nUnits = units;
    // The units go first: RefreshObjectPanes writes the last rectangle in whatever units the bar
    // holds, and would show the old ones if it ran earlier.
    SendMessage(m_pStatusBar, WM_SETSTATUSUNITS, units);
    if (m_pStatusBar)
        m_pStatusBar->RefreshObjectPanes();
}

void CBaseFrame::InsertTextFile(CTextBox& box)
{
    CTextFileDialog dialog(true, Str::InsertTextFileFilter, this, Str::InsertTextFileTitle);
    if (!dialog.DoModal())
        return;
    // Only a text file is taken, and only as much of it as a box holds; anything else changes nothing, silently.
    const QString path = dialog.GetPathName();
    if (!path.endsWith(".txt", Qt::CaseInsensitive))
        return;
    CRtfCtl* control = box.GetTextControl();
    if (!control)
        return;
    constexpr qint64 MostInsertedBytes = 2499;
    if (const std::optional<QString> text = ReadTextFileStart(path, MostInsertedBytes, false))
        control->ReplaceSel(*text);
}

// The preferences

void CBaseFrame::ShowCoverPreferences()
{
    CBaseDoc* document = GetActivePageDocument();
    if (!document)
        return;
    QWidget* view = GetActiveView();
    (void)kvx::ShowCoverPreferences(*document, *this, view ? view : this);
}

void CBaseFrame::SetReproducible(bool reproducible)
{
    if (auto* view = dynamic_cast<CBaseView*>(GetActiveView()))
        view->SetReproducible(reproducible);
}

// What the frame passes on to its bars and its view

void CBaseFrame::SetTextFont(const QString& face, int pointSize)
{
    // A frame without a font bar ignores the change; the notifications mapped in the constructor
    // come here in either case.
    if (auto* bar = dynamic_cast<CFontBar*>(FindToolBar(Str::FontToolbar))) {
        bar->SetFontName(face);
        bar->SetPointSize(pointSize);
    }
}

void CBaseFrame::Redraw()
{
    if (CView* view = GetActiveView())
        view->Invalidate();
}

void CBaseFrame::ShowHVScrollBars(bool show)
{
    // The two bars have different classes, and a braced list needs one type, hence the casts.
    // Either pointer may still be null before OnCreate.
    for (QWidget* bar : {static_cast<QWidget*>(m_pDLLScrollBar), static_cast<QWidget*>(m_pBtnScrollBar)}) {
        if (bar)
            bar->setVisible(show);
    }
}

void CBaseFrame::UpdateCurPageNumber(int page)
{
    if (page < 0 || !m_pDLLScrollBar)
        return;
    m_pDLLScrollBar->GetTabScrollBar()->SetCurrentTab(page, true);
}

void CBaseFrame::DisplayMiniviewToolbar(bool show)
{
    // The flag works in opposite directions: true puts the array's bars away and shows the page
    // count on the status bar, false brings the bars back and leaves only the lock keys.
    m_pToolBarArray->ShowActiveBars(!show);
    if (!m_pStatusBar)
        return;
    if (show)
        m_pStatusBar->SetPageLayout();
    else
        m_pStatusBar->SetKeyStateLayout();
}

void CBaseFrame::OnSetPreviewMode(bool preview, CPrintPreviewState& state)
{
    // The array's bars are put away by the array, so that the frame finds them hidden and leaves them to it.
    if (preview && m_pToolBarArray)
        m_pToolBarArray->ShowActiveBars(false);
    // Leaving preview goes the other way round: the base class restores the frame first, and only
    // then does the array show its bars.
    CFrameWnd::OnSetPreviewMode(preview, state);
    if (!preview && m_pToolBarArray)
        m_pToolBarArray->ShowActiveBars(true);
}

void CBaseFrame::OnStatusBarOnOff()
{
    if (!m_pStatusBar)
        return;
    // isHidden() tells whether the bar itself was put away, whereas isVisible() would also be
    // false while the frame is not showing.
    m_pStatusBar->setVisible(m_pStatusBar->isHidden());
    RecalcLayout();
}

bool CBaseFrame::ToolbarsWanted() const
{
    const CStyleBar* commandBar = m_pToolBarArray ? m_pToolBarArray->FindBar(Str::CommandToolbar.number) : nullptr;
    // The command bar stands for the toolbars as a whole: if it is missing or not shown, they
    // count as switched off.
    return commandBar && m_pToolBarArray->IsShown(*commandBar);
}

void CBaseFrame::OnViewToolbar()
{
    if (!m_pToolBarArray->FindBar(Str::CommandToolbar.number))
        return;
    // Decided before anything changes, because ToolbarsWanted reads the state that is about to be
    // altered.
    const bool show = !ToolbarsWanted();
    // The command and utility bars come back whatever became of them; every other bar keeps its own setting, and
    // the annotation bars their mode's.
    if (show) {
        for (StringId name : {Str::CommandToolbar, Str::UtilityToolbar}) {
            if (CStyleBar* bar = m_pToolBarArray->FindBar(name.number))
                bar->m_bVisible = true;
        }
    }
    m_pToolBarArray->SetBarsOn(show);
    RecalcLayout();
}

CBaseDoc* CBaseFrame::GetActivePageDocument() const
{
    return qobject_cast<CBaseDoc*>(GetActiveDocument());
}

// The page tabs

void CBaseFrame::OnTabScrollBarMsg(int code, int page)
{
    if (code != TSBN_TABCLICKED)
        return;
    auto* document = GetActivePageDocument();
    if (!document)
        return;
    // From page 4, a click on tab 3 or 5 runs the previous or next page command. A click on tab 9
    // changes the page directly in a fax, and in any other document runs the go-to command. The
    // tab is then set from the document's own page number, not from the one clicked, and only if
    // this document is still the active one.
    const int current = document->GetCurrentPageNumber();
    if (page == current)
        return;
    if (page + 1 == current) {
        SendCommand(Cmd::PagePrevious);
    } else if (current + 1 == page) {
        SendCommand(Cmd::PageNext);
    } else if (auto* fax = qobject_cast<CGroup3Doc*>(document)) {
        // The direct change does not go through a command, so the views are told here.
        fax->ChangeToPage(page);
        fax->UpdateAllViews();
    } else {
        SendCommand(Cmd::PageGoTo);
    }
    // A page that could not be left keeps its tab.
    if (IsWindow(this) && GetActivePageDocument() == document)
        UpdateCurPageNumber(document->GetCurrentPageNumber());
}

std::optional<int> CBaseFrame::RunGoToPageDialog(int currentPage, const QString& information)
{
    CGoToPageDialog dialog(this);
    dialog.m_nPage = currentPage;
    dialog.m_strInfo = information;
    if (!dialog.DoModal())
        return std::nullopt;
    // An empty result means cancelled, which keeps it apart from every page number, 0 included.
    return dialog.m_nPage;
}

// The title and dropped files

void CBaseFrame::OnUpdateFrameTitle()
{
    const CDocument* document = GetActiveDocument();
    if (!document) {
        setWindowTitle(GetTitle());
        return;
    }
    // A document without a title still gets a name in the caption, after the frame's own title.
    const QString name = document->GetTitle().isEmpty() ? Str::UntitledDocument.Text() : document->GetTitle();
    setWindowTitle(GetTitle() + " - " + name);
}

void CBaseFrame::OnDropFiles(const QStringList& paths)
{
    ActivateFrame();
    auto* document = GetActivePageDocument();
    if (!document || paths.isEmpty())
        return;
    // Whether the frame has a text pane is known only at run time. It is asked before
    // SaveModified, so that a refusal to leave the mode ends the drop before any question about
    // saving.
    if (auto* pane = dynamic_cast<ITextPaneFrame*>(this); pane && !pane->LeaveOcrMode())
        return;
    // As Open does: the user keeps or saves the changes first, or keeps the page and abandons the drop.
    if (!document->SaveModified())
        return;
    // Three files dropped on a fax open together as one set below; on any other document only the
    // first is opened and the other two are ignored. The path name changes only after a successful
    // open.
    if (paths.size() == 1 || !document->IsFaxDocument()) {
        if (document->OnOpenDocument(paths.front()))
            document->SetPathName(paths.front());
        return;
    }
    FileSet items;
    for (const QString& path : paths)
        items.push_back({FileSetType::Fax, path});
    // The whole set goes under the name of its first file.
    if (document->OnOpenDocument(items))
        document->SetPathName(paths.front());
}

} // namespace kvx
