/*
 * Plays the user in the page setup sheet and checks the layout it writes. The fixture's Run gives
 * the sheet its layout, queues the test's clicks, opens the sheet modally and, after OK, applies
 * the sheet's choices to that same layout. Several runs in one test therefore build on each other,
 * while a cancelled run leaves the layout as it was. The helpers find buttons and lists by the
 * text they show, so a changed caption or list entry has to be changed here as well.
 */
#include "print/setup/PageSetupSheet.h"

#include "print/PageLayout.h"
#include "print/setup/FooterPage.h"
#include "print/setup/HeaderFieldGrid.h"
#include "print/setup/HeaderPage.h"
#include "print/setup/LayoutPage.h"
#include "print/setup/PageNumberPreviewWnd.h"
#include "print/setup/SheetLayoutControls.h"
#include "tests/print/PrintRuns.h"
#include "tests/print/SetupWindows.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Repaint.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace kvx::test {
namespace {

// These numbers name a field for GetFieldCell and are not positions. Value takes a column and a
// row instead, where To is found at 0, 0 and Subject at 0, 2.
constexpr std::uint32_t To = 1;
constexpr std::uint32_t Subject = 3;

QStringList Tabs(QWidget& sheet)
{
    QStringList titles;
    // The result is used without a check, so the sheet must hold a tab widget.
    const QTabWidget& tabs = *sheet.findChild<QTabWidget*>();
    for (int tab = 0; tab < tabs.count(); ++tab)
        titles << tabs.tabText(tab);
    return titles;
}

bool IsChecked(QWidget& page, const QString& button)
{
    for (const QRadioButton* radio : page.findChildren<QRadioButton*>())
        if (radio->text() == button)
            return radio->isChecked();
    // A caption that matches no button is reported here, so that a mistyped name is not mistaken
    // for a button that is merely unchecked.
    ADD_FAILURE() << "No button " << qPrintable(button);
    return false;
}

/// The list of a page whose current entry is one of `entries`.
QComboBox& ListShowing(QWidget& page, const QStringList& entries)
{
    // The match is on the current entry, so the answer depends on what is selected at the time,
    // and the first list that fits wins. The entries passed must not fit another list of the page.
    for (QComboBox* list : page.findChildren<QComboBox*>())
        if (entries.contains(list->currentText()))
            return *list;
    // A reference cannot be null, so a missing list is thrown instead of returned.
    throw std::runtime_error("no such list");
}

QComboBox& AlignmentList(QWidget& page)
{
    return ListShowing(page, {"Left", "Center", "Right"});
}

/// The one list of the Header page that offers no number and no alignment.
QComboBox& FaceList(QWidget& page)
{
    // The size list is ruled out by being editable and the alignment list by offering Center,
    // which leaves the faces.
    for (QComboBox* list : page.findChildren<QComboBox*>())
        if (!list->isEditable() && list->findText("Center") < 0)
            return *list;
    throw std::runtime_error("no face list");
}

/// Double-clicks a field's value and types `text` into the editor that opens.
QWidget& EditField(CHeaderFieldGrid& grid, std::uint32_t field, const QString& text)
{
    const CRect cell = grid.GetFieldCell(field).value();
    // The click goes near the cell's right edge, where the value stands, and not on the label
    // before it. ToDevice scales the distance to the display.
    DoubleClick(grid, {cell.right - grid.ToDevice(8), cell.Center().y});
    QWidget* editor = grid.ActiveEditor();
    EXPECT_NE(editor, nullptr);
    if (editor)
        TypeText(*editor, text);
    // When no editor opened, the failure is already recorded, and the grid stands in so that the
    // caller still gets a valid reference.
    return editor ? *editor : grid;
}

/// The subject stands alone in its row, across the whole grid.
bool SubjectSpansTheGrid(const CHeaderFieldGrid& grid)
{
    // Nine tenths leaves room for margins: in a grid 400 wide the cell must be wider than 360. A
    // field sharing its row with another would stay well below that.
    return grid.GetFieldCell(Subject)->Width() > grid.GetClientRect().Width() * 9 / 10;
}

QString Value(const CHeaderFieldGrid& grid, int column, int row)
{
    QString label;
    QString value;
    // A cell that does not exist fails the test with its position, and the value returned is
    // empty.
    EXPECT_TRUE(grid.GetCellText(column, row, label, value)) << column << ", " << row;
    return value;
}

/// Types lines into the custom edit at its end, each after a new line but the first when `after` is false.
void TypeLines(QPlainTextEdit& edit, const QStringList& lines, bool after)
{
    // Moves behind any text already there, so that the typing adds to it and does not split it.
    PressKey(edit, Qt::CTRL | Qt::Key_End);
    for (int line = 0; line < lines.size(); ++line) {
        if (line > 0 || after)
            PressKey(edit, Qt::Key_Return);
        TypeText(edit, lines[line]);
    }
}

/// A layout of 2 rows and 3 columns for a document of 12 pages, in a sheet owned by a window of the program.
class PageSetupSheet : public TwoQueues {
protected:
    void SetUp() override
    {
        // The base comes first, since it prepares the print queues for the test.
        TwoQueues::SetUp();
        layout.m_nRows = 2;
        layout.m_nColumns = 3;
        layout.m_nPageCount = 12;
        // A fixed place and size, because the sheet is expected to open centred over its owner.
        owner.setGeometry(100, 80, 900, 700);
        Activate(owner);
    }

    /// Runs the sheet on the layout and, after OK, applies it. `use` does the user's part, which must close it.
    bool Run(const std::function<void(CPrintPageSetupSheet&)>& use, std::uint32_t mask = PageSetupPage::All)
    {
        CPrintPageSetupSheet sheet(&owner);
        sheet.SetPageMask(mask);
        // The sheet gets the address of the fixture's layout, which outlives it. The mask and the
        // layout are both set before DoModal, which builds the sheet from them.
        sheet.m_pLayout = &layout;
        ExpectDialog<CPrintPageSetupSheet>([&](CPrintPageSetupSheet& shown) {
            ProcessEvents();
            use(shown);
        });
        // On Cancel nothing is applied and Run returns false, which is how the tests tell the two
        // endings apart.
        if (!sheet.DoModal())
            return false;
        // The sheet has closed by now, so it must still hold the user's choices at this point.
        sheet.ApplyToLayout(layout);
        return true;
    }

    CPrintPageLayout layout;
    QWidget owner;
};

TEST_F(PageSetupSheet, WritesTheSheetsShapeTheHeaderFieldsAndThePageNumber)
{
    // Deliberately at odds with the 2 x 3 grid, so that the 6 expected at the end shows the count
    // was worked out again and not carried over.
    layout.m_nPagesPerSheet = 1;
    ASSERT_TRUE(Run([this](CPrintPageSetupSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Page Setup");
        EXPECT_EQ(Tabs(sheet), (QStringList{"Layout", "Header", "Footer"}));
        EXPECT_NEAR(sheet.frameGeometry().center().x(), owner.frameGeometry().center().x(), 2);
        EXPECT_NEAR(sheet.frameGeometry().center().y(), owner.frameGeometry().center().y(), 2);

        EXPECT_TRUE(ShowsLabel(sheet, "2x3"));
        CPageLayoutPreviewWnd* preview = sheet.LayoutPage()->Controls().Preview();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(FramedCells(*preview), QSize(3, 2));

        ClickTab(sheet, "Header");
        CPageSetupHeaderPage& header = *sheet.HeaderPage();
        EXPECT_TRUE(IsChecked(header, "No header"));
        ClickButton(sheet, "Default");
        CHeaderFieldGrid* grid = header.FieldGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->isVisible());
        EXPECT_TRUE(SubjectSpansTheGrid(*grid));
        // End selects the last entry of the list, which is Right.
        PressKey(AlignmentList(header), Qt::Key_End);
        EditField(*grid, To, "Ann");

        // Leaving the page by its tab ends the edit with what was typed.
        ClickTab(sheet, "Footer");
        EXPECT_EQ(grid->ActiveEditor(), nullptr);
        EXPECT_EQ(Value(*grid, 0, 0), "Ann");
        ClickButton(sheet, "Page number");
        ClickButton(sheet, "OK");
    }));
    EXPECT_EQ(layout.m_nPagesPerSheet, 6);
    EXPECT_EQ(layout.m_nHeaderMode, 1);
    // Each field takes two lines, its label and its value, and an empty value keeps its line. Ann
    // was typed; the 12 is the layout's page count, entered by the sheet.
    EXPECT_EQ(layout.m_strHeader, "To:\nAnn\nFrom:\n\nSent:\n\nPages:\n12\nSubject:\n\n");
    // A row has two fields of a label and a value each, which makes 4 columns. To and From, Sent
    // and Pages, then Subject by itself make 3 rows.
    EXPECT_EQ(layout.m_nHeaderColumns, 4);
    EXPECT_EQ(layout.m_nHeaderRows, 3);
    EXPECT_EQ(layout.m_nHeaderAlign, AlignRight);
    // The footer holds a mark for the page number and not a number. Its alignment was not touched,
    // so Centre is what the sheet starts with.
    EXPECT_EQ(layout.m_strFooter, "@P");
    EXPECT_EQ(layout.m_nFooterMode, 1);
    EXPECT_EQ(layout.m_nFooterAlign, AlignCentre);
}

TEST_F(PageSetupSheet, ACustomHeaderSurvivesReopeningAndIsOneCellAcrossAndALineARow)
{
    // The returned function runs after `customize` has ended, so it holds copies of the lines and
    // the flag; references to the parameters would no longer be valid.
    const auto customize = [](const QStringList& lines, bool after) {
        return [lines, after](CPrintPageSetupSheet& sheet) {
            ClickTab(sheet, "Header");
            ClickButton(sheet, "Customize");
            QPlainTextEdit* edit = sheet.HeaderPage()->CustomEdit();
            ASSERT_NE(edit, nullptr);
            TypeLines(*edit, lines, after);
            ClickButton(sheet, "OK");
        };
    };
    ASSERT_TRUE(Run(customize({"Top secret"}, false)));
    EXPECT_EQ(layout.m_strHeader, "Top secret");
    EXPECT_EQ(layout.m_nHeaderMode, 2);

    // A text that begins with "To" but is no header fields stays the user's own.
    ASSERT_TRUE(Run([](CPrintPageSetupSheet& sheet) {
        ClickTab(sheet, "Header");
        EXPECT_TRUE(IsChecked(*sheet.HeaderPage(), "Customize"));
        ASSERT_NE(sheet.HeaderPage()->CustomEdit(), nullptr);
        EXPECT_EQ(sheet.HeaderPage()->CustomEdit()->toPlainText(), "Top secret");
        ClickButton(sheet, "OK");
    }));
    // Opening the sheet and pressing OK without an edit must not alter the text. A custom header
    // is one column wide with a row per line, here 1 by 1.
    EXPECT_EQ(layout.m_strHeader, "Top secret");
    EXPECT_EQ(layout.m_nHeaderColumns, 1);
    EXPECT_EQ(layout.m_nHeaderRows, 1);

    // The edit now opens with "Top secret", so `after` is true and a new line is typed first. Two
    // added lines make 3 rows.
    ASSERT_TRUE(Run(customize({"Eyes only", "Burn after reading"}, true)));
    EXPECT_EQ(layout.m_strHeader, "Top secret\nEyes only\nBurn after reading");
    EXPECT_EQ(layout.m_nHeaderColumns, 1);
    EXPECT_EQ(layout.m_nHeaderRows, 3);
}

TEST_F(PageSetupSheet, CustomizeThenNoHeaderLeavesNoHeader)
{
    // Starts from a header with fields and then has custom text typed, so there are two texts that
    // could wrongly survive. The button chosen last decides: both are dropped and the mode becomes
    // 0.
    layout.m_nHeaderMode = 1;
    layout.m_strHeader = "To:\nBob\nFrom:\n\nSent:\n\nPages:\n\nSubject:\n\n";
    ASSERT_TRUE(Run([](CPrintPageSetupSheet& sheet) {
        ClickTab(sheet, "Header");
        ClickButton(sheet, "Customize");
        TypeLines(*sheet.HeaderPage()->CustomEdit(), {"Draft"}, false);
        ClickButton(sheet, "No header");
        ClickButton(sheet, "OK");
    }));
    EXPECT_EQ(layout.m_strHeader, "");
    EXPECT_EQ(layout.m_nHeaderMode, 0);
}

TEST_F(PageSetupSheet, OnlyAHeaderFieldsTextFillsTheFieldsAndAnyOtherShowsInTheCustomEdit)
{
    struct Case {
        const char* text;
        int pageCount;
        const char* to;
        const char* pages;
        const char* subject;
        const char* custom;
    };
    // The first text is a proper list of fields, so it fills the grid and leaves the custom edit
    // empty. Its Pages value of 3 is not used: the number comes from the document, and a count of
    // 0 shows as nothing. The other texts are no field lists, so the grid stays empty but for the
    // 12 pages.
    const Case cases[] = {
        {"To:\nBob\nFrom:\nMe\nSent:\nMonday\nPages:\n3\nSubject:\nHi\n", 0, "Bob", "", "Hi", ""},
        {"Top secret", 12, "", "12", "", "Top secret"},
        {"To whom it may concern\nHello", 12, "", "12", "", "To whom it may concern\nHello"},
        {"", 12, "", "12", "", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        layout.m_nHeaderMode = 1;
        layout.m_strHeader = test.text;
        layout.m_nPageCount = test.pageCount;
        EXPECT_FALSE(Run([&test](CPrintPageSetupSheet& sheet) {
            ClickTab(sheet, "Header");
            const CHeaderFieldGrid* grid = sheet.HeaderPage()->FieldGrid();
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(Value(*grid, 0, 0), test.to);
            EXPECT_EQ(Value(*grid, 1, 1), test.pages);
            EXPECT_EQ(Value(*grid, 0, 2), test.subject);
            ClickButton(sheet, "Customize");
            EXPECT_EQ(sheet.HeaderPage()->CustomEdit()->toPlainText(), test.custom);
            ClickButton(sheet, "Cancel");
        }));
        // Customize was clicked before Cancel, yet neither the text nor the mode may have changed.
        EXPECT_EQ(layout.m_strHeader, test.text);
        EXPECT_EQ(layout.m_nHeaderMode, 1);
    }
}

TEST_F(PageSetupSheet, WithHeaderAndFooterOnlyStillWritesTheLayoutItWasLoadedWith)
{
    // The mask leaves out the Layout page, so these values have no controls in the sheet and must
    // pass through it unchanged. The pages per sheet are the exception: they are set to 1 and come
    // back as 2 x 3 = 6.
    layout.m_bBorders = false;
    layout.m_bAnnotations = true;
    layout.m_bLandscape = true;
    layout.m_nPageNumber = 4;
    layout.m_nPagesPerSheet = 1;
    ASSERT_TRUE(Run(
        [](CPrintPageSetupSheet& sheet) {
            EXPECT_EQ(Tabs(sheet), (QStringList{"Header", "Footer"}));
            ClickButton(sheet, "OK");
        },
        PageSetupPage::Header | PageSetupPage::Footer));
    EXPECT_EQ(layout.m_nRows, 2);
    EXPECT_EQ(layout.m_nColumns, 3);
    EXPECT_EQ(layout.m_nPagesPerSheet, 6);
    EXPECT_FALSE(layout.m_bBorders);
    EXPECT_TRUE(layout.m_bAnnotations);
    EXPECT_TRUE(layout.m_bLandscape);
    EXPECT_EQ(layout.m_nPageNumber, 4);
}

TEST_F(PageSetupSheet, APressOnTheSheetsCaptionEndsAFieldEditWithTheTypedTextKept)
{
    // Mode 1 makes the Header page open with its fields. It is the one page in the mask, so no tab
    // needs a click before the grid is used.
    layout.m_nHeaderMode = 1;
    ASSERT_TRUE(Run(
        [](CPrintPageSetupSheet& sheet) {
            CHeaderFieldGrid* grid = sheet.HeaderPage()->FieldGrid();
            ASSERT_NE(grid, nullptr);
            // Made before the sheet was laid out, and laid out again since.
            EXPECT_TRUE(SubjectSpansTheGrid(*grid));
            EditField(*grid, To, "Ann");
            // The window system tells of a press on the title bar as one outside the client area.
            const QPointF caption(sheet.width() / 2.0, -10);
            QMouseEvent press(QEvent::NonClientAreaMouseButtonPress, caption, sheet.mapToGlobal(caption),
                              Qt::LeftButton, Qt::LeftButton, {});
            // The press goes to the sheet and not to the grid, so the grid has to learn of it from
            // the sheet's event. Delivery is immediate, and ProcessEvents then works off what it
            // may have posted.
            QApplication::sendEvent(&sheet, &press);
            ProcessEvents();
            EXPECT_EQ(grid->ActiveEditor(), nullptr);
            EXPECT_EQ(Value(*grid, 0, 0), "Ann");
            ClickButton(sheet, "OK");
        },
        PageSetupPage::Header));
    EXPECT_EQ(GetTextLine(layout.m_strHeader, 1), "Ann");
}

TEST_F(PageSetupSheet, TheFooterPreviewFollowsTheAlignment)
{
    layout.m_nFooterMode = 1;
    layout.m_nFooterAlign = AlignLeft;
    ASSERT_TRUE(Run([](CPrintPageSetupSheet& sheet) {
        ClickTab(sheet, "Footer");
        CPageSetupFooterPage& footer = *sheet.FooterPage();
        EXPECT_TRUE(IsChecked(footer, "Page number"));
        CPageNumberPreviewWnd* preview = footer.PageNumberPreview();
        ASSERT_NE(preview, nullptr);
        const QImage left = Snapshot(*preview);
        PressKey(AlignmentList(footer), Qt::Key_End);
        const QImage right = Snapshot(*preview);

        // The number moves from the left to the right of the page picture, the second quarter of the preview.
        const CRect client = preview->GetClientRect();
        // In a preview 240 wide the page picture runs from 60 to 120.
        const int pictureLeft = client.Width() / 4;
        const int pictureRight = client.Width() / 2;
        int changed = 0;
        for (int y = 0; y < client.Height(); ++y) {
            for (int x = 0; x < client.Width(); ++x) {
                if (left.pixel(x, y) == right.pixel(x, y))
                    continue;
                ++changed;
                // A pixel darker in the first snapshot belongs to the number on the left, and one
                // darker in the second to the number on the right. With the picture at 60 to 120,
                // x = 63 gives third 0 and x = 117 gives third 2; a change in the middle third
                // fails.
                const bool inkOnLeft = qGray(left.pixel(x, y)) < qGray(right.pixel(x, y));
                const int third = (x - pictureLeft) * 3 / (pictureRight - pictureLeft);
                EXPECT_EQ(third, inkOnLeft ? 0 : 2) << x << ", " << y;
                EXPECT_GT(y, client.Height() * 3 / 4) << x << ", " << y;
            }
        }
        // Two equal snapshots would pass through the loop without a single check, so some change
        // is required.
        EXPECT_GT(changed, 10);
        ClickButton(sheet, "OK");
    }));
    EXPECT_EQ(layout.m_strFooter, "@P");
    EXPECT_EQ(layout.m_nFooterAlign, AlignRight);
}

TEST_F(PageSetupSheet, ThePageNumberShowsTheAlignmentChosenBeforeIt)
{
    // The footer starts without a page number, and the alignment is changed while it is still off.
    // The preview must use the list's current choice when the number is switched on, not the Left
    // it was loaded with.
    layout.m_nFooterMode = 0;
    layout.m_nFooterAlign = AlignLeft;
    ASSERT_TRUE(Run([](CPrintPageSetupSheet& sheet) {
        ClickTab(sheet, "Footer");
        CPageSetupFooterPage& footer = *sheet.FooterPage();
        PressKey(AlignmentList(footer), Qt::Key_End);
        ClickButton(footer, "Page number");
        CPageNumberPreviewWnd* preview = footer.PageNumberPreview();
        ASSERT_NE(preview, nullptr);
        const QImage first = Snapshot(*preview);
        // Choosing Right again draws the preview as the alignment list says.
        PressKey(AlignmentList(footer), Qt::Key_Home);
        // Going to Left and back to Right makes the preview draw anew. An equal picture proves
        // that the first one was already aligned right.
        PressKey(AlignmentList(footer), Qt::Key_End);
        EXPECT_EQ(first, Snapshot(*preview));
        ClickButton(sheet, "OK");
    }));
    EXPECT_EQ(layout.m_nFooterAlign, AlignRight);
}

TEST_F(PageSetupSheet, TheHeaderTakesAListedFaceAndTheNearestListedSize)
{
    struct Case {
        const char* face;
        int size;
        int sizeShown;
        bool listed;
    };
    // 13 is shown as 12 and 150 as 72, but 500 is not drawn to 72 and falls to 8. The last case
    // shows that face and size are settled separately: the unknown face is replaced while its size
    // of 10 stays.
    const Case cases[] = {{"MS Sans Serif", 8, 8, true},
                          {"MS Sans Serif", 13, 12, true},
                          {"MS Sans Serif", 150, 72, true},
                          {"MS Sans Serif", 500, 8, true},
                          {"No Such Face", 10, 10, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.face << " " << test.size);
        // Each run writes its result into the layout, so the face and the size are set again for
        // every case.
        layout.m_strFaceName = test.face;
        layout.m_nPointSize = test.size;
        QString firstFace;
        ASSERT_TRUE(Run([&](CPrintPageSetupSheet& sheet) {
            ClickTab(sheet, "Header");
            // Finding the list is itself the check of the size shown, since ListShowing throws
            // when no list has that entry selected.
            QComboBox& sizes = ListShowing(*sheet.HeaderPage(), {QString::number(test.sizeShown)});
            EXPECT_TRUE(sizes.isEditable());
            // The faces are in alphabetical order, and a face that is not there gives way to the first.
            const QComboBox& faces = FaceList(*sheet.HeaderPage());
            // With fewer than two faces the loop below would compare nothing.
            ASSERT_GT(faces.count(), 1);
            for (int face = 1; face < faces.count(); ++face)
                EXPECT_LE(faces.itemText(face - 1).compare(faces.itemText(face), Qt::CaseInsensitive), 0);
            // Kept outside the function because the installed faces differ between machines, and
            // the written face can be compared only after the sheet has closed.
            firstFace = faces.itemText(0);
            EXPECT_EQ(faces.currentText(), test.listed ? QString(test.face) : firstFace);
            ClickButton(sheet, "OK");
        }));
        EXPECT_EQ(layout.m_strFaceName, test.listed ? QString(test.face) : firstFace);
        EXPECT_EQ(layout.m_nPointSize, test.sizeShown);
    }
}

} // namespace
} // namespace kvx::test
