#include "print/setup/PagesPerSheetPicker.h"

#include "platform/window/CmdTarget.h"
#include "tests/support/Input.h"
#include "tests/support/Repaint.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>

#include <gmock/gmock.h>

#include <vector>

namespace kvx::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// What the page or dialog that opens the picker receives of it.
struct Choice {
    // The fields stand in the order message value, columns, rows, so Choice{1, 3, 2} is 2 rows of
    // 3 columns.
    int wParam = 0;
    int columns = 0;
    int rows = 0;
    bool operator==(const Choice&) const = default;
};

// Failure messages put the rows first, the reverse of the field order: Choice{1, 3, 2} prints as
// "2 x 3 (1)".
std::ostream& operator<<(std::ostream& out, const Choice& choice)
{
    return out << choice.rows << " x " << choice.columns << " (" << choice.wParam << ")";
}

class Owner : public QWidget, public CCmdTarget {
public:
    Owner()
    {
        MapMessage(WM_PAGESPERSHEETCHOSEN, [this](int wParam, std::uint32_t lParam) {
            // The low 16 bits hold the columns and the high 16 the rows: 0x00020003 gives 3
            // columns and 2 rows.
            received.push_back({wParam, int(lParam & 0xFFFF), int(lParam >> 16)});
        });
    }

    std::vector<Choice> received;
};

class PagesPerSheetPickerTest : public testing::Test {
protected:
    /// Opens a picker well inside the screen, as the Layout page's button does.
    CPagesPerSheetPicker& Open(int rows, int columns, int rowChoice = 0, int columnChoice = 0)
    {
        auto* picker = new CPagesPerSheetPicker;
        picker->m_owner = &owner;
        // These are counts, not indices: 1, 1 marks the first page alone and 0, 0 marks none.
        picker->SetSelection(rowChoice, columnChoice);
        alive = picker;
        EXPECT_TRUE(picker->Popup(Screen().topLeft() + QPoint(20, 20), rows, columns));
        ProcessEvents();
        return *picker;
    }

    static QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }

    /// The pages of the grid that show the active-caption colour, row by row, '#' for such a page.
    static std::vector<std::string> Highlighted(CPagesPerSheetPicker& picker)
    {
        const QImage shown = Snapshot(picker);
        const QRgb highlight = picker.palette().color(QPalette::Highlight).rgb();
        std::vector<std::string> rows;
        for (int row = 0; row < picker.RowsShown(); ++row) {
            rows.emplace_back();
            for (int column = 0; column < picker.ColumnsShown(); ++column) {
                // Just inside the paper, above its first text line.
                const CRect cell = picker.CellRect(row, column);
                // The offset goes through ToDevice so that the sample keeps its place in the cell
                // when the display is scaled.
                const QRgb pixel = shown.pixel(cell.left + picker.ToDevice(4), cell.top + picker.ToDevice(4));
                rows.back() += pixel == highlight ? '#' : '.';
            }
        }
        return rows;
    }

    Owner owner;
    // Turns null by itself when the picker is destroyed, which lets a test see the deletion
    // without reading freed memory.
    QPointer<CPagesPerSheetPicker> alive;
};

TEST_F(PagesPerSheetPickerTest, ShowsTheChoiceItOpenedWithAndSendsTheCellsDraggedTo)
{
    CPagesPerSheetPicker& picker = Open(2, 2, 1, 1);
    EXPECT_THAT(Highlighted(picker), ElementsAre("#.", ".."));

    MouseDown(picker, picker.CellRect(0, 0).Center());
    // Right of the grid, so that it grows to 4 columns; then onto row 2, column 3.
    MouseMove(picker, {picker.GetClientRect().right + 5, picker.CellRect(0, 0).Center().y});
    ASSERT_EQ(picker.ColumnsShown(), 4);
    MouseMove(picker, picker.CellRect(1, 2).Center());
    // Going back inside leaves the grid at 4 columns; the highlight spans from the first cell to
    // the one under the mouse, here 2 rows of 3.
    EXPECT_THAT(Highlighted(picker), ElementsAre("###.", "###."));
    EXPECT_TRUE(EqualsFullRepaint(picker));

    MouseUp(picker, picker.CellRect(1, 2).Center());
    EXPECT_THAT(owner.received, ElementsAre(Choice{1, 3, 2}));
    EXPECT_FALSE(alive) << "the picker deletes itself once it has answered";
}

TEST_F(PagesPerSheetPickerTest, GrowsWhileDraggedPastTheGridUpToItsMaximum)
{
    struct Case {
        int rows, columns;
        bool right;
        std::vector<int> shown;
    };
    // Each move past the edge adds two rows or columns, cut at 10 columns or 8 rows: 9 columns
    // would become 11 and stop at 10, and 7 rows stop at 8. The repeated last number shows that a
    // further move changes nothing.
    const Case cases[] = {
        {2, 2, true, {4, 6, 8, 10, 10}},
        {2, 9, true, {10, 10}},
        {2, 2, false, {4, 6, 8, 8}},
        {7, 2, false, {8, 8}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.rows << " x " << test.columns << (test.right ? " right" : " down"));
        CPagesPerSheetPicker& picker = Open(test.rows, test.columns);
        MouseDown(picker, picker.CellRect(0, 0).Center());
        std::vector<int> shown;
        // The edge is measured anew on each pass, because the last move may have enlarged the
        // window and the old point would then lie inside it.
        for (std::size_t step = 0; step < test.shown.size(); ++step) {
            // Past the window's edge, where a drag goes on.
            const CRect client = picker.GetClientRect();
            const CPoint inGrid = picker.CellRect(0, 0).Center();
            MouseMove(picker, test.right ? CPoint{client.right + 3, inGrid.y} : CPoint{inGrid.x, client.bottom + 3});
            shown.push_back(test.right ? picker.ColumnsShown() : picker.RowsShown());
            // The frame and one row for the caption around pages of the icon size.
            EXPECT_EQ(picker.size(), QSize(picker.ColumnsShown() * 32 + 8, (picker.RowsShown() + 1) * 32 + 8));
        }
        EXPECT_THAT(shown, ElementsAreArray(test.shown));
        // The drag leaves the other dimension as it was opened.
        EXPECT_EQ(test.right ? picker.RowsShown() : picker.ColumnsShown(), test.right ? test.rows : test.columns);
        // The release ends this picker before the next case opens its own.
        MouseUp(picker, picker.CellRect(0, 0).Center());
    }
}

TEST_F(PagesPerSheetPickerTest, KeepsClearOfTheRightEdgeOfTheScreen)
{
    // One past the last pixel column, since QRect::right() would give one less.
    const int screenRight = Screen().x() + Screen().width();
    // The window keeps 6 pixels from the edge. Opened 78 from the right, 72 pixels of width leave
    // exactly 6, so it stays; at 77 it moves one pixel left.
    struct Case {
        int fromRight, columns, left;
    };
    // 2 columns are 72 pixels wide, 10 are 328.
    const Case cases[] = {{40, 2, screenRight - 6 - 72},
                          {78, 2, screenRight - 78},
                          {77, 2, screenRight - 78},
                          {100, 10, screenRight - 6 - 328}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.fromRight << " from the right, " << test.columns << " columns");
        auto* picker = new CPagesPerSheetPicker;
        alive = picker;
        ASSERT_TRUE(picker->Popup({screenRight - test.fromRight, Screen().y() + 50}, 2, test.columns));
        ProcessEvents();
        EXPECT_EQ(picker->geometry().topLeft(), QPoint(test.left, Screen().y() + 50));
        picker->close();
        ProcessEvents();
        EXPECT_FALSE(alive);
    }
}

TEST_F(PagesPerSheetPickerTest, APressOutsideSendsTheChoiceItOpenedWith)
{
    CPagesPerSheetPicker& picker = Open(3, 4, 2, 3);
    // The press alone answers, with no release needed.
    MouseDown(picker, {-10, picker.GetClientRect().bottom + 10});
    EXPECT_THAT(owner.received, ElementsAre(Choice{1, 3, 2}));
    EXPECT_FALSE(alive);
}

TEST_F(PagesPerSheetPickerTest, AChoiceBeyondTheGridIsCutToIt)
{
    // A sheet of 5 × 6 pages opened on the Layout page's 2 × 2 grid.
    CPagesPerSheetPicker& picker = Open(2, 2, 5, 6);
    EXPECT_THAT(Highlighted(picker), ElementsAre("##", "##"));
    // Closing without a click also answers, with the choice as cut to 2 × 2.
    picker.close();
    ProcessEvents();
    EXPECT_THAT(owner.received, ElementsAre(Choice{1, 2, 2}));
}

TEST_F(PagesPerSheetPickerTest, AClickWithNoChoiceOpenSendsNothingChosen)
{
    CPagesPerSheetPicker& picker = Open(2, 2);
    EXPECT_THAT(Highlighted(picker), ElementsAre("..", ".."));
    // This corner point lies on no page, so the choice stays empty, yet a message is still sent.
    Click(picker, {1, 1});
    // The owner leaves its layout alone for 0 × 0.
    EXPECT_THAT(owner.received, ElementsAre(Choice{1, 0, 0}));
    EXPECT_FALSE(alive);
}

} // namespace
} // namespace kvx::test
