/*
 * Drives the select tool with simulated mouse input and checks what ends up selected, where the
 * objects lie, what the status bar says and how far the view has scrolled. At turns page
 * coordinates into window points, so the same numbers serve at either zoom, while bare points are
 * window positions. A drag changes the view piece by piece, and EqualsFullRepaint then compares
 * the result with a complete redraw, so stale pixels fail a test even when the rectangles are
 * right.
 */
#include "annot/shapes/Box.h"
#include "annot/shapes/Group.h"
#include "annot/shapes/Polygon.h"
#include "annot/text/FillBox.h"
#include "tests/view/ToolFixture.h"

namespace kvx::test {
namespace {

using SelectToolTest = ToolTest;

TEST_F(SelectToolTest, ClicksSelectAddAndTakeAway)
{
    OpenPage();
    CBox& first = AddObject<CBox>({100, 100, 200, 200});
    CBox& second = AddObject<CBox>({300, 100, 400, 200});

    Click(*view, At({150, 150}));
    ASSERT_EQ(Selection().GetCount(), 1);
    EXPECT_EQ(Selection().GetHead(), &first);
    EXPECT_TRUE(StatusShows("Object size"));

    Click(*view, At({350, 150}), Qt::ShiftModifier);
    EXPECT_EQ(Selection().GetCount(), 2);
    // Control on an object that is already selected removes it, leaving only the second box.
    Click(*view, At({150, 150}), Qt::ControlModifier);
    ASSERT_EQ(Selection().GetCount(), 1);
    EXPECT_EQ(Selection().GetHead(), &second);
    EXPECT_FALSE(view->HasCapture()) << "taking an object away starts no drag";
    EXPECT_EQ(first.GetRect(), (CRect{100, 100, 200, 200}));

    Click(*view, At({350, 150}));
    Click(*view, At({600, 400}));
    EXPECT_TRUE(Selection().IsEmpty());
    EXPECT_TRUE(StatusShows("No selection"));
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(SelectToolTest, ABandSelectsWhatItMeets)
{
    OpenPage();
    AddObject<CBox>({100, 100, 200, 200});
    AddObject<CBox>({300, 100, 400, 200});
    AddObject<CBox>({100, 400, 200, 500});

    // The band ends as 50,50 to 350,250. It holds the first box, cuts through the second, which
    // spans 300 to 400, and stays above the third, which starts at 400. Passing through 200,300
    // first makes the band grow in height and then shrink, so its old outline has to be erased.
    Drag(*view, {At({50, 50}), At({200, 300}), At({350, 250})});
    EXPECT_EQ(Selection().GetCount(), 2);
    EXPECT_TRUE(StatusShows("Group size"));
    EXPECT_TRUE(EqualsFullRepaint(*view));

    Drag(*view, {At({500, 300}), At({700, 350})});
    EXPECT_TRUE(Selection().IsEmpty());
    EXPECT_TRUE(StatusShows("No selection"));
    EXPECT_EQ(g_CurrentDrawShape, DrawShape::Select);
}

// The parameter goes to OpenPage: false gives the full zoom, true the reduced one.
class MoveTest : public SelectToolTest, public testing::WithParamInterface<bool> {};

TEST_P(MoveTest, ADraggedGroupAndPolygonReturnWholeOnUndo)
{
    OpenPage(GetParam());
    auto& polygon = Layer().Emplace<CPolygon>(CRect{}, document.data());
    for (const CPoint corner : {CPoint{300, 420}, CPoint{380, 440}, CPoint{340, 500}})
        polygon.AddPoint(corner);
    polygon.RecalcBounds();
    // The members are read through this list again after the move, which works only because the
    // group shares these objects with it.
    CAnnotList members;
    members.Emplace<CBox>(CRect{420, 420, 460, 460}, document.data());
    members.Emplace<CBox>(CRect{480, 430, 520, 480}, document.data());
    auto& group = Layer().Emplace<CGroup>(CRect{}, document.data());
    group.SetMembers(members);
    group.RecalcRect();
    // The objects went straight into the layer, so the views have to be told to redraw.
    document->UpdateAllViews(nullptr);
    ProcessEvents();
    const std::vector<CPoint> corners = polygon.GetPoints();
    const CRect groupRect = group.GetRect();

    Click(*view, At({340, 450}));
    Click(*view, At({440, 440}), Qt::ShiftModifier);
    ASSERT_EQ(Selection().GetCount(), 2);

    MouseDown(*view, At({440, 440}));
    MouseMove(*view, At({460, 470}));
    MouseMove(*view, At({480, 500}));
    const QImage atEnd = Snapshot(*view);
    // Moving away and back to the same point must give the same picture as before; any outline
    // left behind on the way makes the two snapshots differ.
    MouseMove(*view, At({430, 430}));
    MouseMove(*view, At({480, 500}));
    EXPECT_EQ(Snapshot(*view), atEnd) << "the outlines left a trail";
    MouseUp(*view, At({480, 500}));

    // The pointer went from 440,440 to 480,500, so everything selected moves by 40,60, including
    // the boxes inside the group.
    EXPECT_EQ(group.GetRect(), (groupRect + CSize{40, 60}));
    EXPECT_EQ(polygon.GetPoint(0), (corners[0] + CSize{40, 60}));
    EXPECT_EQ(members.GetAt(1).GetRect(), (CRect{520, 490, 560, 540}));
    EXPECT_TRUE(Page().IsAnnotModified());
    EXPECT_TRUE(EqualsFullRepaint(*view));

    // A single Undo has to bring back both objects, the group with its members and the polygon
    // with its corners.
    Layer().Undo(*view);
    EXPECT_EQ(group.GetRect(), groupRect);
    EXPECT_EQ(members.GetAt(1).GetRect(), (CRect{480, 430, 520, 480}));
    EXPECT_EQ(polygon.GetPoints(), corners);
    ProcessEvents();
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

INSTANTIATE_TEST_SUITE_P(Zooms, MoveTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Reduced" : "Full"; });

TEST_F(SelectToolTest, AMoveThatWouldLeaveThePageIsRefused)
{
    OpenPage();
    CBox& box = AddObject<CBox>({20, 20, 120, 120});
    // The box starts at 20, so the step to 40 would already put its left edge at 0, and the last
    // one at -38. The width is checked as well, since stopping at the edge must not squeeze the
    // box.
    Drag(*view, {At({60, 60}), At({40, 60}), At({5, 60}), At({2, 60})});
    EXPECT_GE(box.GetRect().left, 1);
    EXPECT_EQ(box.GetRect().top, 20);
    EXPECT_EQ(box.GetRect().Width(), 100);
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(SelectToolTest, AHandleOfTheOneSelectedObjectResizesIt)
{
    OpenPage();
    CBox& box = AddObject<CBox>({100, 100, 200, 200});
    Click(*view, At({150, 150}));
    // The bottom right corner, handle 5, and with Shift the box stays square.
    Drag(*view, {At({200, 200}), At({260, 230}), At({300, 240})}, Qt::ShiftModifier);
    // The pointer ends 200 to the right of the fixed corner and 140 below it. The square takes the
    // larger distance, so the bottom lands on 300 instead of 240.
    EXPECT_EQ(box.GetRect(), (CRect{100, 100, 300, 300}));
    EXPECT_EQ(box.GetEditState(), EditState::Moved);
    EXPECT_TRUE(EqualsFullRepaint(*view));

    Layer().Undo(*view);
    EXPECT_EQ(box.GetRect(), (CRect{100, 100, 200, 200}));
}

TEST_F(SelectToolTest, ALockedFieldIsTypedIntoWithoutADrag)
{
    OpenPage();
    auto& field = AddObject<CFillBox>({100, 100, 300, 160});
    field.SetEditState(EditState::Locked);
    Click(*view, At({150, 130}));
    EXPECT_TRUE(field.IsEditing());
    EXPECT_FALSE(view->HasCapture());
    EXPECT_EQ(field.GetRect(), (CRect{100, 100, 300, 160}));
}

TEST_F(SelectToolTest, WithTheAnnotationsHiddenADragScrollsThePageWithinItsRange)
{
    OpenPage();
    Command(Cmd::ViewAnnotation);
    ASSERT_FALSE(view->IsAnnot());
    view->ScrollToPosition({0, 100});
    ProcessEvents();
    // The pointer moves by -20,-50 and the page goes with it, so the scroll position grows by
    // 20,50 from 0,100.
    Drag(*view, {{400, 300}, {380, 250}});
    EXPECT_EQ(view->GetScrollPosition(), (CPoint{20, 150}));
    // The page follows the pointer, but not past its top left corner.
    Drag(*view, {{400, 300}, {500, 500}});
    // Moving by 100,200 from 20,150 would give -80,-50, and both are held at 0.
    EXPECT_EQ(view->GetScrollPosition(), (CPoint{0, 0}));
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

} // namespace
} // namespace kvx::test

namespace kvx::test {
namespace {

TEST_F(ToolTest, DraggingPastTheWindowScrollsAndLeavesNoTrail)
{
    OpenPage();
    CBox& box = AddObject<CBox>({300, 400, 400, 500});
    const CPoint start = At({350, 450});
    MouseDown(*view, start);
    MouseMove(*view, {start.x, 560});
    // Below the client area: the view scrolls, and the drag goes on from where the pointer holds the box.
    MouseMove(*view, {start.x + 200, 620});
    EXPECT_GT(view->GetScrollPosition().y, 0);
    MouseMove(*view, {start.x - 200, 560});
    MouseUp(*view, {start.x - 200, 560});
    EXPECT_EQ(box.GetRect().Size(), (CSize{100, 100}));
    EXPECT_GT(box.GetRect().top, 400);
    // Sideways the pointer ends 200 left of its start, so 300 becomes exactly 100. Downwards the
    // scrolling adds to the distance, so the top is only checked to have grown.
    EXPECT_EQ(box.GetRect().left, 100);
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

} // namespace
} // namespace kvx::test
