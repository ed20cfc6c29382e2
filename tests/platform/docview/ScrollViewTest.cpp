/*
 * Puts a view in a frame through moves, resizes and changes of picture size, then compares its
 * pixels with a full repaint, or its position and bars with computed values. Positions are clamped
 * so that the client stays inside the picture, and the client itself shrinks when the view shows a
 * bar, so sizes, bars and position depend on each other.
 */
#include "tests/platform/docview/Sample.h"
#include "tests/support/PrintGeometry.h"
#include "tests/support/Repaint.h"

#include <algorithm>

namespace kvx::test {
namespace {

class ScrollView : public SampleFrameTest {
protected:
    // The search goes below the view only, so a bar that belongs to the frame is not counted.
    [[nodiscard]] auto VisibleOwnBars() const
    {
        return std::ranges::count_if(view->findChildren<QScrollBar*>(), &QWidget::isVisible);
    }

    [[nodiscard]] CSize Client() const { return view->GetClientRect().Size(); }
};

TEST_F(ScrollView, EqualsAFullRepaintAfterAnyScrolling)
{
    view->SetScrollSizes({2000, 3000});
    // Covers a move along one axis, moves along both, a step back on one axis while the other goes
    // on ({900, 2000} to {899, 2011}), and targets past either end.
    for (const CPoint to : {CPoint{0, 7}, {31, 7}, {5, 1}, {900, 2000}, {899, 2011}, {9999, 9999}, {-5, -5}}) {
        // Paints what is pending, so each scroll in this loop starts from a fully painted view.
        view->UpdateWindow();
        view->ScrollToPosition(to);
        EXPECT_TRUE(EqualsFullRepaint(*view)) << to.x << ',' << to.y;
    }

    // What the first scroll uncovers is still invalid when the second one moves it.
    view->ScrollToPosition({0, 30});
    view->ScrollToPosition({10, 50});
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(ScrollView, StaysWithinThePictureWhenEitherChangesSize)
{
    view->SetScrollSizes({2000, 3000});
    view->ScrollToPosition({9999, 9999});
    // The sum is the picture's far corner only if the position was clamped by the client size,
    // whatever that is.
    EXPECT_EQ(view->GetScrollPosition() + Client(), (CPoint{2000, 3000}));
    EXPECT_FALSE(view->OnScroll(Qt::Vertical, ScrollCode::PageDown));

    frame->resize(400, 300);
    ProcessEvents();
    EXPECT_EQ(view->GetScrollPosition() + Client(), (CPoint{2000, 3000}));

    // A picture smaller than the client leaves nothing to scroll, so the old position has to fall
    // back to the origin.
    view->SetScrollSizes({10, 10});
    EXPECT_EQ(view->GetScrollPosition(), CPoint{});
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(ScrollView, ShowsItsOwnBarsOnlyWhileNeeded)
{
    const CSize whole = Client();
    view->SetScrollSizes(whole);
    EXPECT_EQ(VisibleOwnBars(), 0);
    // A width of 10 leaves room beside the vertical bar, so one pixel too many in height brings up
    // that bar alone.
    view->SetScrollSizes({10, whole.cy + 1});
    EXPECT_EQ(VisibleOwnBars(), 1);
    view->SetScrollSizes({whole.cx, whole.cy + 1});
    EXPECT_EQ(VisibleOwnBars(), 2) << "the vertical bar takes room";
    view->SetScrollSizes(whole);
    EXPECT_EQ(VisibleOwnBars(), 0);
    EXPECT_EQ(Client(), whole);
}

TEST_F(ScrollView, APictureFittedToTheWidthSettlesWhenItNeedsABarJustWithoutOne)
{
    const CSize whole = Client();
    // Without a bar the picture is one pixel too tall; with one it fits again. For a client 300
    // high and a bar 15 wide the heights are 301 and 286, so showing and hiding the bar by need
    // alone would never end.
    view->onSize = [&](CSize client) { view->SetScrollSizes({client.cx, whole.cy + 1 - (whole.cx - client.cx)}); };
    view->onSize(whole);
    ProcessEvents();
    EXPECT_EQ(view->GetTotalSize().cx, Client().cx);
    EXPECT_EQ(VisibleOwnBars(), 1);
    // The handler refers to locals of this test, so it is taken off before they go.
    view->onSize = nullptr;
}

TEST_F(ScrollView, DrivesAndFollowsABarOfItsFrame)
{
    view->verticalBar = new QScrollBar(frame);
    view->SetScrollSizes({10, 3000});
    EXPECT_EQ(VisibleOwnBars(), 0);
    EXPECT_EQ(view->verticalBar->maximum(), 3000 - Client().cy);

    view->verticalBar->setValue(500);
    EXPECT_EQ(view->GetScrollPosition().y, 500);
    TurnWheel(*view, 1);
    EXPECT_GT(view->GetScrollPosition().y, 500);
    EXPECT_EQ(view->verticalBar->value(), view->GetScrollPosition().y);
}

TEST_F(ScrollView, ChildWidgetsMoveWithThePictureWithoutDrifting)
{
    view->SetScrollSizes({2000, 3000});
    QWidget child(view);
    child.move(50, 100);
    const QPoint barPosition = view->findChild<QScrollBar*>()->pos();
    // Forty logical pixels in steps of one device pixel. At a ratio of 1.5 that is 60 steps of two
    // thirds each, and rounding every step by itself would add up to an error; the child must end
    // at exactly 100 - 40.
    for (int y = 1; y <= view->ToDevice(40); ++y)
        view->ScrollToPosition({0, y});
    EXPECT_EQ(child.pos(), QPoint(50, 60));
    EXPECT_EQ(view->findChild<QScrollBar*>()->pos(), barPosition);
}

} // namespace
} // namespace kvx::test
