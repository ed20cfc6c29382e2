/*
 * Starts the viewer through the calls a host uses, with lists that mix fax and text items, and
 * checks which pane, bars and commands the frame offers on each page. A test first calls ViewList,
 * since Frame() and the helpers built on it need the frame that this opens. Next() then walks
 * through the pages, which run on from one item of the list to the next. The fixture's destructor
 * closes the viewer again through the host's exit check.
 */
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "ocr/frame/MySplitterWnd.h"
#include "ocr/frame/OcrEditView.h"
#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrView.h"
#include "platform/docview/Application.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "support/FileSet.h"
#include "support/TextUtilities.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/ModuleHost.h"
#include "tests/support/TestFiles.h"
#include "view/bars/ViewStatusBar.h"
#include "view/frames/ButtonScrollBar.h"
#include "view/frames/DLLScrollBar.h"
#include "view/frames/FrameMessages.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarArray.h"

#include <QScrollBar>
#include <QToolBar>

#include <kvxview/FileSet.h>
#include <kvxview/GlobalMemory.h>
#include <kvxview/Viewer.h>

#include <gtest/gtest.h>

#include <cstring>

// The viewer as a host starts it, with the module's own frame and views.
namespace kvx::test {
namespace {

// Registered while statics are initialised, so it is in place before the tests run, and it serves
// the whole test program rather than this fixture alone. GoogleTest takes ownership of the host,
// so nothing here deletes it.
[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new ModuleHost);

class TextPages : public testing::Test {
protected:
    ~TextPages() override
    {
        // A modified document would make the exit check ask about saving, and no test here expects
        // that box. The document can be null if the test failed before one was opened.
        if (CDocument* document = Viewer().GetFirstDocument())
            document->SetModifiedFlag(false);
        EXPECT_TRUE(ViewFaxCheckExit());
    }

    static CMutantDocTemplate& Viewer() { return *GetViewTemplatePtr(); }

    /// ViewFax with a list that the host packs into a block and frees afterwards.
    static void ViewList(const FileSet& items)
    {
        // Guards the front() calls below. A failed ASSERT leaves only this helper, and the calling
        // test runs on.
        ASSERT_FALSE(items.empty());
        const auto type = [](const FileSetItem& item) { return static_cast<WORD>(item.type); };
        // Creating the list already puts the first item in, so the loop adds from index 1.
        const HGLOBAL list = FSHandleCreate(qPrintable(items.front().name), type(items.front()));
        for (std::size_t index = 1; index < items.size(); ++index)
            ASSERT_TRUE(FSHandleAdd(list, qPrintable(items[index].name), type(items[index])));
        ViewFax(list);
        // Freed before the pending events run, so nothing the viewer does later may depend on the
        // block.
        FSHandleDelete(list);
        ProcessEvents();
    }

    // Needs an open frame. One of another class would end in std::bad_cast rather than a null
    // pointer.
    static COcrFrame& Frame() { return dynamic_cast<COcrFrame&>(*Viewer().GetFrameWnd()); }

    static bool Shown(StringId bar)
    {
        const QToolBar* found = Frame().FindToolBar(bar);
        // isHidden() asks about the bar itself, whatever the state of the frame around it. A bar
        // that is not found counts as not shown.
        return found && !found->isHidden();
    }
    static bool ScrollBarsShown()
    {
        // False already when one of the two is hidden, so a test that needs both gone has to check
        // each by itself.
        return !Frame().GetDLLScrollBar()->isHidden() && !Frame().GetButtonScrollBar()->isHidden();
    }
    static bool Enabled(CommandId id) { return Frame().QueryCommand(id).IsEnabled(); }

    static void Next()
    {
        ASSERT_TRUE(Frame().SendCommand(Cmd::PageNext));
        ProcessEvents();
    }
};

TEST_F(TextPages, TextItemsShowInTheTextPaneAndTheNextImageBringsBackItsBars)
{
    QByteArray scrambled("Call back.\r\nAsk for Ann.\r\n");
    // Running the plain text through the unscrambler gives the scrambled bytes, which works
    // because a second pass restores the text. The viewer makes that second pass when it shows the
    // item.
    UnscrambleText(std::span(reinterpret_cast<std::uint8_t*>(scrambled.data()), scrambled.size()));
    ViewList(
        {{FileSetType::Fax, WriteSampleFax(ScratchPath("two.fxs"), 2)},
         {FileSetType::Text5, WriteTextFile(ScratchPath("invoice.txt"), "Invoice 4711\r\nPlease pay by Friday.\r\n")},
         {FileSetType::Text13, WriteTextFile(ScratchPath("scrambled.txt"), scrambled)},
         {FileSetType::Fax, WriteSampleFax(ScratchPath("one.fxs"), 1)}});
    COcrFrame& frame = Frame();
    COcrEditView* text = frame.GetTextView();
    CView* page = frame.GetImagePane();
    ASSERT_TRUE(text && page);
    EXPECT_TRUE(dynamic_cast<COcrView*>(page));
    EXPECT_EQ(frame.GetActiveView(), page);
    ASSERT_TRUE(Shown(Str::CommandToolbar) && Shown(Str::UtilityToolbar) && ScrollBarsShown());

    // The first fax has two pages, so one step reaches its second page and the next one the
    // invoice.
    Next();
    Next();
    ASSERT_EQ(frame.GetMode(), FrameMode::TextOnly);
    ASSERT_NE(text->GetEditControl(), nullptr);
    // Each CR LF pair arrives as a single line feed, and the break at the end of the file is
    // dropped, so the control counts two lines and not three.
    EXPECT_EQ(text->GetEditControl()->GetText(), "Invoice 4711\nPlease pay by Friday.");
    EXPECT_EQ(text->GetEditControl()->GetLineCount(), 2);
    EXPECT_EQ(frame.GetActiveView(), text);
    EXPECT_EQ(frame.GetSplitter()->sizes().front(), 0);
    EXPECT_EQ(page->height(), 0);
    EXPECT_GT(text->height(), 0);
    EXPECT_FALSE(Shown(Str::CommandToolbar));
    EXPECT_FALSE(Shown(Str::UtilityToolbar));
    EXPECT_TRUE(Frame().GetDLLScrollBar()->isHidden());
    EXPECT_TRUE(Frame().GetButtonScrollBar()->isHidden());
    EXPECT_FALSE(Enabled(Cmd::ViewAnnotation));
    EXPECT_FALSE(Enabled(Cmd::SetupToolbars));
    EXPECT_FALSE(Enabled(Cmd::SetupPreferences));
    // The document's page commands still reach it through the text view.
    EXPECT_TRUE(Enabled(Cmd::PageNext));

    // A second text page in a row must not lose track of which bars to bring back on the fax that
    // follows.
    Next();
    EXPECT_EQ(text->GetEditControl()->GetText(), "Call back.\nAsk for Ann.");
    EXPECT_EQ(frame.GetActiveView(), text);

    Next();
    EXPECT_EQ(frame.GetMode(), FrameMode::Page);
    EXPECT_EQ(frame.GetActiveView(), page);
    EXPECT_TRUE(Shown(Str::CommandToolbar));
    EXPECT_TRUE(Shown(Str::UtilityToolbar));
    EXPECT_TRUE(ScrollBarsShown());
    EXPECT_GT(page->height(), 0);
    EXPECT_EQ(text->height(), 0);
    EXPECT_TRUE(Enabled(Cmd::ViewAnnotation));
    EXPECT_TRUE(Enabled(Cmd::SetupToolbars));
}

TEST_F(TextPages, ABarTheUserTurnedOffStaysOffAfterTheTextPage)
{
    ViewList({{FileSetType::Text5, WriteTextFile(ScratchPath("note.txt"), "Note\r\n")},
              {FileSetType::Fax, WriteSampleFax(ScratchPath("one.fxs"), 1)}});
    COcrFrame& frame = Frame();
    EXPECT_EQ(frame.GetActiveView(), frame.GetTextView());
    CStyleBar* utility = frame.GetToolBarArray()->FindBar(Str::UtilityToolbar.number);
    ASSERT_NE(utility, nullptr);
    // Stands for the user's choice, made while the text page hides the bars anyway. The return to
    // the fax has to go by this flag and not show all bars again.
    utility->m_bVisible = false;

    Next();
    EXPECT_EQ(frame.GetActiveView(), frame.GetImagePane());
    EXPECT_TRUE(Shown(Str::CommandToolbar));
    EXPECT_FALSE(Shown(Str::UtilityToolbar));
    // Put back before the fixture closes the viewer, so that the choice cannot carry over into
    // another test.
    utility->m_bVisible = true;
}

TEST_F(TextPages, ATextPageChosenInAllPagesShowsInTheTextPane)
{
    ViewList({{FileSetType::Fax, WriteSampleFax(ScratchPath("one.fxs"), 1)},
              {FileSetType::Text5, WriteTextFile(ScratchPath("note.txt"), "Note\r\n")}});
    COcrFrame& frame = Frame();
    ASSERT_TRUE(frame.SendCommand(Cmd::ViewAllPages));
    ProcessEvents();
    CView* multi = frame.GetActiveView();
    ASSERT_TRUE(multi && multi != frame.GetImagePane());
    // Tab moves from the fax page to the note, the second page, and Return opens it.
    PressKey(*multi, Qt::Key_Tab);
    PressKey(*multi, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(frame.GetMode(), FrameMode::TextOnly);
    EXPECT_EQ(frame.GetActiveView(), frame.GetTextView());
    EXPECT_EQ(frame.GetTextView()->GetEditControl()->GetText(), "Note");
    EXPECT_FALSE(ScrollBarsShown());
    EXPECT_FALSE(Shown(Str::CommandToolbar));
}

TEST_F(TextPages, TheFramesStatusTextShowsWithAndWithoutAProgressControl)
{
    ViewList({{FileSetType::Fax, WriteSampleFax(ScratchPath("one.fxs"), 1)}});
    COcrFrame& frame = Frame();
    frame.SetStatusText(QStringLiteral("Alone"));
    EXPECT_EQ(frame.GetStatusBar()->currentMessage(), "Alone");
    // The status bar ignores WM_SETFIRSTPANETEXT outside a progress run, so the frame's own text
    // is checked both without a run and during one.
    SendMessage(&frame, WM_SHOWPROGRESSBAR, 100);
    frame.SetStatusText(QStringLiteral("Under progress"));
    EXPECT_EQ(frame.GetStatusBar()->currentMessage(), "Under progress");
    SendMessage(&frame, WM_DESTROYPROGRESSBAR);
}

TEST_F(TextPages, AFirstTextWrapsAtTheWidthOfTheShownFrame)
{
    ViewList({{FileSetType::Text5, WriteTextFile(ScratchPath("note.txt"), "Note\r\n")}});
    COcrFrame& frame = Frame();
    ASSERT_TRUE(frame.isVisible());
    // The width is the room inside the laid-out view, not the one it had before the frame first showed, and it
    // stays: a short text needs no horizontal scrolling.
    CRtfEdit& control = *frame.GetTextView()->GetEditControl();
    const int width = control.GetTargetWidth();
    EXPECT_GT(width, frame.GetTextView()->width() - 20);
    EXPECT_EQ(control.horizontalScrollBar()->maximum(), 0);
    // The view gains room here, so a wrap width taken anew on each resize would no longer equal
    // the one read above.
    frame.resize(frame.width() + 100, frame.height());
    ProcessEvents();
    EXPECT_EQ(control.GetTargetWidth(), width);
}

} // namespace
} // namespace kvx::test
