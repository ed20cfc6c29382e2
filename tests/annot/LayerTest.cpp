/*
 * Checks what lists of annotation objects do together: sharing and releasing objects, picking,
 * selecting, summarising and setting attributes, dragging, undoing and aligning. The document
 * holds a layer and a selection, and the same object can be in both, so a change made through the
 * selection is read back from the layer. Painting is checked by comparing the view's picture,
 * updated piece by piece, with one drawn afresh; a missed or misplaced invalidation makes them
 * differ. Tests that need the selection on screen fill it with SelectAll, which also repaints,
 * before they act.
 */
#include "tests/annot/PlainView.h"
#include "tests/annot/Shapes.h"

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::ElementsAre;

// The page that Align must keep objects on. Several alignment cases are sized to land exactly on
// its edges.
constexpr CSize Page{400, 300};

// The objects in list order, as plain pointers, so that ElementsAre can check both identity and
// order.
std::vector<CAnnot*> Objects(const CAnnotList& list)
{
    return list.FindAllKindOf<CAnnot>();
}

class Layer : public testing::Test {
protected:
    // Selects what isn't locked, then repaints, so later comparisons start from a picture that
    // already shows the selection.
    void SelectAll()
    {
        layer.CopyUnlockedTo(selection);
        view.Repaint();
    }

    PlainDocument document;
    PlainView view{document};
    CAnnotList& layer = document.layer;
    CAnnotList& selection = document.selection;
};

// The layer and the selection share the group, and the group holds the member. Emptying the layer
// therefore frees nothing; the member goes when the selection drops the group.
TEST_F(Layer, AnObjectLivesUntilTheLastListLetsGo)
{
    const std::weak_ptr<CAnnot> member = AddShape(layer, {10, 10, 50, 50}).weak_from_this();
    GroupLast(layer, 1);
    SelectAll();

    layer.RemoveAll();
    EXPECT_FALSE(member.expired());
    // The list is told to remove its own contents, so it is changed while it also serves as the
    // list of what to remove.
    selection.RemoveListed(selection);
    EXPECT_TRUE(member.expired());
}

// The source list belongs to the group that the copy drives out of the layer. The members must be
// held before the group is let go, or the source would vanish during the copy.
TEST_F(Layer, MembersCanReplaceTheirOwnGroup)
{
    CAnnot* member = &AddShape(layer, {10, 10, 50, 50});
    GroupLast(layer, 1).GetMemberList().CopyUnlockedTo(layer);
    EXPECT_THAT(Objects(layer), ElementsAre(member));
}

// The objects are put together in a list outside the document and nested two groups deep.
// Propagation has to go down through both groups, and to reach the member lists as well as the
// objects.
TEST_F(Layer, TheDocumentReachesNestedMembers)
{
    CAnnotList pasted;
    const CAnnot& member = AddShape(pasted, {10, 10, 50, 50});
    const CGroup& inner = GroupLast(pasted, 1);
    GroupLast(pasted, 1);

    pasted.AddAllTo(layer);
    layer.PropagateDocument();
    EXPECT_EQ(member.GetDocument(), &document);
    EXPECT_EQ(inner.GetMemberList().GetDocument(), &document);
}

TEST_F(Layer, ClicksAndBandsTakeUnlockedObjectsInTheirOrder)
{
    CAnnot* bottom = &AddShape(layer, {10, 10, 100, 100}, Shade::Grey);
    CAnnot* middle = &AddShape<CLine>(layer, {10, 50, 200, 50}, Shade::Grey);
    // Lies over both other shapes, yet clicks and bands pass through it. At {250, 250} it is the
    // only object, so nothing is found.
    AddShape(layer, {0, 0, 300, 300}).SetEditState(EditState::Locked);
    EXPECT_EQ(layer.ObjectAt({50, 50}), middle);
    EXPECT_EQ(layer.ObjectAt({250, 250}), nullptr);

    // The band only overlaps the box between 90 and 100 and crosses part of the line. Touching is
    // enough; neither object is enclosed.
    layer.SelectInRect({90, 40, 120, 60}, view, selection);
    EXPECT_THAT(Objects(selection), ElementsAre(bottom, middle));
    EXPECT_EQ(selection.GetSummary().shade, Shade::Grey);
    EXPECT_EQ(selection.GetAllowFlags(), (AllowFlags{.line = true}));
    EXPECT_EQ(selection.GetObjectType(), AnnotType::Mixed);
    EXPECT_FALSE(document.modified);

    // The tail is the top of the drawing order, and picking prefers it. Reordering counts as a
    // change to the document, while selecting above did not.
    EXPECT_TRUE(layer.MoveToTail(*bottom));
    EXPECT_EQ(layer.ObjectAt({50, 50}), bottom);
    EXPECT_TRUE(layer.MoveToHead(*bottom));
    EXPECT_EQ(layer.ObjectAt({50, 50}), middle);
    EXPECT_TRUE(document.modified);
}

TEST_F(Layer, ClearingASelectionRemovesItsHandlesAndTellsTheViewOnce)
{
    AddShape(layer, {10, 10, 100, 100});
    SelectAll();
    selection.ClearSelection(view);
    // The second call finds nothing selected and must not report it again.
    selection.ClearSelection(view);
    view.PaintNow();
    EXPECT_EQ(view.picture, view.FreshPicture());
    EXPECT_THAT(view.events, ElementsAre("selection emptied"));
    EXPECT_EQ(layer.GetCount(), 1);
}

// The menu gets the flags that the selected objects have in common: a line allows arrows and a box
// doesn't, so arrows are offered only once the box is gone. An empty selection opens no menu.
TEST_F(Layer, TheContextMenuOffersWhatAllObjectsAllow)
{
    selection.TrackContextMenu(view, {});
    EXPECT_FALSE(view.menu);

    CAnnot& line = AddShape<CLine>(selection, {});
    const CAnnot& box = AddShape(selection, {});
    selection.TrackContextMenu(view, {});
    EXPECT_EQ(view.menu, (AllowFlags{.line = true}));
    EXPECT_TRUE(line.IsOneOfSeveral());

    selection.Remove(box);
    selection.TrackContextMenu(view, {});
    EXPECT_EQ(view.menu, (AllowFlags{.line = true, .arrows = true}));
    EXPECT_FALSE(line.IsOneOfSeveral());
}

TEST_F(Layer, AttributesAreSetOnAllAndSummarised)
{
    AddShape(selection, {}, Shade::White);
    AddShape(selection, {}, Shade::Black);
    AddShape(selection, {}, Shade::Black);
    selection.SetArrow(Arrow::Both);
    // The last two shades agree, but the first differs, so Mixed must stick once it is found.
    // NoneSeen is a different answer: no selected object has that attribute.
    EXPECT_EQ(selection.GetSummary().shade, Mixed<Shade>);
    EXPECT_EQ(selection.GetSummary().arrow, NoneSeen<Arrow>);
    EXPECT_EQ(selection.GetSummary().scaling, NoneSeen<Scaling>);
    EXPECT_TRUE(document.modified);

    AddShape<CLine>(selection, {});
    selection.SetArrow(Arrow::End);
    selection.SetShade(Shade::Grey);
    selection.SetLine(LineCode::Dashed);
    selection.SetBorder(Border::Round);
    EXPECT_EQ(selection.GetSummary().arrow, Arrow::End);
    EXPECT_EQ(selection.GetSummary().shade, Shade::Grey);
    EXPECT_EQ(selection.GetSummary().line, LineCode::Dashed);
    EXPECT_EQ(selection.GetSummary().border, Border::Round);
}

// The snap moves an object as a whole by its top left corner, so its shape is kept. The polygon's
// corner {12, 12} goes to {112, 62} and snaps to {110, 60}; its last point shifts by the same {98,
// 48}, from {30, 50} to {128, 98}. The ellipse snaps as its group does and keeps its size of 47 by
// 46.
TEST_F(Layer, ADragSnapsWholeObjectsLeavesNoTrailAndIsUndone)
{
    const CPolygon& polygon = AddPointShape(layer, {{12, 12}, {60, 12}, {30, 50}});
    const CAnnot& member = AddShape<CEllipse>(layer, {103, 104, 150, 150});
    GroupLast(layer, 1);
    SelectAll();
    const QImage before = view.picture.copy();
    const auto toggleOutlines = [&](CDC& dc) { selection.DrawXorOutlines(dc); };

    view.grid = 10;
    selection.SaveOrigRects();
    // The outlines are drawn by XOR, so drawing them twice at one place removes them. The drag
    // must take off the old ones and draw the new ones at each step; then this call and the one
    // after the drag leave the picture as it was.
    view.WithPageDC(toggleOutlines);
    EXPECT_FALSE(selection.TrackMove(view, {100, 0}, {1, 1}));
    EXPECT_FALSE(selection.TrackMove(view, {0, 50}, {1, 1}));
    EXPECT_EQ(polygon.GetPoint(2), (CPoint{128, 98}));
    EXPECT_EQ(member.GetRect(), (CRect{200, 150, 247, 196}));
    EXPECT_TRUE(document.modified);
    view.WithPageDC(toggleOutlines);
    EXPECT_EQ(view.picture, before);

    EXPECT_TRUE(selection.InvalChangedObjs(view));
    EXPECT_EQ(view.picture, view.FreshPicture());

    layer.Undo(view);
    view.PaintNow();
    EXPECT_EQ(view.picture, before);
    EXPECT_FALSE(layer.CanUndo());
    EXPECT_FALSE(selection.InvalChangedObjs(view));
}

TEST_F(Layer, WhatADragScrollsIntoViewShowsOnlyTheOutlines)
{
    const CAnnot& box = AddShape(layer, {100, 100, 200, 200}, Shade::Black);
    SelectAll();
    // A pointer beyond the view's right edge makes the view scroll, and TrackMove reports that
    // with true. The box must be visible again after the call, although the strip scrolled in is
    // painted without it.
    EXPECT_TRUE(selection.TrackMove(view, {5, 0}, {PlainView::Size.cx + 9, 10}));
    EXPECT_TRUE(box.IsVisible());

    view.WithPageDC([&](CDC& dc) { selection.DrawXorOutlines(dc); });
    // With the outlines taken off, the screen should match a page whose objects are hidden. A
    // black box painted into the new strip would show as a difference.
    layer.SetAllVisible(false);
    EXPECT_EQ(view.picture, view.FreshPicture());
}

TEST_F(Layer, UndoRemovesAddedObjectsRestoresVerticesAndSparesLockedOnes)
{
    CPolygon& polygon = AddPointShape(layer, {{10, 10}, {60, 10}, {30, 50}});
    CAnnot& locked = AddShape(layer, {1, 1, 5, 5});
    locked.SetEditState(EditState::Locked);
    // The lock does not stop a direct Offset. Undo must leave the object at this new place, {8, 8,
    // 12, 12}, and not take it back.
    locked.Offset({7, 7});
    // Handles count from 1 and points from 0, so handle 3 is the point read back below as
    // GetPoint(2).
    polygon.MoveHandleTo(3, {90, 90}, view);
    polygon.RecalcBounds();
    layer.SetEditState(EditState::Moved);
    AddShape(layer, {100, 100, 150, 150}).SetEditState(EditState::Added);
    view.Repaint();

    layer.Undo(view);
    view.PaintNow();
    EXPECT_THAT(Objects(layer), ElementsAre(&polygon, &locked));
    EXPECT_EQ(polygon.GetPoint(2), (CPoint{30, 50}));
    EXPECT_EQ(locked.GetRect(), (CRect{8, 8, 12, 12}));
    EXPECT_EQ(view.picture, view.FreshPicture());
    EXPECT_TRUE(document.modified);

    layer.CommitEdits();
    EXPECT_TRUE(locked.IsLocked());
    EXPECT_TRUE(layer.CanUndo());
}

TEST_F(Layer, ObjectsAlignToTheLastUnlessTheyWouldLeaveThePage)
{
    // Added last in each round, which makes it the object that the others align to.
    const CRect model{100, 100, 200, 160};
    // Three cases would land exactly on an edge of the page and must stay put: Left would give a
    // right side of 100 + 300 = 400, Right a left side of 200 - 200 = 0, and SameSize a bottom of
    // 240 + 60 = 300. Spacing needs an object between two others, so with two nothing moves.
    const struct {
        AlignMode mode;
        CRect from;
        CRect to;
        bool line = false;
    } cases[] = {
        {AlignMode::Left, {10, 20, 50, 40}, {100, 20, 140, 40}},
        {AlignMode::Right, {10, 20, 50, 40}, {160, 20, 200, 40}},
        {AlignMode::Top, {10, 20, 50, 40}, {10, 100, 50, 120}},
        {AlignMode::Bottom, {10, 20, 50, 40}, {10, 140, 50, 160}},
        {AlignMode::Center, {10, 20, 50, 40}, {130, 20, 170, 40}},
        {AlignMode::SameWidth, {10, 250, 50, 290}, {10, 250, 110, 290}},
        {AlignMode::SameHeight, {10, 20, 50, 40}, {10, 20, 50, 80}},
        {AlignMode::SameSize, {10, 20, 50, 40}, {10, 20, 110, 80}},
        {AlignMode::Left, {10, 20, 310, 40}, {10, 20, 310, 40}},
        {AlignMode::Right, {10, 20, 210, 40}, {10, 20, 210, 40}},
        {AlignMode::SameSize, {10, 240, 50, 260}, {10, 240, 50, 260}},
        {AlignMode::SpaceAcross, {10, 20, 50, 40}, {10, 20, 50, 40}},
        // A line keeps its start and end as its rectangle, so the rectangle of one drawn up or to the left is
        // inverted; it aligns by where it lies.
        {AlignMode::Top, {10, 40, 50, 20}, {10, 120, 50, 100}, true},
        {AlignMode::Bottom, {10, 40, 50, 20}, {10, 160, 50, 140}, true},
        {AlignMode::Left, {50, 20, 10, 40}, {140, 20, 100, 40}, true},
        {AlignMode::Right, {50, 20, 10, 40}, {200, 20, 160, 40}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.mode) << (each.line ? ", a line" : ""));
        layer.RemoveAll();
        // The two calls return different shape types, and the cast gives the conditional a common
        // one. It stays a reference to the object in the layer, not a copy.
        const CAnnot& box =
            each.line ? static_cast<const CAnnot&>(AddShape<CLine>(layer, each.from)) : AddShape(layer, each.from);
        AddShape(layer, model);
        SelectAll();
        // Cleared each round, since an earlier case may have set it; a refused alignment must
        // leave it clear.
        document.modified = false;

        selection.Align(each.mode, view, Page);
        EXPECT_EQ(box.GetRect(), each.to);
        EXPECT_EQ(document.modified, each.from != each.to);
        EXPECT_EQ(view.picture, view.FreshPicture());
    }
}

TEST_F(Layer, ASecondLayoutCommandRepaintsWhereTheFirstLeftTheObjects)
{
    // The first command marks the box moved and keeps its place before it for Undo; the second moves it on from
    // a place that is neither that one nor its new one.
    const CAnnot& box = AddShape(layer, {10, 20, 50, 40});
    AddShape(layer, {100, 100, 200, 160});
    SelectAll();
    // The box goes to left 100, then to right 200, grows to 100 by 60, and ends with its top at
    // 100, which gives {160, 100, 260, 160}.
    for (const AlignMode mode : {AlignMode::Left, AlignMode::Right, AlignMode::SameSize, AlignMode::Top}) {
        SCOPED_TRACE(static_cast<int>(mode));
        selection.Align(mode, view, Page);
        EXPECT_EQ(view.picture, view.FreshPicture());
    }
    EXPECT_EQ(box.GetRect(), (CRect{160, 100, 260, 160}));
}

TEST_F(Layer, APolygonsRectangleStaysWithItsPoints)
{
    const CPolygon& polygon = AddPointShape(selection, {{10, 10}, {60, 10}, {30, 50}});
    AddShape(selection, {200, 100, 210, 110});
    // The polygon keeps its size of 50 by 40 here. Centring then moves it onto x = 205, from 10 to
    // 180, and its points must move by the same 170.
    selection.Align(AlignMode::SameSize, view, Page);
    selection.Align(AlignMode::Center, view, Page);
    EXPECT_EQ(polygon.GetRect(), (CRect{180, 10, 230, 50}));
    EXPECT_EQ(polygon.GetPoint(0), (CPoint{180, 10}));
}

TEST_F(Layer, SpacingEvenlyOrdersByCentreWithTheLaterOfATieFirst)
{
    const CAnnot& right = AddShape(selection, {390, 10, 410, 30});
    const CAnnot& left = AddShape(selection, {90, 10, 110, 30});
    const CAnnot& member = AddShape(selection, {120, 110, 140, 130});
    GroupLast(selection, 1);

    // The outer centres, 100 and 400, stay, and the one between goes to their middle, 250. The
    // group moves as one object and takes its member along.
    selection.Align(AlignMode::SpaceAcross, view, Page);
    EXPECT_EQ(member.GetCenter(), (CPoint{250, 120}));
    EXPECT_TRUE(document.modified);

    // Left and right both have their centre at y = 20. The later one, left, counts as first and
    // stays; right becomes the middle one and goes halfway to the group's 120, to 70.
    selection.Align(AlignMode::SpaceDown, view, Page);
    EXPECT_EQ(left.GetCenter(), (CPoint{100, 20}));
    EXPECT_EQ(right.GetCenter(), (CPoint{400, 70}));
}

} // namespace
} // namespace kvx::test
