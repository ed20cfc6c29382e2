/*
 * Checks which calls a fax document makes on its frame, and in what order, while pages of
 * different kinds are shown. PaneFrame writes the calls it receives into a log, and FaxPanesTest
 * registers a viewer template with that frame, so the inherited Open and Draw work on it
 * unchanged. Opening a document logs calls too, so most tests clear the log after Open and before
 * the step they examine. The last test does the same for the miniature, with a document and frame
 * of its own.
 */
#include "doc/PageFrame.h"
#include "doc/fax/Miniature.h"
#include "support/TextUtilities.h"
#include "tests/doc/Group3DocTest.h"

#include <QApplication>

#include <kvxview/DcxConversion.h>

namespace kvx::test {
namespace {

using testing::ElementsAre;

/// A frame with a text pane, which notes what the document asks of it.
class PaneFrame : public CFrameWnd, public ITextPaneFrame, public IPageFrame, public IFaxFrame, public ITextPane {
public:
    PaneFrame()
    {
        // The selection text arrives as a window message and not through one of the interfaces, so
        // it needs a handler to get into the log.
        MapMessage(WM_SHOWSELECTIONTOSTATBAR, [this](const QString& text) { log.append("status " + text); });
    }

    // The frame serves as its own text pane, which is why GetTextView is compared with the address
    // of the frame below.
    ITextPane* GetTextPane() override { return this; }
    void ShowTextPane() override { log.append("text pane"); }
    void ShowImagePane() override { log.append("image pane"); }
    bool EnsureEditControl() override { return true; }
    void SetText(const QString& shown) override { text = shown; }

    void UpdateCurPageNumber(int index) override { log.append("tab " + QString::number(index)); }
    std::optional<int> RunGoToPageDialog(int current, const QString& information) override
    {
        log.append(QString("go to from %1, %2").arg(current).arg(information));
        return goTo;
    }
    void ShowCoverPreferences() override {}
    void OnFrameAnnotHide() override { log.append("hide objects"); }
    void PreviewHideAnnot() override { log.append("hide converted objects"); }

    QStringList log;
    QString text;
    // The answer of the page dialog, counted from 1. Empty stands for Cancel.
    std::optional<int> goTo;
};

class FaxPanesTest : public FaxDocTest {
protected:
    FaxPanesTest()
    {
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, PaneFrame, PlainView>());
        // The base class has already registered a template with a plain frame. Pointing viewer at
        // this one makes Open use it, and the pointer has to be taken before the template is moved
        // away.
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
    }

    // Valid only while a document is open, as the template has no frame before that.
    PaneFrame& Frame() const { return dynamic_cast<PaneFrame&>(*viewer->GetFrameWnd()); }
};

TEST_F(FaxPanesTest, EachPageShowsItsOwnPane)
{
    QByteArray scrambled("Call back.\r\n");
    // The same function serves to scramble: applied to plain text it gives the stored form, and
    // the document's own pass over the file turns that back.
    UnscrambleText(std::span(reinterpret_cast<std::uint8_t*>(scrambled.data()), scrambled.size()));
    const QString text = WriteTextFile("notes.txt", scrambled);
    CGroup3Doc& document = Open(FileSet{{FileSetType::Fax, WriteSampleFax("fax.fxs", 1)}, {FileSetType::Text13, text}});

    // The list ends with the text, but the first page is the fax.
    EXPECT_EQ(document.GetTextView(), nullptr);
    EXPECT_FALSE(document.IsEmpty());
    Frame().log.clear();

    document.ChangeToPage(1);
    // The line break at the end of the file does not reach the pane.
    EXPECT_EQ(Frame().text, "Call back.");
    EXPECT_EQ(document.GetTextView(), &Frame());
    // IsEmpty speaks of the page on display, so it is true on the text page although the document
    // also holds a fax.
    EXPECT_TRUE(document.IsEmpty());
    document.ChangeToPage(0);
    EXPECT_FALSE(document.IsEmpty());
    EXPECT_EQ(document.GetTextView(), nullptr);
    // The pane is switched before the tab moves, in both directions.
    EXPECT_THAT(Frame().log, ElementsAre("text pane", "tab 1", "image pane", "tab 0"));
}

TEST_F(FaxPanesTest, GoToPageAsksTheFrameAndStaysOnCancel)
{
    CGroup3Doc& document = Open(WriteSampleFax("five.fxs", 5));
    Frame().log.clear();
    // The dialog counts from 1, so 4 leads to index 3. On the second call it is offered 4 as the
    // current page, and after the cancel no tab entry follows.
    Frame().goTo = 4;
    EXPECT_TRUE(document.SendCommand(Cmd::PageGoTo));
    EXPECT_EQ(document.GetCurrentPageNumber(), 3);
    Frame().goTo.reset();
    EXPECT_TRUE(document.SendCommand(Cmd::PageGoTo));
    EXPECT_EQ(document.GetCurrentPageNumber(), 3);
    EXPECT_THAT(Frame().log, ElementsAre("go to from 1, Total pages: 5", "tab 3", "go to from 4, Total pages: 5"));
}

TEST_F(FaxPanesTest, ACancelledPageChangePutsTheTabBack)
{
    CGroup3Doc& document = Open(WriteSampleFax("three.fxs", 3));
    Draw(document);
    Frame().log.clear();
    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::Cancel);
    EXPECT_TRUE(document.SendCommand(Cmd::PageNext));
    // The frame may already show the tab the user picked, so the document names the old page
    // again. No "tab 1" may appear.
    EXPECT_THAT(Frame().log, ElementsAre("tab 0"));
}

TEST_F(FaxPanesTest, AConvertedPageHasItsObjectsHiddenAndCannotBeTurned)
{
    const QString stored = WriteSampleFax("stored.fxs", 1);
    CGroup3Doc& document = Open(FileSet{{FileSetType::Fax, WriteSampleFax("fax.fxs", 1)}, {FileSetType{3}, stored}});
    Frame().log.clear();
    document.ChangeToPage(1);
    // For this page the document calls PreviewHideAnnot and not OnFrameAnnotHide, after the tab
    // has moved.
    EXPECT_THAT(Frame().log, ElementsAre("tab 1", "hide converted objects"));
    EXPECT_FALSE(document.QueryCommand(Cmd::RotateRight).IsEnabled());
}

TEST_F(FaxPanesTest, ADcxFileHidesTheObjectsAndTakesItsTurnedPagesBack)
{
    const QString dcx = ScratchPath("three.dcx");
    for (int index = 0; index < 3; ++index) {
        const QString page = WriteFax(QString("page%1.fxs").arg(index), {{.pixels = PagePixels::Sample(index)}});
        // The samples are added to one DCX file as pages 1 to 3, each from a fax file of a single
        // page.
        ASSERT_TRUE(KVXVIEWConvertFXStoDCX(qPrintable(page), qPrintable(dcx), index + 1, 0, nullptr, 0));
    }
    CGroup3Doc& document = Open(dcx);
    ASSERT_EQ(document.GetTotalPages(), 3);
    // The call comes while the file is being opened, so the log is not cleared first and may hold
    // other entries.
    EXPECT_THAT(Frame().log, testing::Contains("hide objects"));

    EXPECT_TRUE(document.SendCommand(Cmd::RotateAll180));
    // Opened again, the pages are read from the file.
    CGroup3Doc& reopened = Open(dcx);
    for (int index = 0; index < 3; ++index) {
        reopened.ChangeToPage(index);
        EXPECT_EQ(PagePixels::Of(reopened.GetCurrentPage()->GetImageList()), PagePixels::Sample(index).Turned(2))
            << index;
    }
}

TEST_F(FaxPanesTest, TheSelectionGoesToTheStatusBar)
{
    CGroup3Doc& document = Open(WriteSampleFax("one.fxs", 1));
    Frame().log.clear();
    document.ShowSelectionToStatBar(5, 2);
    // The arguments appear in reverse: the first, 5, stands behind the slash.
    EXPECT_THAT(Frame().log, ElementsAre("status 2 / 5"));
}

/// The miniature's document and frame, which note what the fax document tells them.
class MiniDoc : public CDocument, public IMiniDoc {
public:
    void SetMainDoc(CGroup3Doc* document) override { mainDoc = document; }
    CGroup3Doc* mainDoc = nullptr;
};

class MiniFrame : public CFrameWnd, public IMiniFrame {
public:
    void PlaceWindow(CPoint position, CSize pageSize) override
    {
        log.append(
            QString("placed at %1, %2 for %3 by %4").arg(position.x).arg(position.y).arg(pageSize.cx).arg(pageSize.cy));
    }
    void RedrawMiniView() override { log.append("redraw"); }
    void UpdateVisibleRect() override { log.append("visible part"); }
    QStringList log;
};

TEST_F(FaxPanesTest, TheMiniatureFollowsThePages)
{
    AddDocTemplate(
        std::make_unique<CMutantDocTemplate>(Str::MiniatureTemplate, DocClasses::Of<MiniDoc, MiniFrame, PlainView>()));
    CGroup3Doc& document = Open(WriteSampleFax("two.fxs", 2));
    EXPECT_FALSE(document.MiniViewVisible());
    document.AddMiniView(100, 120);
    ASSERT_TRUE(document.MiniViewVisible());

    MiniFrame* frame = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The test has no pointer to the miniature's template, so it searches the top-level
        // windows. A frame that has been destroyed may still be listed there and is passed over.
        if (auto* found = dynamic_cast<MiniFrame*>(widget); found && !found->IsDestroyed())
            frame = found;
    }
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(dynamic_cast<MiniDoc&>(*frame->GetActiveDocument()).mainDoc, &document);
    EXPECT_TRUE(frame->isVisible());
    document.ChangeToPage(1);
    document.UpdateMiniFrame();
    document.HideMiniature();
    EXPECT_FALSE(frame->isVisible());
    // The three entries come from AddMiniView, which passes on the position and the page size,
    // then from ChangeToPage and then from UpdateMiniFrame. Hiding the window adds none and leaves
    // the frame alive to be read.
    EXPECT_THAT(frame->log, ElementsAre("placed at 100, 120 for 1728 by 2175", "redraw", "visible part"));
}

} // namespace
} // namespace kvx::test
