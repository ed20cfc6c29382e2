/*
 * Drags the bar between the two panes of the splitter and checks whether the upper pane changes
 * its size. In page mode the bar is 1 pixel wide and must stay put; in text mode it is 7 and must
 * follow.
 */
#include "ocr/frame/MySplitterWnd.h"
#include "tests/ocr/TextViewFixture.h"

#include <QSplitterHandle>

namespace kvx::test {
namespace {

class SplitFrame : public TextViewTest {};

TEST_F(SplitFrame, TheBarDragsOnlyWhenItIsWiderThanALine)
{
    Open("x\r\n");
    frame->show();
    CMySplitterWnd& splitter = *frame->GetSplitter();
    const struct {
        FrameMode mode;
        int gap;
        bool drags;
    } cases[] = {{FrameMode::Page, 1, false}, {FrameMode::Text, 7, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.gap);
        frame->SetMode(test.mode);
        // Puts the bar at mid-height, so that it has room to move and staying put means something.
        if (test.mode == FrameMode::Page)
            splitter.SetRowInfo(0, splitter.height() / 2, 0);
        splitter.RecalcLayout();
        ProcessEvents();
        ASSERT_EQ(splitter.handleWidth(), test.gap);
        QSplitterHandle& bar = *splitter.handle(1);
        const int before = splitter.sizes().front();
        const CPoint middle{bar.width() / 2, bar.height() / 2};
        Drag(bar, {middle, middle + CSize{0, 20}, middle + CSize{0, 40}});
        ProcessEvents();
        EXPECT_EQ(splitter.sizes().front() != before, test.drags) << before << " " << splitter.sizes().front();
    }
}

} // namespace
} // namespace kvx::test
