/*
 * Drives the cover designer through its menus, bars, dialogs and dropped files, and checks the
 * document, the view and the settings afterwards. The fixture registers the designer's template;
 * Open then makes the document and stores its frame and view, which Layer, MenuCommands and the
 * tests rely on, so it has to come first. Answers to dialogs and message boxes are queued before
 * the command that raises them, in the order in which they appear. The fixture's destructor takes
 * down whatever document and frame a test leaves.
 */
#include "annot/text/FillBox.h"
#include "annot/text/TextBox.h"
#include "cover/CoverFrame.h"
#include "cover/CoverView.h"
#include "cover/NewCoverPageDlg.h"
#include "doc/BaseDoc.h"
#include "doc/MutantDocTemplate.h"
#include "doc/pages/BasePage.h"
#include "platform/docview/Application.h"
#include "platform/gdi/Color.h"
#include "platform/window/Accelerators.h"
#include "platform/window/CommandAction.h"
#include "res/Commands.h"
#include "res/Settings.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "tests/cover/CoverFiles.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Repaint.h"
#include "tests/support/TestFiles.h"
#include "tests/view/MenuMnemonics.h"
#include "view/bars/StatusPane.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/HelpWindow.h"
#include "view/toolbars/ToolBarArray.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace kvx::test {
namespace {

/// The designer's template, as the module registers it, and the designer it keeps.
class Designer : public testing::Test {
protected:
    // The app member is already constructed when this body runs, so the application exists before
    // the template is added. The template's ownership passes on here, and the tests find it again
    // through Template().
    Designer()
    {
        AddDocTemplate(std::make_unique<CMutantDocTemplate>(Str::CoverTemplate,
                                                            DocClasses::Of<CBaseDoc, CCoverFrame, CCoverView>()));
    }
    ~Designer() override
    {
        // The open dialog is set outside the fixture and would outlast the test that replaced it,
        // so it is put back for each test.
        SetCoverOpenDialog(nullptr);
        // The flag is cleared before the frame goes, so that changes left by a test no longer
        // count as unsaved. Both lookups may give null, as when Open failed or the test destroyed
        // the frame itself.
        if (CDocument* document = Template().GetFirstDocument())
            document->SetModifiedFlag(false);
        if (CFrameWnd* frame = Template().GetFrameWnd())
            frame->DestroyWindow();
    }

    static CMutantDocTemplate& Template() { return *GetCoverTemplatePtr(); }

    /// Opens a new untitled cover, or a file, in the designer.
    CBaseDoc& Open(const std::optional<PathOrList>& source = std::nullopt)
    {
        CBaseDoc* document = Template().OpenDocumentFile(source, true);
        // Open returns a reference, and the ASSERT macros work only in functions that return void.
        // An exception ends the test instead, and googletest reports it as a failure.
        if (!document)
            throw std::runtime_error("the designer did not open");
        frame = dynamic_cast<CCoverFrame*>(Template().GetFrameWnd());
        view = document->FindView<CCoverView>();
        if (!frame || !view)
            throw std::runtime_error("the designer has no frame or view");
        frame->resize(1000, 800);
        ProcessEvents();
        return *document;
    }

    // Looked up through the view at each call, so it gives the list of whichever page is current
    // then. It needs a view, and so a call of Open before it.
    [[nodiscard]] CAnnotList& Layer() const { return view->CurrentPage()->GetAnnotList(); }

    /// The ids of the commands in the menu bar's menu at `path`, such as "Insert/Recipient", in order.
    [[nodiscard]] std::vector<CommandId> MenuCommands(const QString& path) const
    {
        // Follows the path one menu at a time. For "Insert/Recipient", `top` first holds the menu
        // bar's entries, then those of Insert, then those of Recipient; `actions` keeps pointing
        // at `top` while its content is exchanged. The ampersands that mark mnemonics are removed
        // before a title is compared.
        QMenu* menu = nullptr;
        const QList<QAction*>* actions = nullptr;
        QList<QAction*> top = frame->menuBar()->actions();
        actions = &top;
        for (const QString& step : path.split(u'/')) {
            menu = nullptr;
            for (QAction* action : *actions) {
                if (action->menu() && action->text().remove(u'&') == step)
                    menu = action->menu();
            }
            // An unknown step gives an empty list, which a comparison with the expected commands
            // then shows as a failure.
            if (!menu)
                return {};
            top = menu->actions();
        }
        std::vector<CommandId> ids;
        // Separators are no command actions and drop out, so the lists expected in the tests show
        // none.
        for (QAction* action : top) {
            if (const auto* command = dynamic_cast<CCommandAction*>(action))
                ids.push_back(command->Id());
        }
        return ids;
    }

    CWinApp app;
    // These pointers turn null when their window is destroyed, so a test can close the designer
    // without leaving them dangling.
    QPointer<CCoverFrame> frame;
    QPointer<CCoverView> view;
};

TEST_F(Designer, TheMenuHoldsTheFieldInsertsAndPageSetupAndAddressOneMakesItsBox)
{
    Open();
    EXPECT_EQ(MenuCommands("File"), (std::vector<CommandId>{Cmd::FileNew, Cmd::FileOpen, Cmd::FileSave, Cmd::FileSaveAs,
                                                            Cmd::FilePageSetup, Cmd::FilePrint, Cmd::FileExit}));
    std::set<std::uint32_t> inserted;
    for (const char* group : {"Insert/Recipient", "Insert/Sender", "Insert/Details"}) {
        for (const CommandId id : MenuCommands(group))
            inserted.insert(id.Value());
    }
    std::set<std::uint32_t> expected;
    // The range includes its last id. Comparing whole sets finds a field missing from the menus as
    // well as a command there that is no field.
    for (std::uint32_t id = Cmd::Fields.first.Value(); id <= Cmd::Fields.last.Value(); ++id)
        expected.insert(id);
    // Voice is reached as Address 1 is, and stands in no menu of its own.
    expected.erase(Cmd::FieldRecipientVoice.Value());
    EXPECT_EQ(inserted, expected);
    EXPECT_EQ(MenuCommands("Layout").back(), Cmd::TabOrder);
    EXPECT_EQ(MenuCommands("View").back(), Cmd::ViewMargin);

    ExpectMnemonicsAndPrompts(*frame->menuBar(), "designer");

    ChooseMenuItem(*frame, "Insert/Recipient/Address 1");
    const std::vector<CTextBox*> boxes = Layer().FindAllKindOf<CTextBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front()->GetText(), "Address #1 : @V");
}

TEST_F(Designer, TheFourBarsComeAndGoTogetherAndTheStatusBarShowsTheObjectPanes)
{
    CBaseDoc& document = Open();
    const std::vector<StringId> bars{Str::CommandToolbar, Str::AlignmentToolbar, Str::DrawingToolbar, Str::FontToolbar};
    for (const StringId name : bars) {
        QToolBar* bar = frame->FindToolBar(name);
        ASSERT_NE(bar, nullptr) << name.number;
        EXPECT_TRUE(bar->isVisible()) << name.number;
        EXPECT_EQ(bar->windowTitle(), name.Text());
    }
    // The titles above are compared with the same string resource that names the bar; this literal
    // pins the wording itself.
    EXPECT_EQ(Str::AlignmentToolbar.Text(), "Kelvox Alignment Toolbar");
    // Each button shows its picture and its tip.
    const auto buttons = [this](StringId name) {
        std::vector<std::pair<CommandId, QToolButton*>> found;
        QToolBar& bar = *frame->FindToolBar(name);
        for (QAction* action : bar.actions()) {
            if (const auto* command = dynamic_cast<CCommandAction*>(action)) {
                found.emplace_back(command->Id(), qobject_cast<QToolButton*>(bar.widgetForAction(action)));
                EXPECT_FALSE(action->icon().isNull()) << name.number << ' ' << command->Id().Value();
                EXPECT_FALSE(action->toolTip().isEmpty()) << name.number << ' ' << command->Id().Value();
            }
        }
        return found;
    };
    for (const StringId name : bars)
        EXPECT_FALSE(buttons(name).empty()) << name.number;
    // The designer's bars begin with the new cover, which the viewer's lack, and offer the fill box. The command bar
    // holds its groups in their order, separators as no command.
    EXPECT_EQ(buttons(Str::CommandToolbar).front().first, Cmd::FileNew);
    std::vector<CommandId> commandBar;
    for (QAction* action : frame->FindToolBar(Str::CommandToolbar)->actions()) {
        // A separator is recorded as a default CommandId, which is what the {} entries in the list
        // below stand for.
        if (action->isSeparator())
            commandBar.emplace_back();
        else if (const auto* command = dynamic_cast<CCommandAction*>(action))
            commandBar.push_back(command->Id());
    }
    EXPECT_EQ(commandBar, (std::vector<CommandId>{Cmd::FileNew,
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
                                                  {}}));
    EXPECT_EQ(FindAccelerator(*frame, Cmd::FileNew), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(std::ranges::any_of(buttons(Str::DrawingToolbar), [](const auto& button) {
        return button.first == Cmd::ToolFillBox;
    })) << "the fill box tool";

    // The alignment bar's buttons are the layout commands: they wait for a selection, the grid's excepted, and then
    // act on it as the commands do.
    const auto alignment = buttons(Str::AlignmentToolbar);
    // The expected order is that of the three submenus one after the other, then the grid. The
    // comparison is ordered, so moving an item in a menu without moving its button fails here.
    std::vector<CommandId> layout;
    for (const char* submenu : {"Layout/Align", "Layout/Make Same Size", "Layout/Space Evenly"})
        std::ranges::copy(MenuCommands(submenu), std::back_inserter(layout));
    layout.push_back(Cmd::ViewGrid);
    std::vector<CommandId> onBar;
    std::ranges::transform(alignment, std::back_inserter(onBar), [](const auto& button) { return button.first; });
    EXPECT_EQ(onBar, layout);
    // Enabled states are brought up to date when the program is idle; the direct call makes them
    // current now. Nothing is selected yet, so the grid's button alone may be enabled.
    frame->OnIdleUpdateCmdUI();
    for (const auto& [id, button] : alignment) {
        ASSERT_NE(button, nullptr) << id.Value();
        EXPECT_EQ(button->isEnabled(), id == Cmd::ViewGrid) << id.Value();
    }
    CBasePage& page = *document.GetCurrentPage();
    std::vector<std::shared_ptr<CTextBox>> boxes;
    // The left edges are 100, 400 and 250. The box selected last has neither the smallest nor the
    // largest, so the 250 expected below cannot come from aligning with the outermost box.
    for (const CRect& rect : {CRect{100, 100, 300, 200}, CRect{400, 300, 700, 380}, CRect{250, 500, 350, 700}}) {
        // Shared ownership lets the test read the rectangles after the document has been given the
        // boxes.
        boxes.push_back(std::make_shared<CTextBox>(rect, &document));
        document.AddObject(boxes.back());
        page.GetSelectionList().AddTail(*boxes.back());
    }
    Activate(*view);
    // The states were worked out before there was a selection, so they must be updated again.
    frame->OnIdleUpdateCmdUI();
    for (const auto& [id, button] : alignment)
        EXPECT_TRUE(button->isEnabled()) << id.Value();
    const auto left = std::ranges::find(alignment, Cmd::AlignLeft, [](const auto& button) { return button.first; });
    ASSERT_NE(left, alignment.end());
    Click(*left->second, {4, 4});
    ProcessEvents();
    for (const auto& box : boxes)
        EXPECT_EQ(box->GetRect().left, 250) << "aligned with the box selected last";

    // One bar hidden by the user comes back with the others.
    frame->GetToolBarArray()->ShowBar(*frame->GetToolBarArray()->FindBar(Str::FontToolbar.number), false);
    // With the font bar hidden and three bars shown, the first command must hide all four.
    // Toggling each bar by itself would bring the font bar back here.
    ASSERT_TRUE(frame->SendCommand(Cmd::ViewToolbars));
    for (const StringId name : bars)
        EXPECT_FALSE(frame->FindToolBar(name)->isVisible()) << name.number;
    ASSERT_TRUE(frame->SendCommand(Cmd::ViewToolbars));
    for (const StringId name : bars)
        EXPECT_TRUE(frame->FindToolBar(name)->isVisible()) << name.number;

    EXPECT_EQ(frame->GetStatusBar()->GetLayout(), CViewStatusBar::Layout::Object);
    QStringList panes;
    for (const auto* pane : frame->GetStatusBar()->findChildren<CStatusPane*>())
        panes.append(pane->Text());
    EXPECT_TRUE(panes.contains("Select")) << panes.join(u'|').toStdString();
}

TEST_F(Designer, FileNewAsksForTheLengthInTheDesignersUnitsAndCancelKeepsTheCover)
{
    // Set before the designer opens, so that the dialog finds millimetres as its unit when File
    // New shows it.
    ASSERT_TRUE(g_IniFile.PutInt(IniSection::DefaultCover, IniKey::PageUnits, static_cast<int>(Units::Millimetres)));
    CBaseDoc& document = Open();
    document.AddObject(std::make_shared<CTextBox>(CRect{100, 100, 400, 200}, &document));
    // Adding the box marked the page and the document as changed. Both marks are cleared so that
    // File New goes straight to its dialog, with no question about saving, for which no answer is
    // queued here.
    document.GetCurrentPage()->SetAnnotModified(false);
    document.SetModifiedFlag(false);
    ExpectDialog<CNewCoverPageDlg>([](CNewCoverPageDlg& dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox*>("unit")->currentText(), "mm");
        ClickButton(dialog, "Cancel");
    });
    ASSERT_TRUE(frame->SendCommand(Cmd::FileNew));
    EXPECT_EQ(Layer().GetCount(), 1);

    // Changes that the user would not keep for a new cover stay, and stay unsaved, when the new cover is cancelled.
    document.AddObject(std::make_shared<CTextBox>(CRect{100, 300, 400, 400}, &document));
    ASSERT_TRUE(document.IsModified());
    ExpectMessageBox(Str::AskSaveCoverPage.Text(), BoxAnswer::No);
    ExpectDialog<CNewCoverPageDlg>([](CNewCoverPageDlg& dialog) { ClickButton(dialog, "Cancel"); });
    ASSERT_TRUE(frame->SendCommand(Cmd::FileNew));
    // Answering No gives up the changes only if a new cover is really made; after Cancel both
    // boxes are still there.
    EXPECT_EQ(Layer().GetCount(), 2);
    EXPECT_TRUE(document.IsModified());

    ExpectMessageBox(Str::AskSaveCoverPage.Text(), BoxAnswer::No);
    ExpectDialog<CNewCoverPageDlg>([](CNewCoverPageDlg& dialog) {
        // The indexes are cast from the enums, so the items of both lists must stand in the order
        // of the enum values. The height is typed last, when the unit is already inches.
        dialog.findChild<QComboBox*>("size")->setCurrentIndex(static_cast<int>(CoverPageSize::Custom));
        dialog.findChild<QComboBox*>("unit")->setCurrentIndex(static_cast<int>(Units::Inches));
        TypeText(*dialog.findChild<QLineEdit*>("height"), "8.5");
        ClickButton(dialog, "OK");
    });
    ASSERT_TRUE(frame->SendCommand(Cmd::FileNew));
    EXPECT_TRUE(Layer().IsEmpty());
    // The width stays that of the usual cover, and the height is 8.5 * 196 = 1666 lines, at the
    // same scale by which 11 inches make 2156.
    EXPECT_EQ(document.GetCurrentPage()->GetPageSize(), (CSize{1728, 1666}));
    EXPECT_EQ(document.GetTitle(), "Untitled");
}

/// What the open dialog saw of the view when File Open called it.
bool openDialogRan = false;
// Starts as true, so that the false expected later can only come from the dialog's callback having
// run.
bool tabOrderDuringOpen = true;
// The callback captures nothing and so cannot reach the fixture's view; it goes through this
// pointer, which the test sets first.
QPointer<CCoverView> viewDuringOpen;

TEST_F(Designer, OpeningOrStartingACoverEndsTheTabbingOrder)
{
    CoverBuilder builder;
    builder.AddField("A", {100, 200, 700, 300});
    builder.AddField("B", {100, 500, 700, 600});
    Open(PathOrList(builder.Save()));
    viewDuringOpen = view;
    // This replacement chooses no file, so the cover stays as it is. The end of the tabbing order
    // is then due to the command itself and not to another cover being loaded.
    SetCoverOpenDialog([] {
        openDialogRan = true;
        tabOrderDuringOpen = viewDuringOpen && viewDuringOpen->IsTabOrder();
    });

    ASSERT_TRUE(frame->SendCommand(Cmd::TabOrder));
    ASSERT_TRUE(view->IsTabOrder());
    ASSERT_TRUE(frame->SendCommand(Cmd::FileOpen));
    EXPECT_TRUE(openDialogRan);
    EXPECT_FALSE(tabOrderDuringOpen) << "the mode ends before the dialog opens";
    EXPECT_FALSE(view->IsTabOrder());

    // The mode is turned on again to test File New by itself. The cover is unchanged, so no
    // question about saving is expected, and the mode must end even though the dialog is
    // cancelled.
    ASSERT_TRUE(frame->SendCommand(Cmd::TabOrder));
    ASSERT_TRUE(view->IsTabOrder());
    ExpectDialog<CNewCoverPageDlg>([](CNewCoverPageDlg& dialog) { ClickButton(dialog, "Cancel"); });
    ASSERT_TRUE(frame->SendCommand(Cmd::FileNew));
    EXPECT_FALSE(view->IsTabOrder());
}

TEST_F(Designer, ViewMarginShowsTheGuidesWithoutChangingTheCoverOrTheSettings)
{
    CBaseDoc& document = Open();
    ASSERT_TRUE(view->SendCommand(Cmd::View25));
    EXPECT_FALSE(view->QueryCommand(Cmd::ViewMargin).IsChecked());
    // A guide is dotted, one dot each grid step down the page; the row of the first dots shows where they stand.
    const auto guides = [this] {
        const QImage shown = Snapshot(*view);
        std::set<int> columns;
        for (const int y : {20, 40}) {
            const int row = view->DocToClient(CPoint{0, y}).y;
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, row) == Color::Green)
                    columns.insert(x);
            }
        }
        return columns;
    };
    EXPECT_TRUE(guides().empty());

    ASSERT_TRUE(view->SendCommand(Cmd::ViewMargin));
    EXPECT_TRUE(view->QueryCommand(Cmd::ViewMargin).IsChecked());
    // The reproducible width of 1574 pixels, centred on the page's 1728.
    EXPECT_EQ(guides(), (std::set<int>{view->DocToClient(CPoint{77, 0}).x, view->DocToClient(CPoint{1651, 0}).x}));
    EXPECT_FALSE(document.IsModified());

    // The frame is destroyed before the setting is read, so that anything saved on closing would
    // already be there.
    frame->DestroyWindow();
    ProcessEvents();
    EXPECT_FALSE(g_IniFile.GetBool(IniSection::CoverPageDesigner, IniKey::ReproducibleArea, false))
        << "the preferences own the setting";
}

TEST_F(Designer, OfSeveralDroppedFilesTheFirstOpens)
{
    CoverBuilder first;
    first.AddField("A", {100, 200, 700, 300});
    CoverBuilder other;
    // The second and third files have no field, so the count of one below confirms by content, and
    // not by path alone, that the first was loaded.
    const QString paths[] = {first.Save("first.cvp"), other.Save("second.cvp"), other.Save("third.cvp")};
    CBaseDoc& document = Open();
    EXPECT_TRUE(DropFiles(*frame, {paths[0], paths[1], paths[2]}));
    EXPECT_EQ(document.GetPathName(), paths[0]);
    EXPECT_EQ(Layer().CountFillBoxes(), 1);
}

TEST_F(Designer, HelpOpensTheGuideAtTheDesignersChapter)
{
    Open();
    ASSERT_TRUE(frame->SendCommand(Cmd::HelpCoverDesigner));
    auto* help = frame->findChild<CHelpWindow*>();
    ASSERT_NE(help, nullptr);
    QTextBrowser& browser = help->Browser();
    // Pending events are handled before the position is read, so that showing and scrolling the
    // guide can take effect.
    ProcessEvents();
    // The chapter's heading is the first line shown.
    const QTextCursor top = browser.cursorForPosition({5, 5});
    // A position above 0 means that text lies before the line at the window's top; a guide left at
    // its beginning would give 0.
    EXPECT_GT(top.position(), 0) << "the guide is scrolled to the chapter";
    EXPECT_EQ(top.block().text(), "Designing a cover page");
    help->close();
}

} // namespace
} // namespace kvx::test
