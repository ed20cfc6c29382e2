/*
 * Builds a frame divided into two rows of views and checks how presses, the Tab key, an extra view
 * and new row heights change what is active, shown and enabled. The document template creates the
 * frame, the frame's client hook fills both rows and publishes the splitter, and the fixture then
 * fetches the panes from it and activates the top one.
 */
#include "platform/docview/SplitterWnd.h"
#include "tests/platform/docview/Sample.h"

#include <QTest>

namespace kvx::test {
namespace {

/// A frame whose client is a splitter of two rows, each a view of the frame.
class SplitFrame : public CFrameWnd {
public:
    // Null until OnCreateClient has run, so it is read only after the frame has been created.
    CSplitterWnd* splitter = nullptr;

protected:
    bool OnCreateClient(std::unique_ptr<CView> view, CDocument& document) override
    {
        splitter = new CSplitterWnd(2);
        // The view handed in goes to the first row and is given away here; the second row gets a
        // view made on the spot, over the same document.
        AddPaneView(*splitter, 0, std::move(view), document);
        AddPaneView(*splitter, 1, std::make_unique<SampleView>(), document);
        AddSplitter(*splitter);
        // An ideal height of 120 and a minimum of 0. The second row is given no height and takes
        // what is left.
        splitter->SetRowInfo(0, 120, 0);
        return true;
    }
};

class SplitterWnd : public testing::Test {
protected:
    SplitterWnd()
    {
        frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
        frame->resize(500, 400);
        frame->InitialUpdateFrame(true);
        // The cast holds because the template names SplitFrame as its frame class.
        splitter = static_cast<SplitFrame&>(*frame).splitter;
        top = splitter->GetPane(0);
        bottom = splitter->GetPane(1);
        Activate(*top);
    }

    // Declared first, so it is built before the template and destroyed after it.
    CWinApp app;
    CDocTemplate docTemplate{"Split", DocClasses::Of<SampleDoc, SplitFrame, SampleView>()};
    // These pointers own nothing and turn null when their widget is destroyed.
    QPointer<CFrameWnd> frame;
    CSplitterWnd* splitter = nullptr;
    QPointer<CView> top;
    QPointer<CView> bottom;
};

TEST_F(SplitterWnd, BothPanesAreViewsOfTheFrameAndThePressedOneIsActive)
{
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(frame->GetActiveView(), top);
    EXPECT_EQ(top->GetParentFrame(), frame);
    EXPECT_EQ(frame->GetActiveDocument()->GetViews().size(), 2U);
    EXPECT_EQ(top->height(), 120);
    // The two rows and the handle between them must use up the splitter's height, with no gap or
    // overlap.
    EXPECT_EQ(top->height() + splitter->handleWidth() + bottom->height(), splitter->height());

    // A press as the window system delivers it, which gives the focus first.
    QTest::mouseClick(bottom, Qt::LeftButton, {}, QPoint(10, 10));
    ProcessEvents();
    EXPECT_EQ(frame->GetActiveView(), bottom);
    EXPECT_TRUE(bottom->hasFocus());
    QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(10, 10));
    ProcessEvents();
    EXPECT_EQ(frame->GetActiveView(), top);
    // Tab leads from one pane into the other, which becomes active as the press made it.
    QTest::keyClick(top, Qt::Key_Tab);
    ProcessEvents();
    EXPECT_TRUE(bottom->hasFocus());
    EXPECT_EQ(frame->GetActiveView(), bottom);
    QTest::keyClick(bottom, Qt::Key_Tab);
    ProcessEvents();
    EXPECT_EQ(frame->GetActiveView(), top);
}

TEST_F(SplitterWnd, AnotherViewTakesTheWholeClientAndAPaneBringsTheSplitterBack)
{
    // This view shares the document but sits in no pane, so activating it has to replace the
    // splitter instead of moving between rows.
    CView& whole = frame->AddView(std::make_unique<SampleView>(), *frame->GetActiveDocument());
    frame->SetActiveView(&whole);
    ProcessEvents();
    EXPECT_TRUE(whole.isVisible());
    EXPECT_FALSE(splitter->isVisible());
    // The hidden splitter keeps its last size, which makes it the measure of the client area.
    EXPECT_EQ(whole.size(), splitter->size());

    frame->SetActiveView(bottom);
    ProcessEvents();
    EXPECT_TRUE(splitter->isVisible() && bottom->isVisible());
    EXPECT_FALSE(whole.isVisible());
}

TEST_F(SplitterWnd, RowsKeepTheirIdealHeightsAndARowOfNoHeightTakesNoFocus)
{
    frame->resize(500, 600);
    ProcessEvents();
    // The frame's extra 200 pixels go to the bottom row.
    EXPECT_EQ(top->height(), 120);

    splitter->SetRowInfo(0, 0, 0);
    splitter->RecalcLayout();
    ProcessEvents();
    EXPECT_EQ(top->height(), 0);
    EXPECT_FALSE(top->isEnabled());
    // The handle still takes its room beside a row of height 0.
    EXPECT_EQ(bottom->height(), splitter->height() - splitter->handleWidth());

    // A row below its minimum is not shown at all.
    splitter->SetRowInfo(0, 30, 40);
    splitter->RecalcLayout();
    EXPECT_EQ(top->height(), 0);
    // An ideal of 50 is above the minimum of 40, so the row returns at that height and is enabled
    // again, where 30 had collapsed it to 0.
    splitter->SetRowInfo(0, 50, 40);
    splitter->RecalcLayout();
    EXPECT_EQ(top->height(), 50);
    EXPECT_TRUE(top->isEnabled());
}

} // namespace
} // namespace kvx::test
