/*
 * Checks the arithmetic and state of CPrintJob and the sheet count of CPrintHandler without
 * sending anything to a printer. The layout tests set fields or call the static functions
 * directly, while the mapping and range tests take a job through BeginPrinting and EndDoc as a
 * preview, with a PDF file standing as the printer DC. One test also draws into an image and reads
 * its pixels back.
 */
#include "print/PrintJob.h"

#include "platform/print/PrinterDC.h"
#include "print/PrintHandler.h"
#include "tests/support/TestFiles.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

struct CellCase {
    int index;
    int columns;
    int rows;
    CRect area;
    CRect cell;
};

TEST(PrintJob, CellsFillTheGridRowByRowWithNoColumnsOrRowsAsOne)
{
    const CRect area{0, 0, 1000, 1400};
    // Indexes count from 0 along each row. Index 3 of 2 x 2 is column 3 % 2 = 1, row 3 / 2 = 1, so
    // its cell is 500 to 1000 by 700 to 1400, and a margin of 2 on each side gives {502, 702, 998,
    // 1398}. Counts below 1 act as 1, and an area without width or height gives an empty cell.
    const CellCase cases[] = {
        {3, 2, 2, area, {502, 702, 998, 1398}}, {0, 2, 2, area, {2, 2, 498, 698}},
        {1, 2, 2, area, {502, 2, 998, 698}},    {0, 0, 0, area, {2, 2, 998, 1398}},
        {1, -1, 2, area, {2, 702, 998, 1398}},  {0, 2, -5, area, {2, 2, 498, 1398}},
        {0, 2, 2, {0, 0, 0, 1400}, {}},         {0, 2, 2, {0, 0, 1000, 0}, {}},
    };
    for (const CellCase& test : cases) {
        EXPECT_EQ(CPrintJob::GetCellRect(test.index, test.columns, test.rows, test.area), test.cell)
            << test.index << " of " << test.columns << " x " << test.rows;
    }
}

TEST(PrintJob, BandsTakeTheirHeightAndTwoFromTheSheetAndTheBodyKeepsTheRest)
{
    CPrintJob job;
    // The band and body rectangles derive from this one, so it is set before any of them is asked
    // for.
    job.m_rectPage = {0, 0, 2000, 3000};
    EXPECT_EQ(job.GetBodyRect(), CRect(2, 2, 1998, 2998));

    job.SetBandRect({0, 0, 2000, 30}, false);
    // The footer is measured up from the bottom: 3000 - 30 - 2 = 2968.
    EXPECT_EQ(job.GetRect(JobRect::Footer), CRect(0, 2968, 2000, 3000));
    job.SetBandRect({0, 0, 2000, 100}, true);
    EXPECT_EQ(job.GetRect(JobRect::Header), CRect(0, 0, 2000, 102));
    // The body keeps its own margin of 2 inside the bands: 102 + 2 = 104 and 2968 - 2 = 2966.
    EXPECT_EQ(job.GetRect(JobRect::Body), CRect(2, 104, 1998, 2966));
    EXPECT_EQ(job.GetRect(JobRect::Page), job.m_rectPage);
    // A number that names no rectangle gives the whole page.
    EXPECT_EQ(job.GetRect(7), job.m_rectPage);
    // The header ends below its text wherever the text starts.
    job.SetBandRect({0, 40, 2000, 140}, true);
    EXPECT_EQ(job.GetRect(JobRect::Header), CRect(0, 0, 2000, 142));

    // Nothing prints yet, so no text is measured.
    EXPECT_TRUE(job.CalcTextRect("Sheet @P").IsEmpty());
}

TEST(PrintJob, APageFitsTheAreaInItsProportionsCentred)
{
    const CDC dc; // The same resolution across and down.
    // The height is the limit here: 1000 * 1728 / 2200 gives 785 wide, and half of the 215 left
    // over puts the left side at 107, both rounded down.
    EXPECT_EQ(CPrintJob::FitPageRect(dc, {1728, 2200}, {0, 0, 1000, 1000}), CRect(107, 0, 892, 1000));
    EXPECT_EQ(CPrintJob::FitPageRect(dc, {2000, 1000}, {0, 0, 1000, 1000}), CRect(0, 250, 1000, 750));
    // A page without width has no proportions to keep, so the area comes back unchanged.
    EXPECT_EQ(CPrintJob::FitPageRect(dc, {0, 1000}, {10, 20, 30, 40}), CRect(10, 20, 30, 40));

    // Twice the pixels per inch across as down: a square page is twice as many pixels wide as it is high.
    QImage sheet(100, 100, QImage::Format_RGB32);
    constexpr int DotsPerMetreAt100 = 3937;
    sheet.setDotsPerMeterX(2 * DotsPerMetreAt100);
    sheet.setDotsPerMeterY(DotsPerMetreAt100);
    QPainter painter(&sheet);
    const CDC unequal(painter);
    ASSERT_EQ(unequal.PixelsPerInch(), (CSize{200, 100}));
    // Across, 1000 pixels are 5 inches; 5 inches down are 500 pixels, centred from 250 to 750.
    EXPECT_EQ(CPrintJob::FitPageRect(unequal, {1000, 1000}, {0, 0, 1000, 1000}), CRect(0, 250, 1000, 750));
    // Now the height rules: 1000 pixels are 10 inches, a quarter of that is 2.5 inches, and so 500
    // pixels across.
    EXPECT_EQ(CPrintJob::FitPageRect(unequal, {1000, 4000}, {0, 0, 1000, 1000}), CRect(250, 0, 750, 1000));
}

TEST(PrintJob, APreviewSheetIsMappedAsAPrintedOneAndItsFrameIsOneUnitWide)
{
    // A sheet of 1000 by 1200 device pixels mapped for a page of 100 by 120: ten pixels to a unit.
    QImage sheet(1000, 1200, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the paper checks below need white.
    sheet.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&sheet);
        CDC dc(painter);
        CPrintInfo info;
        info.preview = true;
        info.dialog.printerDC = CPrinterDC::ForFile(ScratchPath("mapped.pdf"), {});
        // This starts in device pixels, 1000 by 1200; the job replaces it with the page in mapped
        // units, as checked below.
        info.drawRect = CRect::FromSize({0, 0}, dc.DeviceSize());
        CPrintJob job;
        job.SetMapping(MappingToPrintableArea, {100, 120});
        ASSERT_TRUE(job.BeginPrinting(info, dc));
        ASSERT_TRUE(job.StartPage());
        EXPECT_EQ(job.GetRect(JobRect::Page), CRect(0, 0, 100, 120));
        EXPECT_EQ(info.drawRect, job.GetRect(JobRect::Page));
        job.DrawFrame({10, 10, 90, 110});
        EXPECT_TRUE(job.EndDoc());
    }
    // The left side covers device columns 100 to 109, the top rows 100 to 109.
    for (const QPoint ink : {QPoint(100, 600), QPoint(109, 600), QPoint(500, 100), QPoint(500, 109)})
        EXPECT_EQ(qGray(sheet.pixel(ink)), 0) << ink.x() << ", " << ink.y();
    for (const QPoint paper : {QPoint(99, 600), QPoint(110, 600), QPoint(500, 110), QPoint(500, 600)})
        EXPECT_EQ(qGray(sheet.pixel(paper)), 255) << paper.x() << ", " << paper.y();
}

struct RangeCase {
    unsigned from;
    unsigned to;
    int direction;
    unsigned endPage;
};

// The end is exclusive, so a loop can stop on reaching it: 1 to 3 ends at 4, and 3 down to 1 ends
// at 0. At the top it stays at LastPrintPage.
TEST(PrintJob, TheRangeEndsOnePastItsLastPageInItsDirection)
{
    const RangeCase cases[] = {
        {3, 1, -1, 0},
        {1, 3, 1, 4},
        {2, LastPrintPage, 1, LastPrintPage},
        {0, 70000, 1, LastPrintPage}, // Clamped into the pages that a dialog offers.
    };
    for (const RangeCase& test : cases) {
        CPrintInfo info;
        info.preview = true;
        info.dialog.printerDC = CPrinterDC::ForFile(ScratchPath("range.pdf"), {});
        info.dialog.fromPage = test.from;
        info.dialog.toPage = test.to;
        CDC dc;
        CPrintJob job;
        ASSERT_TRUE(job.BeginPrinting(info, dc));
        // Beginning a preview leaves the job attached to the DC it was given.
        EXPECT_EQ(job.m_nState, JobState::Attached);
        EXPECT_EQ(job.m_nDirection, test.direction) << test.from << " to " << test.to;
        EXPECT_EQ(job.m_nToPage, test.endPage) << test.from << " to " << test.to;
        EXPECT_TRUE(job.EndDoc());
    }
}

struct SheetCountCase {
    int pages;
    int columns;
    int rows;
    int sheets;
};

TEST(PrintHandler, SheetsHoldRowsTimesColumnsPagesWithNoneAsOne)
{
    // Part sheets round up: 5 pages at 4 a sheet need 2. The product 65536 * 65536 is 2^32, which
    // does not fit 32 bits, yet 7 pages must still give 1 sheet.
    const SheetCountCase cases[] = {
        {5, 2, 2, 2}, {1, 2, 2, 1}, {4, 2, 2, 1}, {5, 0, -1, 5}, {7, 65536, 65536, 1}, {0, 1, 1, 0},
    };
    for (const SheetCountCase& test : cases) {
        CPrintHandler handler;
        handler.m_nPageCount = test.pages;
        handler.m_nColumns = test.columns;
        handler.m_nRows = test.rows;
        handler.ComputeSheetCount();
        EXPECT_EQ(handler.m_nSheetCount, test.sheets) << test.pages << " on " << test.columns << " x " << test.rows;
    }
}

} // namespace
} // namespace kvx::test
