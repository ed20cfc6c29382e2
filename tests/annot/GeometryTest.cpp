/*
 * Checks the coordinate work of annotation objects: hits on shapes and handles, handle drags with
 * and without constraint, quarter turns of the page, group bounds, and which property page opens.
 * Shapes are put into the document's layer when a test needs a list, and are made on the stack
 * when it doesn't. The view supplies the reduction and scroll that handle hits depend on, and it
 * records property requests as event strings. Expected values are written out as plain
 * coordinates, so a change of rounding or of an inclusive edge shows up here.
 */
#include "tests/annot/PlainView.h"
#include "tests/annot/Shapes.h"

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::ElementsAre;

// Members are built in order of declaration: the view takes the document, and `layer` is only a
// reference into it, so the document must stay first.
class AnnotGeometry : public testing::Test {
protected:
    PlainDocument document;
    PlainView view{document};
    CAnnotList& layer = document.layer;
};

// Each parameter has its own "keep the default" value: 255 for the line, 254 for the border, 253
// for the shade. The second box passes the same three numbers in other places, where they must be
// stored as they are.
TEST_F(AnnotGeometry, ConstructorKeepsTheDefaultOnlyForEachCodesOwnMarker)
{
    const CBox kept({}, nullptr, LineCode{255}, Border{254}, Shade{253});
    EXPECT_EQ(kept.GetLine(), LineCode{0});
    EXPECT_EQ(kept.GetBorder(), Border{0});
    EXPECT_EQ(kept.GetShade(), Shade{0});

    const CBox stored({}, nullptr, LineCode{253}, Border{255}, Shade{254});
    EXPECT_EQ(stored.GetLine(), LineCode{253});
    EXPECT_EQ(stored.GetBorder(), Border{255});
    EXPECT_EQ(stored.GetShade(), Shade{254});
}

TEST_F(AnnotGeometry, HitTests)
{
    const CAnnot& box = AddShape(layer, {110, 60, 10, 10});
    const CAnnot& flat = AddShape(layer, {10, 10, 10, 60});
    const CAnnot& ellipse = AddShape<CEllipse>(layer, {0, 0, 100, 50});
    const CAnnot& vertical = AddShape<CLine>(layer, {50, 100, 50, 10});
    const CAnnot& horizontal = AddShape<CLine>(layer, {10, 50, 100, 50});
    const CAnnot& steep = AddShape<CLine>(layer, {100, 0, 102, 1000});
    const CAnnot& shallow = AddShape<CLine>(layer, {0, 0, 1700, 16});
    const CAnnot& stroke = AddPointShape<CFreeHand>(layer, {{0, 0}, {100, 0}, {100, 100}});
    const CAnnot& dot = AddPointShape<CFreeHand>(layer, {{5, 5}});
    // The five points are joined in star order, so the outline crosses itself and winds twice
    // round the middle. The miss expected at {50, 55} holds for an even-odd fill; a winding fill
    // would count that point as inside.
    const CAnnot& star = AddPointShape(layer, {{50, 0}, {80, 100}, {0, 35}, {100, 35}, {20, 100}});

    // Lines and strokes are hit up to 7 units away and missed from 8. The steep line is at x = 101
    // when y is 500, so 108 hits and 110 misses. The stroke's miss at {50, 50} lies exactly on the
    // segment that would join its last point to its first.
    const struct {
        const char* what;
        const CAnnot& object;
        CPoint point;
        bool hit;
    } cases[] = {
        {"inside a box with crossed edges", box, {109, 10}, true},
        {"right edge of a box", box, {110, 10}, false},
        {"box without width", flat, {10, 30}, true},
        {"rim of an ellipse", ellipse, {0, 25}, true},
        {"corner beside an ellipse", ellipse, {8, 5}, false},
        {"7 beside a vertical line", vertical, {57, 100}, true},
        {"8 beside a vertical line", vertical, {42, 50}, false},
        {"past the end of a line", vertical, {50, 101}, false},
        {"7 above a horizontal line", horizontal, {50, 43}, true},
        {"8 below a horizontal line", horizontal, {50, 58}, false},
        {"on a steep line", steep, {100, 200}, true},
        {"7 beside a steep line", steep, {108, 500}, true},
        {"9 beside a steep line", steep, {110, 500}, false},
        {"on a long line whose slope is below a hundredth", shallow, {1600, 15}, true},
        {"last segment of a stroke", stroke, {103, 90}, true},
        {"a stroke is not closed", stroke, {50, 50}, false},
        {"a stroke of one point", dot, {5, 5}, false},
        {"tip of a star", star, {50, 20}, true},
        {"hole of a star", star, {50, 55}, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.object.HitTest(each.point), each.hit) << each.what;
}

TEST_F(AnnotGeometry, EachHandleOfABoxMovesItsOwnEdges)
{
    // Handles run clockwise from the top left corner, 1 to 8. The middle of 10 and 111 rounds down
    // to 60. A drag past the opposite edge leaves the rectangle crossed: handle 3 taken to {1, 2}
    // gives left 10 and right 1.
    const struct {
        CPoint position;
        CursorId cursor;
        CRect dragged;
    } handles[] = {
        {{10, 20}, CursorId::SizeNWSE, {1, 2, 111, 80}}, {{60, 20}, CursorId::SizeNS, {10, 2, 111, 80}},
        {{111, 20}, CursorId::SizeNESW, {10, 2, 1, 80}}, {{111, 50}, CursorId::SizeWE, {10, 20, 1, 80}},
        {{111, 80}, CursorId::SizeNWSE, {10, 20, 1, 2}}, {{60, 80}, CursorId::SizeNS, {10, 20, 111, 2}},
        {{10, 80}, CursorId::SizeNESW, {1, 20, 111, 2}}, {{10, 50}, CursorId::SizeWE, {1, 20, 111, 80}},
    };
    int handle = 0;
    for (const auto& expected : handles) {
        // A new box each round, because the drag below changes it.
        CBox box({10, 20, 111, 80});
        EXPECT_EQ(box.HitTestHandle(expected.position, view), ++handle);
        EXPECT_EQ(box.GetHandleCursor(handle), expected.cursor);
        box.MoveHandleTo(handle, {1, 2}, view);
        EXPECT_EQ(box.GetRect(), expected.dragged);
    }
}

// A handle reaches 3 screen pixels from its point, with the far side excluded: at full size 97
// hits for a corner at 100, and 103 doesn't. At a reduction of 4 that is 12 page units, so 88 hits
// and 87 misses, whatever the scroll.
TEST_F(AnnotGeometry, HandlesKeepTheirSizeOnScreenAndAreDeniedToLockedObjectsAndGroups)
{
    CBox& box = AddShape(layer, {100, 100, 200, 200});
    EXPECT_EQ(box.HitTestHandle({97, 102}, view), 1);
    EXPECT_EQ(box.HitTestHandle({103, 100}, view), 0);

    view.reduction = 4;
    view.scroll = {17, 33};
    EXPECT_EQ(box.HitTestHandle({88, 111}, view), 1);
    EXPECT_EQ(box.HitTestHandle({87, 100}, view), 0);

    EXPECT_EQ(GroupLast(layer, 1).HitTestHandle({100, 100}, view), 0);
    box.SetEditState(EditState::Locked);
    EXPECT_EQ(box.HitTestHandle({100, 100}, view), 0);
}

// At a box corner the point keeps its x, and the height is made equal to the width, on the side of
// the fixed corner where the point lies. Handle 1 at {120, 0} is 80 from the right edge at 200, so
// y becomes 150 - 80 = 70. Edge handles such as 4 are not constrained.
TEST_F(AnnotGeometry, ShiftKeepsBoxesSquareAndLinesAtEighthTurns)
{
    const CBox box({100, 100, 200, 150});
    // The end not dragged is the pivot. From {500, 500}, 100 across and 40 up goes level, 34
    // across and 94 up goes to the diagonal at {534, 466}, and 17 across and 98 up goes upright. A
    // line has no handle 3, so that point comes back unchanged.
    const CLine line({500, 500, 600, 520});
    const struct {
        const CAnnot& object;
        int handle;
        CPoint point;
        CPoint constrained;
    } cases[] = {
        {box, 1, {120, 0}, {120, 70}},     {box, 3, {130, 160}, {130, 180}},  {box, 5, {160, 400}, {160, 160}},
        {box, 7, {150, 90}, {150, 50}},    {box, 4, {160, 400}, {160, 400}},  {line, 2, {600, 460}, {600, 500}},
        {line, 2, {534, 406}, {534, 466}}, {line, 2, {517, 402}, {500, 402}}, {line, 2, {400, 580}, {400, 600}},
        {line, 1, {550, 480}, {550, 470}}, {line, 1, {7, 520}, {7, 520}},     {line, 3, {1, 2}, {1, 2}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.object.ConstrainHandle(each.handle, each.point), each.constrained) << "handle " << each.handle;
}

// The start is dragged beyond the end, which inverts the rectangle. Normalizing must not swap its
// sides as it may for a box, since they are the line's two ends.
TEST_F(AnnotGeometry, ALineKeepsItsDirection)
{
    CLine& line = AddShape<CLine>(layer, {10, 10, 110, 60});
    line.MoveHandleTo(1, {200, 90}, view);
    layer.NormalizeChangedObjs();
    EXPECT_EQ(line.GetHandle(1), (CPoint{200, 90}));
    EXPECT_EQ(line.GetHandle(2), (CPoint{110, 60}));
}

TEST_F(AnnotGeometry, ObjectsTurnWithThePageAndBack)
{
    const CAnnot& box = AddShape(layer, {10, 20, 110, 60});
    const CAnnot& line = AddShape<CLine>(layer, {10, 10, 110, 60});
    const CPolygon& polygon = AddPointShape(layer, {{10, 20}, {110, 20}, {50, 60}});
    const CAnnot& group = GroupLast(layer, 2);

    // The size passed is that of the page before the turn. A point {x, y} goes to {2200 - y, x},
    // so the box's top 20 and bottom 60 become right 2180 and left 2140. The line's ends are
    // turned one by one, which leaves its rectangle inverted.
    layer.Rotate90({1728, 2200});
    EXPECT_EQ(box.GetRect(), (CRect{2140, 10, 2180, 110}));
    EXPECT_EQ(line.GetRect(), (CRect{2190, 10, 2140, 110}));
    EXPECT_EQ(group.GetRect(), (CRect{2140, 10, 2190, 110}));
    EXPECT_THAT(polygon.GetPoints(), ElementsAre(CPoint{2180, 10}, CPoint{2180, 110}, CPoint{2140, 50}));

    // The turned page is 2200 wide, hence the swapped size. This undoes the first turn, so the
    // half turn starts from the original places: the box's left is 1728 - 110 = 1618.
    layer.Rotate270({2200, 1728});
    layer.Rotate180({1728, 2200});
    EXPECT_EQ(box.GetRect(), (CRect{1618, 2140, 1718, 2180}));
    EXPECT_EQ(line.GetRect(), (CRect{1718, 2190, 1618, 2140}));
    EXPECT_EQ(polygon.GetRect(), box.GetRect());
    EXPECT_EQ(polygon.GetPoint(2), (CPoint{1678, 2140}));
}

// A level or upright line has a rectangle of no height or no width. A union that skipped empty
// rectangles would lose both members, and the group would have no bounds.
TEST_F(AnnotGeometry, AGroupTakesInMembersWithoutAnArea)
{
    AddShape<CLine>(layer, {200, 10, 100, 10});
    AddShape<CLine>(layer, {50, 90, 50, 40});
    EXPECT_EQ(GroupLast(layer, 2).GetRect(), (CRect{50, 10, 200, 90}));
}

TEST_F(AnnotGeometry, ThePropertySheetOpensOnAPageThatSuitsTheKind)
{
    CLine().EditProperties(view, {});
    CFreeHand().EditProperties(view, {});
    CPolygon().EditProperties(view, {});
    CGroup().EditProperties(view, {});
    EXPECT_THAT(view.events, ElementsAre("properties 0", "properties 0", "properties 1", "properties 1"));
}

} // namespace
} // namespace kvx::test
