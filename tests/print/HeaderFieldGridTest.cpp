#include "print/setup/HeaderFieldGrid.h"

#include "platform/QtGeometry.h"
#include "tests/support/Input.h"
#include "tests/support/Repaint.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <functional>
#include <utility>
#include <vector>

namespace kvx::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The page that holds a grid, as the Header page of the page setup sheet does: it hears of the clicks.
class HostPage : public QWidget, public CCmdTarget {
public:
    HostPage()
    {
        MapMessage(WM_HEADERFIELDCLICK,
                   [this](FieldButton button, std::uint32_t id) { clicks.emplace_back(button, id); });
        MapMessage(WM_MOUSEMOVE, [this](MouseKeys keys, CPoint point) { moves.emplace_back(keys.Bits(), point); });
    }

    std::vector<std::pair<FieldButton, std::uint32_t>> clicks;
    std::vector<std::pair<std::uint32_t, CPoint>> moves;
};

/// A frame with a menu, and a tab widget whose first page holds a grid of the five header fields on 2 × 3, styled as
/// the Header page styles it, beside a button. "To:" and "Subject:" can be edited; "Pages:" is read-only.
class GridWindow {
public:
    explicit GridWindow(std::uint32_t options = HeaderGridOption::RaisedFrame | HeaderGridOption::SunkenValues)
    {
        menu = window.menuBar()->addMenu(QStringLiteral("&File"));
        menu->addAction(QStringLiteral("&Close"));
        window.setCentralWidget(&tabs);
        page = new HostPage;
        button = new QPushButton(QStringLiteral("Other"), page);
        button->setGeometry(10, 120, 80, 24);
        tabs.addTab(page, QStringLiteral("Header"));
        tabs.addTab(new QWidget, QStringLiteral("Footer"));
        window.resize(520, 260);

        const std::vector<QString> labels{"To", "From", "Sent", "Pages", "Subject"};
        for (std::size_t i = 0; i < labels.size(); ++i)
            grid->AddField(static_cast<std::uint32_t>(i + 1), HeaderTextFormat::AppendColon, labels[i]);
        grid->m_nColumns = 2;
        grid->m_nRows = 3;
        grid->SetRowHeight(-1);
        grid->SetFieldValue(1, QStringLiteral("Bob"), 0);
        grid->SetFieldValue(4, QStringLiteral("12"), 0);
        EXPECT_TRUE(grid->Create(page, QRect(10, 10, 440, 90), options, 100));
        grid->EnableEditing(true);
        grid->SetFieldEditable(1);
        grid->SetFieldEditable(5);
        Activate(window);
    }

    /// A point in the value part of a field's cell, clear of its text.
    [[nodiscard]] CPoint InValue(std::uint32_t id) const
    {
        const CRect cell = grid->GetFieldCell(id).value();
        return {cell.right - grid->ToDevice(8), cell.Center().y};
    }

    [[nodiscard]] QString ValueOf(int column, int row) const
    {
        QString label;
        QString value;
        EXPECT_TRUE(grid->GetCellText(column, row, label, value));
        return value;
    }

    /// Double-clicks "To:" and types `text` into its editor.
    QWidget& EditTo(const QString& text)
    {
        DoubleClick(*grid, InValue(1));
        QWidget* editor = grid->ActiveEditor();
        EXPECT_NE(editor, nullptr);
        TypeText(*editor, text);
        return *editor;
    }

    QMainWindow window;
    QTabWidget tabs;
    QMenu* menu = nullptr;
    HostPage* page = nullptr;
    QPushButton* button = nullptr;
    // Made before Create and given to the page then, as the Header page does.
    CHeaderFieldGrid* grid = new CHeaderFieldGrid;
};

QRgb ActiveCaption()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
}

int CountIn(const QImage& image, const CRect& rect, QRgb color)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            count += image.pixel(x, y) == color ? 1 : 0;
    }
    return count;
}

/// The pixels inside the area filled with the active caption colour that are much lighter than it: its text.
int LightTextOnFill(const QImage& image, const CRect& within)
{
    QRect fill;
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            if (image.pixel(x, y) == ActiveCaption())
                fill |= QRect(x, y, 1, 1);
        }
    }
    int count = 0;
    for (int y = fill.top(); y <= fill.bottom(); ++y) {
        for (int x = fill.left(); x <= fill.right(); ++x)
            count += qGray(image.pixel(x, y)) > qGray(ActiveCaption()) + 60 ? 1 : 0;
    }
    return count;
}

TEST(HeaderFieldGrid, FillsColumnsTopDownAndLeavesTheCellsBeyondTheFieldsEmpty)
{
    GridWindow shown;
    struct Cell {
        int column;
        int row;
        const char* label;
    };
    for (const Cell cell :
         {Cell{0, 0, "To"}, Cell{0, 1, "From"}, Cell{0, 2, "Sent"}, Cell{1, 0, "Pages"}, Cell{1, 1, "Subject"}}) {
        QString label;
        QString value;
        EXPECT_TRUE(shown.grid->GetCellText(cell.column, cell.row, label, value)) << cell.label;
        EXPECT_EQ(label, cell.label);
    }
    QString label = "untouched";
    QString value;
    EXPECT_FALSE(shown.grid->GetCellText(1, 2, label, value));
    EXPECT_FALSE(shown.grid->GetCellText(2, 0, label, value));
    EXPECT_EQ(shown.ValueOf(1, 0), "12");

    // The cells lie within the client area, the second column right of the first, rows one under another.
    const CRect to = *shown.grid->GetFieldCell(1);
    const CRect sent = *shown.grid->GetFieldCell(3);
    const CRect pages = *shown.grid->GetFieldCell(4);
    EXPECT_EQ(pages.top, to.top);
    EXPECT_GE(pages.left, to.right);
    EXPECT_EQ(sent.top, to.top + 2 * to.Height());
    EXPECT_EQ(shown.grid->GetClientRect().Intersected(sent), sent);
    EXPECT_EQ(shown.grid->GetClientRect().Intersected(pages), pages);
}

TEST(HeaderFieldGrid, WithoutARowCountFitsTheRowsTheHeightHoldsAndShowsNoFieldBeyondThem)
{
    QWidget page;
    auto* grid = new CHeaderFieldGrid;
    for (std::uint32_t id = 1; id <= 12; ++id)
        grid->AddField(id, HeaderTextFormat::AlignLeft, QString::number(id));
    grid->SetRowHeight(-1);
    ASSERT_TRUE(grid->Create(&page, QRect(0, 0, 200, 80), HeaderGridOption::RaisedFrame, 100));
    Activate(page);

    ASSERT_GT(grid->m_nRows, 1);
    const CRect client = grid->GetClientRect();
    const CRect last = grid->GetFieldCell(static_cast<std::uint32_t>(grid->m_nRows)).value();
    EXPECT_LE(last.bottom, client.bottom);
    // Another row would not have fitted above the frame.
    EXPECT_GT(last.bottom + grid->m_nRowHeight, client.bottom - 2);
    EXPECT_FALSE(grid->GetFieldCell(static_cast<std::uint32_t>(grid->m_nRows + 1)).has_value());
    QString label;
    QString value;
    EXPECT_FALSE(grid->GetCellText(1, 0, label, value));
}

/// Where the dark pixels of a field's cell begin and end across, on a grid whose column is as wide as "Subject:".
std::pair<int, int> LabelInk(std::uint32_t labelFormat)
{
    QWidget page;
    auto* grid = new CHeaderFieldGrid;
    grid->AddField(1, labelFormat, QStringLiteral("To"));
    grid->AddField(2, HeaderTextFormat::AppendColon, QStringLiteral("Subject"));
    grid->m_nRows = 2;
    grid->SetRowHeight(-1);
    EXPECT_TRUE(grid->Create(&page, QRect(0, 0, 300, 60), HeaderGridOption::NoFrame, 100));
    Activate(page);
    const QImage image = Snapshot(*grid);
    const CRect cell = grid->GetFieldCell(1).value();
    int left = cell.right;
    int right = cell.left;
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
    }
    return {left, right};
}

TEST(HeaderFieldGrid, LabelsAreAlignedAndGivenTheirSuffixAsTheirFormatSays)
{
    using namespace HeaderTextFormat;
    const auto plain = LabelInk(0);
    const auto left = LabelInk(AlignLeft);
    const auto leftWithColon = LabelInk(AlignLeft | AppendColon);
    const auto centred = LabelInk(AppendColon);
    const auto right = LabelInk(AlignRight | AppendColon);

    EXPECT_EQ(plain, left);
    EXPECT_EQ(leftWithColon.first, left.first);
    EXPECT_GT(leftWithColon.second, left.second);
    EXPECT_GT(centred.first, leftWithColon.first + 3);
    EXPECT_GT(right.first, centred.first + 3);
    // The same text each time, only moved.
    EXPECT_EQ(right.second - right.first, leftWithColon.second - leftWithColon.first);
}

TEST(HeaderFieldGrid, AClickFillsTheValueWithTheActiveCaptionColourAndTheNextClickMovesIt)
{
    GridWindow shown;
    ASSERT_NE(ActiveCaption(), Color::LightGrey);
    const CPoint to = shown.InValue(1);
    const CPoint pages = shown.InValue(4);
    const QImage before = Snapshot(*shown.grid);
    EXPECT_EQ(before.pixel(ToQt(to)), Color::LightGrey);

    Click(*shown.grid, to);
    QImage marked = Snapshot(*shown.grid);
    EXPECT_EQ(marked.pixel(ToQt(to)), ActiveCaption());
    // The value is drawn in white on the fill.
    const CRect toCell = *shown.grid->GetFieldCell(1);
    EXPECT_GT(LightTextOnFill(marked, toCell), 10);
    EXPECT_EQ(shown.grid->EditState(), FieldEditState::FilledMark);

    Click(*shown.grid, pages);
    marked = Snapshot(*shown.grid);
    EXPECT_EQ(marked.pixel(ToQt(to)), Color::LightGrey);
    EXPECT_EQ(marked.pixel(ToQt(pages)), ActiveCaption());
    // The first field is back as it was drawn before any click.
    EXPECT_EQ(marked.copy(ToQt(toCell)), before.copy(ToQt(toCell)));
    EXPECT_TRUE(EqualsFullRepaint(*shown.grid));

    // The right button is told on a field and beside them alike; a left click beside them is not told.
    const CPoint emptyCell{pages.x, shown.grid->GetFieldCell(3)->Center().y};
    RightClick(*shown.grid, shown.InValue(5));
    Click(*shown.grid, emptyCell);
    RightClick(*shown.grid, emptyCell);
    EXPECT_THAT(shown.page->clicks, ElementsAre(Pair(FieldButton::Left, 1U), Pair(FieldButton::Left, 4U),
                                                Pair(FieldButton::Right, 5U), Pair(FieldButton::Right, 0U)));
    EXPECT_EQ(Snapshot(*shown.grid).pixel(ToQt(pages)), Color::LightGrey);
}

TEST(HeaderFieldGrid, WithoutSunkenValuesAFocusRectangleMarksTheFieldThroughRepaintsAndEdits)
{
    GridWindow shown(HeaderGridOption::RaisedFrame);
    const CRect to = *shown.grid->GetFieldCell(1);
    const CRect pages = *shown.grid->GetFieldCell(4);
    // The dots run along the bottom of the value, two pixels above the cell's bottom.
    const auto dots = [&shown](const CRect& cell) {
        const QImage image = Snapshot(*shown.grid);
        return CountIn(image, {cell.Center().x, cell.bottom - 3, cell.right, cell.bottom - 2}, Color::Black);
    };
    const int unmarked = dots(to);

    Click(*shown.grid, shown.InValue(1));
    EXPECT_EQ(shown.grid->EditState(), FieldEditState::FocusMark);
    const int marked = dots(to);
    EXPECT_GT(marked, unmarked + 5);

    // An edit ends with the cell drawn anew, and a full repaint: the mark stays where it is.
    PressKey(shown.EditTo(QStringLiteral("Ann")), Qt::Key_Return);
    shown.grid->Invalidate();
    EXPECT_EQ(dots(to), marked);
    EXPECT_TRUE(EqualsFullRepaint(*shown.grid));

    Click(*shown.grid, shown.InValue(4));
    EXPECT_EQ(dots(to), unmarked);
    EXPECT_GT(dots(pages), unmarked + 5);
}

TEST(HeaderFieldGrid, ClicksDoNothingWhileEditingIsOff)
{
    GridWindow shown;
    shown.grid->EnableEditing(false);
    Click(*shown.grid, shown.InValue(1));
    DoubleClick(*shown.grid, shown.InValue(1));
    EXPECT_EQ(Snapshot(*shown.grid).pixel(ToQt(shown.InValue(1))), Color::LightGrey);
    EXPECT_EQ(shown.grid->ActiveEditor(), nullptr);
    EXPECT_TRUE(shown.page->clicks.empty());
}

TEST(HeaderFieldGrid, ADoubleClickOnAReadOnlyFieldOpensNoEditor)
{
    GridWindow shown;
    DoubleClick(*shown.grid, shown.InValue(4));
    EXPECT_EQ(shown.grid->ActiveEditor(), nullptr);
    EXPECT_EQ(shown.ValueOf(1, 0), "12");
    EXPECT_FALSE(shown.grid->m_bModified);
}

TEST(HeaderFieldGrid, TheEditorOpensEmptySoThatEnterAtOnceEmptiesTheField)
{
    GridWindow shown;
    QWidget& editor = shown.EditTo({});
    EXPECT_EQ(qobject_cast<QLineEdit*>(&editor)->text(), "");
    EXPECT_TRUE(editor.hasFocus());
    // Over the value, and not over the label.
    const CRect cell = *shown.grid->GetFieldCell(1);
    EXPECT_TRUE(shown.grid->ToWidget(cell).contains(editor.geometry()));
    const int editorLeft = shown.grid->ToDevice(editor.geometry().left());
    EXPECT_GT(CountIn(Snapshot(*shown.grid), {cell.left, cell.top, editorLeft, cell.bottom}, Color::Black), 10);

    PressKey(editor, Qt::Key_Return);
    EXPECT_EQ(shown.grid->ActiveEditor(), nullptr);
    EXPECT_EQ(shown.ValueOf(0, 0), "");
    EXPECT_TRUE(shown.grid->m_bModified);
    // Enter ends the edit only: the window around it stays as it was.
    EXPECT_TRUE(shown.window.isVisible());
}

TEST(HeaderFieldGrid, EnterAndEscapeKeepTheTypedText)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        GridWindow shown;
        QWidget& editor = shown.EditTo(QStringLiteral("Ann"));
        PressKey(editor, key);
        EXPECT_EQ(shown.grid->ActiveEditor(), nullptr) << key;
        EXPECT_EQ(shown.ValueOf(0, 0), "Ann") << key;
        EXPECT_TRUE(shown.grid->m_bModified) << key;
    }
}

TEST(HeaderFieldGrid, RetypingTheSameValueLeavesTheGridUnmodified)
{
    GridWindow shown;
    PressKey(shown.EditTo(QStringLiteral("Bob")), Qt::Key_Return);
    EXPECT_EQ(shown.ValueOf(0, 0), "Bob");
    EXPECT_FALSE(shown.grid->m_bModified);
}

TEST(HeaderFieldGrid, APressElsewhereEndsTheEditWithTheTypedTextKept)
{
    struct Case {
        const char* where;
        std::function<void(GridWindow&)> press;
        std::function<bool(GridWindow&)> tookEffect;
    };
    const std::vector<Case> cases{
        {"another widget of the window",
         [](GridWindow& shown) {
             Click(*shown.button, {4, 4});
         },
         [](GridWindow&) { return true; }},
        {"another field of the grid", [](GridWindow& shown) { Click(*shown.grid, shown.InValue(4)); },
         [](GridWindow& shown) { return shown.page->clicks.back() == std::pair(FieldButton::Left, 4U); }},
        {"a tab of the tab widget", [](GridWindow& shown) { ClickTab(shown.tabs, QStringLiteral("Footer")); },
         [](GridWindow& shown) { return shown.tabs.currentIndex() == 1; }},
        {"the menu bar",
         [](GridWindow& shown) {
             QMenuBar& bar = *shown.window.menuBar();
             const QPoint title = bar.actionGeometry(shown.menu->menuAction()).center();
             Click(bar, {qRound(title.x() * bar.devicePixelRatio()), qRound(title.y() * bar.devicePixelRatio())});
         },
         [](GridWindow& shown) { return std::exchange(shown.menu, nullptr)->isVisible(); }},
    };
    for (const Case& item : cases) {
        GridWindow shown;
        QMenu* menu = shown.menu;
        shown.EditTo(QStringLiteral("Ann"));
        item.press(shown);
        EXPECT_EQ(shown.grid->ActiveEditor(), nullptr) << item.where;
        EXPECT_EQ(shown.ValueOf(0, 0), "Ann") << item.where;
        EXPECT_TRUE(item.tookEffect(shown)) << item.where;
        menu->close();
    }
}

TEST(HeaderFieldGrid, AMenuShownByTheKeyboardEndsTheEdit)
{
    GridWindow shown;
    shown.EditTo(QStringLiteral("Ann"));
    shown.menu->popup(shown.window.mapToGlobal(QPoint(20, 20)));
    ProcessEvents();
    EXPECT_EQ(shown.grid->ActiveEditor(), nullptr);
    EXPECT_EQ(shown.ValueOf(0, 0), "Ann");
    shown.menu->close();
}

TEST(HeaderFieldGrid, GoingAwayWithAnEditOpenIsSafe)
{
    auto shown = std::make_unique<GridWindow>();
    shown->EditTo(QStringLiteral("Ann"));
    shown.reset();
    ProcessEvents();
    // A press after the grid has gone reaches no filter of a dead editor.
    QPushButton other(QStringLiteral("Next"));
    int clicked = 0;
    QObject::connect(&other, &QPushButton::clicked, [&clicked] { ++clicked; });
    Activate(other);
    Click(other, {4, 4});
    EXPECT_EQ(clicked, 1);
}

TEST(HeaderFieldGrid, PassesMouseMovesOnToItsParentInTheParentsCoordinates)
{
    GridWindow shown;
    const CPoint at{shown.grid->ToDevice(40), shown.grid->ToDevice(20)};
    MouseMove(*shown.grid, at, Qt::ShiftModifier);
    // The grid stands at (10, 10) on a page that is no CWnd, whose coordinates are Qt's.
    EXPECT_THAT(shown.page->moves, ElementsAre(Pair(HostKey::Shift, CPoint{50, 30})));
}

TEST(HeaderFieldGrid, CreateFailsWithoutAParent)
{
    CHeaderFieldGrid grid;
    grid.AddField(1, 0, QStringLiteral("To"));
    EXPECT_FALSE(grid.Create(nullptr, QRect(0, 0, 100, 40), HeaderGridOption::RaisedFrame, 100));
    EXPECT_FALSE(grid.SetFieldWidth(7, 20));
}

} // namespace
} // namespace kvx::test
