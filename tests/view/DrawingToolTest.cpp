/*
 * Drives the drawing tools with mouse presses, moves and releases, and checks what is left on the
 * annotation layer: the kind of object, its rectangle, its selection and its Undo. A table of
 * cases sends one shared drag through seven tools, and the tests after it cover clicks, Shift, the
 * grid and the naming of fill boxes. Points are given in page coordinates and At turns them into
 * view positions, so one expected rectangle serves whatever the zoom. The current tool and the
 * drag mode are globals, so a test picks its tool with Choose before it touches the mouse.
 */
#include "annot/pictures/GraphBox.h"
#include "annot/shapes/Box.h"
#include "annot/shapes/Ellipse.h"
#include "annot/shapes/FreeHand.h"
#include "annot/shapes/Line.h"
#include "annot/text/FillBox.h"
#include "tests/support/Dialogs.h"
#include "tests/view/ToolFixture.h"
#include "view/sheets/ObjectPropertySheet.h"
#include "view/tools/TextBoxTool.h"

namespace kvx::test {
namespace {

// One row of the table at the end of the parameterized test. The name becomes the last part of the
// test's name, so it must be unique and hold nothing but letters, digits and underscores.
struct DrawCase {
    const char* name;
    CommandId command;
    DrawShape shape;
    AnnotType made;
    bool reducedAndScrolled;
};

class DrawingToolTest : public ToolTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(DrawingToolTest, MakesItsObjectWhereThePointerWasAndLeavesNoTrail)
{
    const DrawCase& c = GetParam();
    OpenPage(c.reducedAndScrolled);
    Choose(c.command);
    ASSERT_EQ(g_CurrentDrawShape, c.shape);
    const QImage before = Snapshot(*view);

    // Points that both zooms show.
    const CPoint from{300, 420};
    const CPoint to{500, 560};
    MouseDown(*view, At(from));
    MouseMove(*view, At({400, 500}));
    MouseMove(*view, At(to));
    // Taken with the pointer at the end point: this is the picture the outline must come back to
    // after the detour below.
    const QImage atEnd = Snapshot(*view);
    EXPECT_NE(atEnd, before) << "no outline shows in mid-drag";
    // A freehand stroke keeps the points it passed, so a detour changes its picture for good and
    // this comparison can't be made for it.
    if (c.shape != DrawShape::FreeHand) {
        // An outline drawn twice vanishes: wherever the pointer went, the picture at a point is the same.
        MouseMove(*view, At({700, 590}));
        MouseMove(*view, At({320, 430}));
        MouseMove(*view, At(to));
        EXPECT_EQ(Snapshot(*view), atEnd) << "the outline left a trail";
    }
    // A new graphic box asks for its picture at once.
    bool asked = false;
    // The sheet opens during the release, so its handler has to be in place before MouseUp. Cancel
    // closes the sheet but leaves the new box on the page, as the count of 1 below shows.
    if (c.shape == DrawShape::Graphic)
        ExpectDialog<CObjPropSheet>([&](CObjPropSheet& sheet) {
            asked = true;
            ClickButton(sheet, "Cancel");
        });
    MouseUp(*view, At(to));
    EXPECT_EQ(asked, c.shape == DrawShape::Graphic);

    ASSERT_EQ(Layer().GetCount(), 1);
    const CAnnot& object = Layer().GetAt(0);
    EXPECT_EQ(object.GetType(), c.made);
    // The first handle follows the pointer, so a line starts where the button was released.
    EXPECT_EQ(object.GetRect(),
              c.shape == DrawShape::Line ? CRect::FromCorners(to, from) : CRect::FromCorners(from, to));
    EXPECT_EQ(Selection().GetHead(), &object);
    EXPECT_EQ(g_CurrentDrawShape, c.shape) << "a drag keeps the tool";
    EXPECT_EQ(g_DragMode, DragMode::Idle);
    EXPECT_TRUE(Page().IsAnnotModified());
    EXPECT_TRUE(EqualsFullRepaint(*view));

    // A new object stays new, so that Undo takes it away rather than shrinking it.
    Layer().Undo(*view);
    EXPECT_TRUE(Layer().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Tools, DrawingToolTest,
    testing::Values(DrawCase{"Box", Cmd::ToolBox, DrawShape::Rect, AnnotType::Box, false},
                    DrawCase{"BoxReduced", Cmd::ToolBox, DrawShape::Rect, AnnotType::Box, true},
                    DrawCase{"Line", Cmd::ToolLine, DrawShape::Line, AnnotType::Line, false},
                    DrawCase{"LineReduced", Cmd::ToolLine, DrawShape::Line, AnnotType::Line, true},
                    DrawCase{"Ellipse", Cmd::ToolEllipse, DrawShape::Oval, AnnotType::Ellipse, true},
                    DrawCase{"FreeHand", Cmd::ToolFreehand, DrawShape::FreeHand, AnnotType::FreeHand, false},
                    DrawCase{"FreeHandReduced", Cmd::ToolFreehand, DrawShape::FreeHand, AnnotType::FreeHand, true},
                    DrawCase{"TextBox", Cmd::ToolTextBox, DrawShape::TextBox, AnnotType::TextBox, true},
                    DrawCase{"FillBox", Cmd::ToolFillBox, DrawShape::FillBox, AnnotType::FillBox, false},
                    DrawCase{"Graphic", Cmd::ToolGraphic, DrawShape::Graphic, AnnotType::GraphBox, true}),
    [](const testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

TEST_F(ToolTest, AMotionlessClickMakesNothingAndReturnsToSelect)
{
    OpenPage();
    for (const CommandId tool : {Cmd::ToolBox, Cmd::ToolLine, Cmd::ToolTextBox, Cmd::ToolGraphic}) {
        // The click puts the tool back to Select, so it has to be chosen anew on every round.
        Choose(tool);
        Click(*view, At({400, 400}));
        EXPECT_TRUE(Layer().IsEmpty()) << tool.Value();
        EXPECT_TRUE(Selection().IsEmpty());
        EXPECT_EQ(g_CurrentDrawShape, DrawShape::Select);
        EXPECT_FALSE(Page().IsAnnotModified()) << "an object made and taken away is no change";
    }
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(ToolTest, APressBesideThePageStartsNothing)
{
    Open(PagePixels(1728, 2200));
    Command(Cmd::ViewWholePage);
    // The layer has to be shown, or its staying empty would prove nothing about where the press
    // fell.
    if (!view->IsAnnot())
        Command(Cmd::ViewAnnotation);
    Choose(Cmd::ToolBox);
    // Whole page leaves grey room right of the page.
    Drag(*view, {{780, 300}, {700, 400}});
    // The points of the drag went in as plain view positions, without At, because the press must
    // fall outside the page.
    EXPECT_TRUE(Layer().IsEmpty());
    EXPECT_FALSE(view->HasCapture());
}

TEST_F(ToolTest, FreehandHoldsAPointForEveryMove)
{
    OpenPage();
    Choose(Cmd::ToolFreehand);
    Drag(*view, {At({100, 100}), At({120, 100}), At({140, 120}), At({160, 160})});
    const auto* stroke = dynamic_cast<const CFreeHand*>(Layer().GetHead());
    ASSERT_NE(stroke, nullptr);
    // Four positions in the drag give four points: the press counts as one, and the release adds
    // no second copy of the last.
    EXPECT_EQ(stroke->GetPointCount(), 4);
    EXPECT_EQ(stroke->GetEditState(), EditState::Added);
}

TEST_F(ToolTest, ShiftKeepsABoxSquare)
{
    OpenPage();
    Choose(Cmd::ToolBox);
    Drag(*view, {At({200, 200}), At({300, 260}), At({400, 300})}, Qt::ShiftModifier);
    ASSERT_EQ(Layer().GetCount(), 1);
    const CRect rect = Layer().GetAt(0).GetRect();
    // The pointer ended 200 across and 100 down from the press. The test leaves open which of the
    // two sets the side, but the corner under the press must stay where it was.
    EXPECT_EQ(rect.Width(), rect.Height());
    EXPECT_EQ(rect.TopLeft(), (CPoint{200, 200}));
}

TEST_F(ToolTest, NewAndMovedObjectsSnapToTheGrid)
{
    OpenPage(true);
    view->SetGrid({20, 20}, false, true);
    Choose(Cmd::ToolBox);
    // The page shows from about (200, 400) on; no point lies halfway between two grid lines.
    Drag(*view, {At({603, 705}), At({660, 730}), At({697, 784})});
    ASSERT_EQ(Layer().GetCount(), 1);
    CAnnot& box = Layer().GetAt(0);
    // With grid lines every 20, the press at 603, 705 goes to 600, 700 and the release at 697, 784
    // goes to 700, 780.
    EXPECT_EQ(box.GetRect(), (CRect{600, 700, 700, 780}));

    Choose(Cmd::ToolSelect);
    Drag(*view, {At({644, 736}), At({665, 752}), At({683, 773})});
    // The pointer moved by 39 and 37, which would put the corner at 639, 737; that snaps to 640,
    // 740. The size of 100 by 80 is kept.
    EXPECT_EQ(box.GetRect(), (CRect{640, 740, 740, 820}));
    EXPECT_TRUE(EqualsFullRepaint(*view));
}

TEST_F(ToolTest, FillBoxesGetTheFirstFreeName)
{
    OpenPage();
    CFillBox box;
    // Starts from an empty layer on every call. The box being named is not on the layer itself, so
    // a name it got earlier does not count as taken.
    const auto nameWith = [&](std::initializer_list<QString> names) {
        Layer().RemoveAll();
        for (const QString& name : names)
            Layer().Emplace<CFillBox>().SetFieldName(name);
        CFillBoxTool::AssignFieldName(box, Layer());
        return box.GetFieldName();
    };
    EXPECT_EQ(nameWith({}), "A");
    EXPECT_EQ(nameWith({"a"}), "B") << "names are compared ignoring case";
    EXPECT_EQ(nameWith({"A", "C"}), "B");
    QStringList all;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        all << QString(QChar(letter));
    Layer().RemoveAll();
    for (const QString& name : all)
        Layer().Emplace<CFillBox>().SetFieldName(name);
    CFillBoxTool::AssignFieldName(box, Layer());
    EXPECT_EQ(box.GetFieldName(), "AA");
    Layer().Emplace<CFillBox>().SetFieldName("AA");
    Layer().Emplace<CFillBox>().SetFieldName("ab");
    CFillBoxTool::AssignFieldName(box, Layer());
    // AA and ab are both taken, since case is ignored in longer names too, so the search goes on
    // to AC.
    EXPECT_EQ(box.GetFieldName(), "AC");

    // Only the last letter varies, so the names run out after 37 letters.
    Layer().RemoveAll();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        Layer().Emplace<CFillBox>().SetFieldName(QString(QChar(letter)));
    // Length 3, for instance, gives AAA to AAZ. The single letters were added above, so the loop
    // starts at 2.
    for (int length = 2; length <= CFillBoxTool::MaxNameLength; ++length) {
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            Layer().Emplace<CFillBox>().SetFieldName(QString(length - 1, u'A') + QChar(letter));
    }
    CFillBoxTool::AssignFieldName(box, Layer());
    // This fixed name is the answer when the search finds nothing free.
    EXPECT_EQ(box.GetFieldName(), "MAXNAMES");
}

TEST_F(ToolTest, ADraggedFillBoxIsNamedAndEdited)
{
    OpenPage();
    AddObject<CFillBox>({10, 10, 50, 50}).SetFieldName("A");
    Choose(Cmd::ToolFillBox);
    Drag(*view, {At({200, 200}), At({400, 300})});
    // The drawn box goes behind the one already there, so it is found at index 1. A is taken, so
    // it gets B, and it is open for typing once the button is released.
    ASSERT_EQ(Layer().GetCount(), 2);
    const auto* box = dynamic_cast<const CFillBox*>(&Layer().GetAt(1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetFieldName(), "B");
    EXPECT_TRUE(box->IsEditing());
}

} // namespace
} // namespace kvx::test
