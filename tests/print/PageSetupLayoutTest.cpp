/*
 * Plays the user in the tool's Page Setup dialog and in a property sheet with the layout page,
 * then checks what the tool or the page holds afterwards. A dialog call returns once its dialog
 * has closed, so a test hands its clicks and checks to ExpectDialog first and makes the call
 * second. The queued function must end the dialog itself, by a button, accept or reject. The
 * printers come from the TwoQueues fixture: Office holds A4 and is the one the dialog starts with,
 * Letters holds Letter.
 */
#include "platform/window/Messaging.h"
#include "platform/window/PropertySheet.h"
#include "print/PrinterDefaults.h"
#include "print/PrinterList.h"
#include "print/setup/LayoutPage.h"
#include "print/setup/PageLayoutPreviewWnd.h"
#include "print/setup/PageSetupDlg.h"
#include "print/setup/PagesPerSheetPicker.h"
#include "print/setup/SheetLayoutControls.h"
#include "tests/print/PrintRuns.h"
#include "tests/print/SetupWindows.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/Repaint.h"

#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace kvx::test {
namespace {

/// The picker that is open, or null.
CPagesPerSheetPicker* OpenPicker()
{
    // The picker is a window of its own, so it is found among the application's top-level widgets
    // and not among the dialog's children. A hidden picker is passed over, so one that has closed
    // but still exists counts as not open.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* picker = dynamic_cast<CPagesPerSheetPicker*>(window); picker && picker->isVisible())
            return picker;
    return nullptr;
}

/// The paper's width over its height, as the preview's outline shows it.
double Proportion(const CSheetLayoutControls& controls)
{
    // The cast keeps the division from being done in whole numbers: an outline of 85 by 110 gives
    // 0.77 instead of 0.
    const QRect outline = controls.PreviewGeometry();
    return double(outline.width()) / outline.height();
}

constexpr double LetterProportion = 8.5 / 11;
constexpr double A4Proportion = 210.0 / 297;
// An outline has whole pixels, so its proportion is never exact. Letter is about 0.773 and A4
// about 0.707, some 0.066 apart, so with 0.02 to either side no outline can pass for both papers.
constexpr double ProportionTolerance = 0.02;

// Each test gets a new parent and a new tool, but the passes of a loop inside one test share them.
// A looping test therefore sets the rows and columns again on every pass.
class PageSetupLayout : public TwoQueues {
protected:
    /// Runs the tool's Page Setup; `use` does the user's part, which must close the dialog.
    int RunPageSetup(const std::function<void(CPageSetupDlg&)>& use)
    {
        // Queued before the dialog exists, because PageSetup does not return while it is open.
        // Pending events are worked off first, so that `use` reads sizes and labels of a dialog
        // that has been laid out.
        ExpectDialog<CPageSetupDlg>([&](CPageSetupDlg& dialog) {
            ProcessEvents();
            use(dialog);
        });
        // The tests expect 1 after OK, PageSetupCancelled after Cancel or reject, and 0 when there
        // is no owner.
        return tool.PageSetup(&parent);
    }

    QWidget parent;
    CPrintTool tool;
};

TEST_F(PageSetupLayout, TheDialogKeepsTheToolsChoicesUntilOk)
{
    // Borders start on and annotations off, so one click on each box turns it to the opposite, and
    // a value that was kept can be told from one that was changed.
    tool.m_nRows = 2;
    tool.m_nColumns = 1;
    tool.m_bBorders = true;
    tool.m_bAnnotations = false;
    tool.m_strHeader = "Mine";
    // Without a window to own it there is no dialog.
    EXPECT_EQ(tool.PageSetup(nullptr), 0);

    // The message carries the rows in its high word and the columns in its low word. The shift
    // binds before the bitwise or, so 3U | 2U << 16 is 0x00020003, which the dialog shows as 2x3.
    const auto change = [](CPageSetupDlg& dialog) {
        ClickButton(dialog, "Borders around images");
        ClickButton(dialog, "Print annotations");
        (void)SendMessage(&dialog.Controls(), WM_PAGESPERSHEETCHOSEN, 1, 3U | 2U << 16);
    };

    EXPECT_EQ(RunPageSetup([&](CPageSetupDlg& dialog) {
                  EXPECT_TRUE(ShowsLabel(dialog, "2x1"));
                  change(dialog);
                  EXPECT_TRUE(ShowsLabel(dialog, "2x3"));
                  ClickButton(dialog, "Cancel");
              }),
              CPrintTool::PageSetupCancelled);
    // The dialog already showed 2x3 when it was cancelled, so these checks prove that it works on
    // its own values and writes to the tool on OK.
    EXPECT_EQ(tool.m_nRows, 2);
    EXPECT_EQ(tool.m_nColumns, 1);
    EXPECT_TRUE(tool.m_bBorders);
    EXPECT_FALSE(tool.m_bAnnotations);

    // The same clicks again, from the tool's unchanged values. Had the cancelled run left the
    // borders off in the tool, this click would switch them back on and the check for false would
    // fail.
    EXPECT_EQ(RunPageSetup([&](CPageSetupDlg& dialog) {
                  change(dialog);
                  dialog.accept();
              }),
              1);
    EXPECT_EQ(tool.m_nRows, 2);
    EXPECT_EQ(tool.m_nColumns, 3);
    EXPECT_FALSE(tool.m_bBorders);
    EXPECT_TRUE(tool.m_bAnnotations);
    // 2 rows of 3 columns; the layout's count follows from the grid.
    EXPECT_EQ(tool.m_layout.m_nPagesPerSheet, 6);
    // The dialog offers no header, so the tool's stays its own.
    EXPECT_EQ(tool.m_strHeader, "Mine");
    EXPECT_EQ(tool.m_layout.m_strHeader, "Mine");
}

TEST_F(PageSetupLayout, APickerAnswerOfNothingChangesNothing)
{
    // The answer sent below has zero in both halves, no rows and no columns. Starting from 2x2
    // shows that the old grid stays, with its 4 pages, and is not replaced by 0x0 or 1x1.
    tool.m_nRows = 2;
    tool.m_nColumns = 2;
    EXPECT_EQ(RunPageSetup([&](CPageSetupDlg& dialog) {
                  (void)SendMessage(&dialog.Controls(), WM_PAGESPERSHEETCHOSEN, 1, 0U);
                  EXPECT_TRUE(ShowsLabel(dialog, "2x2"));
                  dialog.accept();
              }),
              1);
    EXPECT_EQ(tool.m_layout.m_nPagesPerSheet, 4);
}

TEST_F(PageSetupLayout, TheNextRunPrintsThePagesPerSheetChosen)
{
    FaxHandler handler(WriteSampleFax("four.fxs", 4));
    // No answer is queued for a print dialog or a printing window, so the run has to go through
    // without either.
    handler.m_job.m_bUsePrintDialog = false;
    handler.m_job.m_bShowPrintingDialog = false;
    // The namespace is needed: inside a test body a plain SetUp would find the fixture's own
    // method and hide this function.
    test::SetUp(tool, handler, 4);
    EXPECT_EQ(RunPageSetup([&](CPageSetupDlg& dialog) {
                  (void)SendMessage(&dialog.Controls(), WM_PAGESPERSHEETCHOSEN, 1, 2U | 2U << 16);
                  dialog.accept();
              }),
              1);

    NotifyWindow window;
    // The run is awaited in two steps, first the end notice at the window, then the job at the
    // server. The PDF is read last, since it has to have arrived by then.
    ASSERT_TRUE(tool.Run(&window, "Four", &tool, false));
    ASSERT_TRUE(window.WaitForEnd());
    // The notices still count the four fax pages one by one, while the printed file has a single
    // page, as a 2 x 2 grid takes all four.
    EXPECT_EQ(window.received, PagesThen(1, 4, PrintNotify::Done));
    ASSERT_TRUE(server.WaitForJobs("Office", 1));
    EXPECT_EQ(ReadPdfInfo(server.OutputPdf("Office")).pages, 1);
}

TEST_F(PageSetupLayout, DraggingInThePickerChoosesItsCells)
{
    // FramedCells finds cells by their frames, so without borders it would report none.
    tool.m_bBorders = true;
    EXPECT_EQ(RunPageSetup([&](CPageSetupDlg& dialog) {
                  ClickButton(dialog, "Modify");
                  CPagesPerSheetPicker* picker = OpenPicker();
                  ASSERT_NE(picker, nullptr);
                  const QPushButton* modify = nullptr;
                  // The button's text holds the mnemonic sign, which ClickButton does without. The
                  // button itself is needed here to learn where it stands on the screen.
                  for (const QPushButton* button : dialog.findChildren<QPushButton*>())
                      if (button->text() == "&Modify")
                          modify = button;
                  ASSERT_NE(modify, nullptr);
                  // The picker opens with its top left corner at the button's lower left one. Both
                  // are compared in screen coordinates, as the picker is a top-level window.
                  EXPECT_EQ(picker->geometry().topLeft(), modify->mapToGlobal(QPoint(0, modify->height())));

                  // From row 0, column 0 to row 0, column 1 makes one row of two columns. The end
                  // of the drag is the choice: the picker closes without a further click.
                  Drag(*picker, {picker->CellRect(0, 0).Center(), picker->CellRect(0, 1).Center()});
                  EXPECT_EQ(OpenPicker(), nullptr);
                  EXPECT_TRUE(ShowsLabel(dialog, "1x2"));
                  CPageLayoutPreviewWnd* preview = dialog.Controls().Preview();
                  ASSERT_NE(preview, nullptr);
                  // A QSize gives the width first, so the columns come before the rows: the label
                  // 1x2 matches QSize(2, 1).
                  EXPECT_EQ(FramedCells(*preview), QSize(2, 1));
                  dialog.accept();
              }),
              1);
    EXPECT_EQ(tool.m_nRows, 1);
    EXPECT_EQ(tool.m_nColumns, 2);
    EXPECT_EQ(tool.m_layout.m_nPagesPerSheet, 2);
}

TEST_F(PageSetupLayout, SetupBringsTheChosenPrintersPaper)
{
    EXPECT_EQ(RunPageSetup([&](CPageSetupDlg& dialog) {
                  EXPECT_TRUE(ShowsLabel(dialog, "A4 210 x 297 mm"));
                  EXPECT_TRUE(ShowsLabel(dialog, "Office on CUPS"));
                  EXPECT_NEAR(Proportion(dialog.Controls()), A4Proportion, ProportionTolerance);

                  // The print setup opens from within the click on Setup, which waits for it, so
                  // its answer is queued before the click.
                  ExpectDialog<QPrintDialog>([](QPrintDialog& setup) {
                      SelectPrinter(setup, "Letters");
                      PrintFrom(setup);
                  });
                  ClickButton(dialog, "Setup...");
                  EXPECT_TRUE(ShowsLabel(dialog, "Letter 8 1/2 x 11 in"));
                  EXPECT_TRUE(ShowsLabel(dialog, "Letters on CUPS"));
                  EXPECT_TRUE(ShowsLabel(dialog, "Portrait"));
                  const CSheetLayoutControls& controls = dialog.Controls();
                  EXPECT_NEAR(Proportion(controls), LetterProportion, ProportionTolerance);
                  // Upright paper keeps the frame's height and stands in its middle.
                  EXPECT_EQ(controls.PreviewGeometry().height(), controls.FrameSize().height());
                  // Halving whole pixels can put the middle one pixel off, hence the tolerance of
                  // 1.
                  EXPECT_NEAR(controls.PreviewGeometry().center().x(), controls.FrameSize().width() / 2, 1);

                  // Cancelled, the print setup leaves the dialog as it was.
                  ExpectDialog<QPrintDialog>([](QPrintDialog& setup) { setup.reject(); });
                  ClickButton(dialog, "Setup...");
                  EXPECT_TRUE(ShowsLabel(dialog, "Letter 8 1/2 x 11 in"));
                  dialog.reject();
              }),
              CPrintTool::PageSetupCancelled);
}

TEST_F(PageSetupLayout, ThePickerOffersMoreColumnsAcrossThePaperAndMoreThanTheSheetHas)
{
    struct Case {
        int orientation;
        int rows, columns;
        int rowsOffered, columnsOffered;
    };
    // A 1 x 1 sheet gets 2 x 2 on upright paper and 2 x 3 on paper lying across. 3 x 4 goes beyond
    // that and is offered with one more row and column, 4 x 5, while 2 x 3 on paper lying across
    // fits the offer and leaves it as it is.
    const Case cases[] = {{DevMode::Portrait, 1, 1, 2, 2},
                          {DevMode::Landscape, 1, 1, 2, 3},
                          {DevMode::Portrait, 3, 4, 4, 5},
                          {DevMode::Landscape, 2, 3, 2, 3}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.orientation << ": " << test.rows << " x " << test.columns);
        // The dialog takes the orientation from the default printer when it opens, so it is set
        // before. The mode lasts beyond one pass, which is why each case sets its own.
        ASSERT_TRUE(CPrinterList::SetDefaultPrinterMode(test.orientation, 0, 0));
        tool.m_nRows = test.rows;
        tool.m_nColumns = test.columns;
        EXPECT_EQ(RunPageSetup([&](CPageSetupDlg& dialog) {
                      const bool across = test.orientation == DevMode::Landscape;
                      EXPECT_TRUE(ShowsLabel(dialog, across ? "Landscape" : "Portrait"));
                      const QRect outline = dialog.Controls().PreviewGeometry();
                      EXPECT_EQ(outline.width() > outline.height(), across);

                      ClickButton(dialog, "Modify");
                      CPagesPerSheetPicker* picker = OpenPicker();
                      ASSERT_NE(picker, nullptr);
                      EXPECT_EQ(picker->RowsShown(), test.rowsOffered);
                      EXPECT_EQ(picker->ColumnsShown(), test.columnsOffered);
                      // Closed without a new choice, the picker sends the one it opened with.
                      picker->close();
                      // Lets whatever the closing picker has posted arrive before the label is
                      // read; otherwise a wrong answer could come too late to be seen.
                      ProcessEvents();
                      EXPECT_TRUE(ShowsLabel(dialog, QStringLiteral("%1x%2").arg(test.rows).arg(test.columns)));
                      dialog.accept();
                  }),
                  1);
        EXPECT_EQ(tool.m_layout.m_nPagesPerSheet, test.rows * test.columns);
    }
}

TEST_F(PageSetupLayout, TheLayoutPageShowsTheSheetsRowsAndColumns)
{
    CPropertySheet sheet("Page Setup", nullptr);
    CPageSetupLayoutPage& page = sheet.AddPage<CPageSetupLayoutPage>();
    // The fields are filled before DoModal, which shows them in the controls, and read after it,
    // when OK has written them back. The borders are not set here: the frames found below show
    // that they start switched on.
    page.m_nRows = 2;
    page.m_nColumns = 3;
    page.m_bAnnotations = true;
    ExpectDialog<CPropertySheet>([&](CPropertySheet& shown) {
        ProcessEvents();
        EXPECT_TRUE(ShowsLabel(shown, "2x3"));
        CPageLayoutPreviewWnd* preview = page.Controls().Preview();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(FramedCells(*preview), QSize(3, 2));

        ClickButton(shown, "Borders around images");
        EXPECT_EQ(FramedCells(*preview), QSize(0, 0));
        ClickButton(shown, "Borders around images");
        EXPECT_EQ(FramedCells(*preview), QSize(3, 2));
        // The third click on the borders leaves them off, and the one click on the annotations
        // turns them from on to off, so both are expected false after OK.
        ClickButton(shown, "Borders around images");
        ClickButton(shown, "Print annotations");
        shown.accept();
    });
    ASSERT_TRUE(sheet.DoModal());
    EXPECT_EQ(page.m_nRows, 2);
    EXPECT_EQ(page.m_nColumns, 3);
    EXPECT_FALSE(page.m_bBorders);
    EXPECT_FALSE(page.m_bAnnotations);
}

TEST_F(PageSetupLayout, TheLayoutPageTakesItsOrientationFromThePrinterWhenThereIsOne)
{
    struct Case {
        bool printer;
        bool loadedPortrait;
        const char* orientation;
        const char* paper;
    };
    // Both cases load the page as landscape, so a portrait page at the end can have come from the
    // printer alone. The case without a printer stands last because the queues, once removed, do
    // not return within the test.
    const Case cases[] = {{true, false, "Portrait", "A4 210 x 297 mm"}, {false, false, "Landscape", ""}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.printer ? "with a printer" : "without");
        if (!test.printer) {
            server.RemoveQueues();
            ResetPrinterDefaults();
        }
        CPropertySheet sheet("Page Setup", nullptr);
        CPageSetupLayoutPage& page = sheet.AddPage<CPageSetupLayoutPage>();
        page.m_bPortrait = test.loadedPortrait;
        ExpectDialog<CPropertySheet>([&](CPropertySheet& shown) {
            ProcessEvents();
            EXPECT_TRUE(ShowsLabel(shown, test.orientation));
            const CSheetLayoutControls& controls = page.Controls();
            if (test.printer) {
                EXPECT_TRUE(ShowsLabel(shown, test.paper));
                EXPECT_NEAR(Proportion(controls), A4Proportion, ProportionTolerance);
            } else {
                // Without a paper the preview covers the whole frame.
                EXPECT_EQ(controls.PreviewGeometry(), QRect({}, controls.FrameSize()));
            }
            shown.accept();
        });
        ASSERT_TRUE(sheet.DoModal());
        // With a printer, its portrait replaces the loaded false; without one, the loaded false
        // comes back unchanged. The expected value therefore equals `printer` in both cases.
        EXPECT_EQ(page.m_bPortrait, test.printer);
    }
}

} // namespace
} // namespace kvx::test
