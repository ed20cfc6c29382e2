/*
 * Drives the viewer's frame window through its menus, window messages and child widgets, and
 * checks what a user would see: menus, toolbars, status bar, scroll bars, title, help and the
 * stored window place. Each test calls Open() before it touches `frame`, `view` or `document`.
 * Settings that the opening reads go into `g_IniFile` beforehand, and closing the frame writes its
 * place back there, so the order of storing, opening and closing matters. Message boxes and
 * dialogs block the call that raises them, so their expected answers are set up first. The small
 * helpers ahead of the tests read the state back from the widgets.
 */
#include "platform/window/Messaging.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "tests/support/Dialogs.h"
#include "tests/view/FrameFixture.h"
#include "tests/view/MenuMnemonics.h"
#include "view/bars/StatusPane.h"
#include "view/bars/TabScrollBar.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/ButtonScrollBar.h"
#include "view/frames/DLLScrollBar.h"
#include "view/frames/FrameMessages.h"
#include "view/frames/HelpWindow.h"
#include "view/frames/PickerMenu.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>

namespace kvx::test {

// The titles in bar order with their ampersands, so expected lists must spell the mnemonics too:
// "F&ormat", not "Format".
QStringList ViewFrameTest::MenuTitles() const
{
    QStringList titles;
    for (QAction* menu : frame->menuBar()->actions())
        titles.append(menu->text());
    return titles;
}

namespace {

// The cast is unchecked and the result is dereferenced, so `frame` must be a live CBaseFrame.
CBaseFrame& Base(CFrameWnd* frame)
{
    return *static_cast<CBaseFrame*>(frame);
}

// Compares the whole title, ampersand included, and looks only at direct entries, so a nested menu
// takes one call for each level. An entry with the right title but no menu is passed over; without
// a match the result is null.
QMenu* Submenu(QWidget& menuOrBar, const QString& title)
{
    for (QAction* action : menuOrBar.actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// Null counts as not shown. isHidden() asks whether the widget itself was hidden, so a child still
// counts as shown while its window is covered or not yet on the screen.
bool Shown(const QWidget* widget)
{
    return widget && !widget->isHidden();
}

TEST_F(ViewFrameTest, AFirstStartShowsTheImageMenusWithTheirPickersAndTheKeyStateBar)
{
    Open();
    EXPECT_EQ(MenuTitles(), QStringList({"&File", "&Edit", "&View", "F&ormat", "&Tools", "&Setup", "&Help"}));
    EXPECT_EQ(Base(frame).GetStatusBar()->GetLayout(), CViewStatusBar::Layout::KeyState);
    EXPECT_FALSE(Base(frame).IsAnnotMode());

    QMenu* format = Submenu(*frame->menuBar(), "F&ormat");
    ASSERT_NE(format, nullptr);
    QMenu* lines = Submenu(*format, "&Line");
    QMenu* eraser = Submenu(*format, "&Eraser");
    // qobject_cast gives null both for a missing menu and for a plain QMenu, so this one check
    // covers either.
    ASSERT_TRUE(qobject_cast<CPickerMenu*>(lines) && qobject_cast<CPickerMenu*>(eraser));
    EXPECT_EQ(lines->actions().size(), 4);
    EXPECT_EQ(eraser->actions().size(), 4);

    EXPECT_TRUE(Shown(Base(frame).FindToolBar(Str::CommandToolbar)));
    EXPECT_TRUE(Shown(Base(frame).FindToolBar(Str::UtilityToolbar)));
    EXPECT_FALSE(Shown(Base(frame).FindToolBar(Str::DrawingToolbar)));
    EXPECT_FALSE(Shown(Base(frame).FindToolBar(Str::FontToolbar)));
}

TEST_F(ViewFrameTest, TheToggleSwitchesMenusBarsAndPanesWithTheViewAndLeavesNoPickerBehind)
{
    Open();
    ChooseMenuItem(*frame, "View/Annotation");
    EXPECT_TRUE(view->annotations);
    EXPECT_EQ(MenuTitles(),
              QStringList({"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Tools", "&Layout", "&Setup", "&Help"}));
    EXPECT_EQ(Base(frame).GetStatusBar()->GetLayout(), CViewStatusBar::Layout::Object);
    EXPECT_TRUE(Shown(Base(frame).FindToolBar(Str::DrawingToolbar)));
    // Looked up afresh, as the switch may have replaced the menus; a pointer from before it must
    // not be used.
    QMenu* lines = Submenu(*Submenu(*frame->menuBar(), "F&ormat"), "&Line");
    ASSERT_NE(qobject_cast<CPickerMenu*>(lines), nullptr);
    EXPECT_EQ(lines->actions().size(), 12) << "seven styles, a separator and four arrows";

    // The button beside the scroll bar gives the same command and shows its state.
    QToolButton* toggle = Base(frame).GetButtonScrollBar()->GetToggleButton();
    ASSERT_NE(toggle, nullptr);
    // Commands update their widgets on idle. Running that step by hand makes the checked state
    // current without waiting for the event loop.
    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(toggle->isChecked());
    Click(*toggle, {toggle->width() / 2, toggle->height() / 2});
    EXPECT_FALSE(view->annotations);
    EXPECT_EQ(MenuTitles().size(), 7);
    EXPECT_EQ(Base(frame).GetStatusBar()->GetLayout(), CViewStatusBar::Layout::KeyState);
    EXPECT_FALSE(Shown(Base(frame).FindToolBar(Str::DrawingToolbar)));

    // Lets work that the switch left to the event loop finish before the count. Two pickers match
    // the plain mode's Line and Eraser menus; more would mean that some from the annotation mode
    // had stayed.
    ProcessEvents();
    EXPECT_EQ(frame->findChildren<CPickerMenu*>().size(), 2);
}

TEST_F(ViewFrameTest, BothMenusHaveAMnemonicAndAPromptForEveryItem)
{
    Open();
    ExpectMnemonicsAndPrompts(*frame->menuBar(), "plain");
    ChooseMenuItem(*frame, "View/Annotation");
    ExpectMnemonicsAndPrompts(*frame->menuBar(), "annotations");
}

TEST_F(ViewFrameTest, TheModeComesFromTheLastSessionOrFromTheDefaults)
{
    struct Case {
        bool useLastSession;
        bool lastSession;
        bool defaults;
        bool annotations;
    };
    // The last session and the defaults disagree in every case, so reading the wrong one flips the
    // result. In the first, `useLastSession` is true, the last session says true and the defaults
    // say false: annotations must show.
    for (const Case& test : {Case{true, true, false, true}, Case{true, false, true, false},
                             Case{false, true, false, false}, Case{false, false, true, true}}) {
        g_IniFile.PutBool(IniSection::DefaultViewer, IniKey::UseLastSession, test.useLastSession);
        g_IniFile.PutBool(IniSection::Viewer, IniKey::AnnotationVisible, test.lastSession);
        g_IniFile.PutBool(IniSection::DefaultViewer, IniKey::AnnotationVisible, test.defaults);
        Open();
        EXPECT_EQ(Base(frame).IsAnnotMode(), test.annotations) << test.useLastSession << test.lastSession;
        EXPECT_EQ(MenuTitles().size(), test.annotations ? 9 : 7);
        EXPECT_EQ(Base(frame).GetStatusBar()->GetLayout(),
                  test.annotations ? CViewStatusBar::Layout::Object : CViewStatusBar::Layout::KeyState);
        // Each round needs a new frame, since the mode is read at opening.
        frame->DestroyWindow();
        ProcessEvents();
    }
}

TEST_F(ViewFrameTest, ThePlaceComesBackAtTheNextStartAndAMaximisedFrameUnmaximised)
{
    Open();
    const QRect area = frame->screen()->availableGeometry();
    // Three quarters of the screen leaves room for the offset: on 1600 x 1200 the frame is 1200 x
    // 900 and ends at 1240, 930, so nothing should move it when it comes back.
    const QSize size = area.size() * 3 / 4;
    frame->move(area.topLeft() + QPoint(40, 30));
    frame->resize(size);
    SendMessage(frame, WM_CLOSE);
    ProcessEvents();
    ASSERT_TRUE(frame.isNull());

    Open();
    EXPECT_EQ(frame->pos(), area.topLeft() + QPoint(40, 30));
    EXPECT_EQ(frame->size(), size);

    frame->showMaximized();
    SendMessage(frame, WM_CLOSE);
    // A width of 0 is what a maximised frame stores in place of its size. The fallback of -1 tells
    // that from a key never written.
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Viewer, IniKey::Width, -1), 0);
    Open();
    EXPECT_FALSE(frame->isMaximized());
    // All the room there is, less the border once a moment later the frame has been fitted into it.
    const QSize border = frame->frameGeometry().size() - frame->size();
    EXPECT_TRUE(frame->size() == area.size() || frame->size() == area.size() - border)
        << frame->width() << " x " << frame->height();
    EXPECT_TRUE(area.contains(frame->pos()));
}

TEST_F(ViewFrameTest, AStoredPlaceOffTheScreenIsPulledBack)
{
    g_IniFile.PutInt(IniSection::Viewer, IniKey::PosX, -50);
    g_IniFile.PutInt(IniSection::Viewer, IniKey::PosY, 100000);
    g_IniFile.PutInt(IniSection::Viewer, IniKey::Width, 400);
    g_IniFile.PutInt(IniSection::Viewer, IniKey::Height, 300);
    Open();
    const QRect area = frame->screen()->availableGeometry();
    const int thumb = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The left edge is pulled from -50 to the area's edge, and the top from 100000 to one thumb
    // above the bottom: with a height of 1080 and a thumb of 16, to 1064 below the area's top.
    EXPECT_EQ(frame->pos(), area.topLeft() + QPoint(0, area.height() - thumb)) << "a thumb's height stays in sight";
    EXPECT_EQ(frame->width(), 400);
}

TEST_F(ViewFrameTest, ADocumentThatWillNotLetGoKeepsTheFrameAsItWas)
{
    Open();
    ChooseMenuItem(*frame, "View/Annotation");
    document->SetModifiedFlag();
    // A marker: if the refused close had saved the place, the frame's real width would have
    // replaced 123.
    g_IniFile.PutInt(IniSection::Viewer, IniKey::Width, 123);

    ExpectMessageBox("Discard?", BoxAnswer::No);
    SendMessage(frame, WM_CLOSE);
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(MenuTitles().size(), 9);
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Viewer, IniKey::Width, -1), 123) << "nothing saved yet";

    ExpectMessageBox("Discard?", BoxAnswer::Yes);
    SendMessage(frame, WM_CLOSE);
    ProcessEvents();
    EXPECT_TRUE(frame.isNull());
}

TEST_F(ViewFrameTest, TheViewScrollsWithTheFramesBars)
{
    Open();
    QScrollBar* vertical = Base(frame).GetBtnScroll();
    QScrollBar* horizontal = Base(frame).GetHorzScroll();
    ASSERT_TRUE(vertical && horizontal);
    // QScrollBar clamps values to its range, so without room to scroll the value set below would
    // be cut back.
    EXPECT_GT(vertical->maximum(), 0);
    vertical->setValue(100);
    horizontal->setValue(30);
    ProcessEvents();
    // The horizontal bar gives x and the vertical one y.
    EXPECT_EQ(view->GetScrollPosition(), (CPoint{30, 100}));
}

TEST_F(ViewFrameTest, MessagesForTheStatusBarPassThroughTheFrame)
{
    Open();
    ChooseMenuItem(*frame, "View/Annotation");
    SendMessage(frame, WM_SETSELECTINGOBJTEXT, QString());
    // The panes show inches at 196 units to the inch: the corner 196, 392 reads 1.00, 2.00, and
    // the size 98 x 49 reads 0.50 x 0.25.
    SendMessage(frame, WM_DRAWSELECTIONRECT, std::optional<CRect>(CRect{196, 392, 294, 441}));
    const CViewStatusBar& bar = *Base(frame).GetStatusBar();
    QStringList texts;
    for (const auto* pane : bar.findChildren<CStatusPane*>())
        texts.append(pane->Text());
    // Only a superset is asked for, so neither the order of the panes nor further ones matter.
    EXPECT_THAT(texts, testing::IsSupersetOf({"Selecting", "  1.00,  2.00", "  0.50x  0.25", "in", "Select"}));

    SendMessage(frame, WM_SHOWPROGRESSBAR, 0);
    EXPECT_NE(bar.findChild<QProgressBar*>(), nullptr);
    SendMessage(frame, WM_DESTROYPROGRESSBAR);
    // No events run in between, so the bar must be gone by the time the message returns.
    EXPECT_EQ(bar.findChild<QProgressBar*>(), nullptr);
}

TEST_F(ViewFrameTest, TheStatusBarAndTheToolbarsGoOnAndOff)
{
    Open();
    ChooseMenuItem(*frame, "View/Status Bar");
    EXPECT_FALSE(Shown(Base(frame).GetStatusBar()));
    ChooseMenuItem(*frame, "View/Status Bar");
    EXPECT_TRUE(Shown(Base(frame).GetStatusBar()));

    ChooseMenuItem(*frame, "View/Toolbars");
    EXPECT_FALSE(Shown(Base(frame).FindToolBar(Str::CommandToolbar)));
    // Entering the annotation mode would normally bring up the drawing toolbar; the toolbars'
    // common switch has to win.
    ChooseMenuItem(*frame, "View/Annotation");
    EXPECT_FALSE(Shown(Base(frame).FindToolBar(Str::DrawingToolbar))) << "the toolbars stay off";
    ChooseMenuItem(*frame, "View/Toolbars");
    for (StringId bar : {Str::CommandToolbar, Str::UtilityToolbar, Str::DrawingToolbar, Str::FontToolbar})
        EXPECT_TRUE(Shown(Base(frame).FindToolBar(bar))) << bar.text;
}

TEST_F(ViewFrameTest, GoToRefusesPagesOutsideOneTo999AndStaysOpen)
{
    Open();
    std::optional<int> page;
    ExpectDialog([](QDialog& dialog) {
        auto& field = *dialog.findChild<QLineEdit*>();
        EXPECT_EQ(field.text(), "3");
        EXPECT_NE(dialog.findChild<QLabel*>()->text().indexOf("Total pages: 12"), -1);
        // The values next to either end of the range, and one that is no number.
        for (const char* wrong : {"0", "1000", "x"}) {
            // Typing replaces the selection; otherwise the digits would join the text already
            // there.
            field.selectAll();
            TypeText(field, wrong);
            ExpectMessageBox("between 1 and 999");
            ClickButton(dialog, "OK");
            EXPECT_TRUE(dialog.isVisible()) << wrong;
        }
        field.selectAll();
        // 40 is beyond the 12 pages named in the label and is still accepted: the total is only
        // shown, and the dialog checks nothing but 1 to 999.
        TypeText(field, "40");
        ClickButton(dialog, "OK");
    });
    page = Base(frame).RunGoToPageDialog(3, "Total pages: 12");
    EXPECT_EQ(page, 40);

    ExpectDialog([](QDialog& dialog) { ClickButton(dialog, "Cancel"); });
    // Cancel gives an empty optional, not the page passed in.
    EXPECT_EQ(Base(frame).RunGoToPageDialog(3, {}), std::nullopt);
}

TEST_F(ViewFrameTest, TheTitleNamesAnUntitledDocument)
{
    Open();
    EXPECT_EQ(frame->windowTitle(), "Kelvox Viewer - Untitled");
    document->SetPathName("/faxes/in.fxs", false);
    // Only the file name appears, without its directory, and the title follows the path at once.
    EXPECT_EQ(frame->windowTitle(), "Kelvox Viewer - in.fxs");
}

TEST_F(ViewFrameTest, ViewerHelpOpensTheUserGuideOnceAndEscapeDoesNot)
{
    Open();
    Activate(*view);
    PressKey(*view, QKeyCombination(Qt::Key_Escape));
    EXPECT_EQ(frame->findChild<CHelpWindow*>(), nullptr);

    ChooseMenuItem(*frame, "Help/Kelvox Viewer Help Topics");
    // The second choice must find the guide already open, so that one window is left.
    ChooseMenuItem(*frame, "Help/Kelvox Viewer Help Topics");
    const QList<CHelpWindow*> guides = frame->findChildren<CHelpWindow*>();
    ASSERT_EQ(guides.size(), 1);
    EXPECT_TRUE(guides.front()->isVisible());
    EXPECT_TRUE(guides.front()->Browser().toPlainText().contains("Page tabs"));
}

TEST_F(ViewFrameTest, WhatsThisExplainsTheButtonClickedNext)
{
    Open();
    auto* bar = Base(frame).FindToolBar(Str::CommandToolbar);
    ASSERT_NE(bar, nullptr);
    // Finds a button by its command's id, as the toolbar holds actions and makes the widgets for
    // them itself.
    const auto button = [bar](CommandId id) {
        for (QAction* action : bar->actions()) {
            if (auto* command = qobject_cast<CCommandAction*>(action); command && command->Id() == id)
                return qobject_cast<QToolButton*>(bar->widgetForAction(action));
        }
        // The cast is needed: a lambda without a stated return type must return the same type
        // everywhere, and a bare nullptr has its own.
        return static_cast<QToolButton*>(nullptr);
    };
    QToolButton* help = button(Cmd::ContextHelp);
    QToolButton* open = button(Cmd::FileOpen);
    ASSERT_TRUE(help && open);
    ProcessEvents();
    ASSERT_TRUE(help->isEnabled());

    Click(*help, {4, 4});
    ProcessEvents();
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // In this mode the click asks for the explanation and does not run the command, so no file
    // dialog is expected here.
    Click(*open, {4, 4});
    ProcessEvents();
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(open->whatsThis(), "Opens an existing file");
    // The explanation is a popup of the whole application and would otherwise outlast this test.
    QWhatsThis::hideText();
}

} // namespace
} // namespace kvx::test
