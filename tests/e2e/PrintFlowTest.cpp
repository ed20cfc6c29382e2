#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "pagefile/cover/CVPFile.h"
#include "tests/e2e/KelvoxTest.h"
#include "tests/support/CoverDocument.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintServer.h"
#include "tests/support/TestFiles.h"

#include <cmath>
#include <numeric>

namespace kvx::e2e {
namespace {

const QString Queue = QStringLiteral("e2e");

/// Blocks across and down of the grid that pages and their printed pictures are compared in.
constexpr int Grid = 12;
constexpr int PixelsPerInch = 100;

/// The share of ink in each block of the grid over a page.
std::vector<double> InkShares(const test::PagePixels& page)
{
    std::vector<double> shares;
    for (int row = 0; row < Grid; ++row) {
        for (int column = 0; column < Grid; ++column) {
            const CRect block{page.Width() * column / Grid, page.Height() * row / Grid,
                              page.Width() * (column + 1) / Grid, page.Height() * (row + 1) / Grid};
            shares.push_back(double(page.CountBlack(block)) / (block.Width() * block.Height()));
        }
    }
    return shares;
}

/// The same over a picture in an area of a rendered sheet.
std::vector<double> InkShares(const QImage& sheet, const QRect& area)
{
    std::vector<double> shares;
    for (int row = 0; row < Grid; ++row) {
        for (int column = 0; column < Grid; ++column) {
            const QRect block(QPoint(area.left() + area.width() * column / Grid, area.top() + area.height() * row / Grid),
                              QPoint(area.left() + area.width() * (column + 1) / Grid - 1,
                                     area.top() + area.height() * (row + 1) / Grid - 1));
            int ink = 0;
            for (int y = block.top(); y <= block.bottom(); ++y) {
                for (int x = block.left(); x <= block.right(); ++x)
                    ink += test::IsInk(sheet, x, y) ? 1 : 0;
            }
            shares.push_back(double(ink) / (block.width() * block.height()));
        }
    }
    return shares;
}

/// How alike two grids of shares are, from -1 to 1.
double Correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    const auto mean = [](const std::vector<double>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    };
    const double meanA = mean(a);
    const double meanB = mean(b);
    double product = 0;
    double squaresA = 0;
    double squaresB = 0;
    for (std::size_t index = 0; index < a.size(); ++index) {
        product += (a[index] - meanA) * (b[index] - meanB);
        squaresA += (a[index] - meanA) * (a[index] - meanA);
        squaresB += (b[index] - meanB) * (b[index] - meanB);
    }
    return squaresA > 0 && squaresB > 0 ? product / std::sqrt(squaresA * squaresB) : 0;
}

/// The pages that each sheet of the PDF shows, left to right in frames of their own, as found by matching each
/// framed picture to the fax page that it is most like; -1 for a picture that is like none.
std::vector<std::vector<int>> PagesOnSheets(const QString& pdf, const std::vector<test::FaxPage>& pages)
{
    std::vector<std::vector<double>> expected;
    for (const test::FaxPage& page : pages)
        expected.push_back(InkShares(page.pixels));
    std::vector<std::vector<int>> sheets;
    for (int sheet = 1; sheet <= test::ReadPdfInfo(pdf).pages; ++sheet) {
        const QImage image = test::RenderPdfPage(pdf, sheet, PixelsPerInch);
        std::vector<int>& shown = sheets.emplace_back();
        for (const QRect& frame : test::FramedPictures(image, 0)) {
            // Inside the frame's lines.
            const std::vector<double> printed = InkShares(image, frame.adjusted(3, 3, -3, -3));
            int best = -1;
            double bestLikeness = 0.8;
            for (std::size_t page = 0; page < expected.size(); ++page) {
                const double likeness = Correlation(printed, expected[page]);
                if (likeness > bestLikeness) {
                    best = int(page);
                    bestLikeness = likeness;
                }
            }
            shown.push_back(best);
        }
    }
    return sheets;
}

class PrintFlow : public KelvoxTest {
protected:
    void SetUp() override
    {
        KelvoxTest::SetUp();
        test::PrintServer& server = test::PrintServer::Get();
        ASSERT_TRUE(server.AddQueue(Queue));
        ASSERT_TRUE(server.SetDefault(Queue));
    }

    /// A one-page cover fax, rasterised by kelvox from a cover of a text box and a filled field.
    [[nodiscard]] QString CoverFax()
    {
        test::CoverDocument document;
        CAnnotList layer(&document);
        layer.Emplace<CTextBox>(CRect{100, 100, 1600, 300}, &document).SetText("To: Jane Doe");
        CFillBox& box = layer.Emplace<CFillBox>(CRect{100, 500, 1600, 800}, &document);
        box.SetFieldName("A");
        box.SetText("Kelvin 42");
        CCVPFile cover(test::ScratchPath("cover.cvp"));
        EXPECT_EQ(layer.SaveCover(cover, {1728, 2200}), PageResult::Ok);
        layer.RemoveAll();
        test::WriteTextFile("filled.cvr", "COVERFILE=\"" + QFile::encodeName(cover.GetFileName()) + "\"\xFF\r\n");
        kelvox = std::make_unique<Program>(display, home, test::ScratchPath(),
                                           QStringList{"--rasterize", "filled.cvr", "cover.fxs"});
        EXPECT_EQ(kelvox->WaitForExit(), 0);
        return test::ScratchPath("cover.fxs");
    }

    /// File > Page Setup: two pages side by side on a sheet, picked in the grid that Modify opens.
    void TwoPagesASheet()
    {
        display.Keys({"alt+f", "u"});
        const unsigned long setup = display.WaitForWindow("^Page Setup$");
        ASSERT_NE(setup, 0u);
        ASSERT_TRUE(display.Focus(setup));
        ASSERT_TRUE(display.WaitForStill(setup));
        // The grid is a pop-up, known by its class alone.
        const auto popups = [&] {
            std::vector<unsigned long> windows;
            const QString found = display.Xdotool({"search", "--onlyvisible", "--class", "kelvox"});
            for (const QString& id : found.split('\n', Qt::SkipEmptyParts))
                windows.push_back(id.toULong());
            return windows;
        };
        const std::vector<unsigned long> shown = popups();
        display.Keys({"alt+m"});
        unsigned long picker = 0;
        ASSERT_TRUE(WaitFor([&] {
            for (const unsigned long window : popups()) {
                if (std::find(shown.begin(), shown.end(), window) == shown.end())
                    picker = window;
            }
            return picker != 0;
        })) << "Modify opens no grid";
        ASSERT_TRUE(display.WaitForStill(picker));
        const QRect grid = display.WindowArea(picker);
        display.Keep(picker, "picker");
        // The grid's second cell of its first row.
        display.Click(grid.topLeft() + QPoint(grid.width() * 3 / 4, grid.height() / 5));
        ASSERT_TRUE(WaitFor([&] {
            const std::vector<unsigned long> now = popups();
            return std::find(now.begin(), now.end(), picker) == now.end();
        })) << "the grid stays open";
        ASSERT_TRUE(display.WaitForStill(setup));
        // Each page in a frame of its own.
        display.Keys({"alt+b"});
        ASSERT_TRUE(display.WaitForStill(setup));
        display.Keep(setup, "two-a-sheet");
        display.Keys({"Return"});
        ASSERT_TRUE(display.WaitForGone(setup));
    }

    /// File > Print, on the default queue; gives the PDF that the queue printed.
    [[nodiscard]] QString Print(int jobs)
    {
        const std::vector<unsigned long> before = display.FindWindows(".");
        display.Keys({"ctrl+p"});
        const unsigned long dialog = display.WaitForNewWindow(before);
        EXPECT_NE(dialog, 0u);
        if (dialog == 0 || !display.Focus(dialog) || !display.WaitForStill(dialog))
            return {};
        display.Keep(dialog, "print");
        display.Keys({"Return"});
        EXPECT_TRUE(display.WaitForGone(dialog));
        EXPECT_TRUE(test::PrintServer::Get().WaitForJobs(Queue, jobs));
        return test::PrintServer::Get().OutputPdf(Queue);
    }
};

TEST_F(PrintFlow, TwoPagesASheetOnThePrivateQueue)
{
    const QString cover = CoverFax();
    Start({cover}, "Viewer - cover.fxs$");
    ASSERT_NE(frame, 0u);
    TwoPagesASheet();
    const QString pdf = Print(1);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PagesOnSheets(pdf, test::ReadFax(cover)), (std::vector<std::vector<int>>{{0}}));
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);

    Start({fax}, "Viewer - sample.fxs$");
    ASSERT_NE(frame, 0u);
    TwoPagesASheet();
    const QString three = Print(2);
    ASSERT_FALSE(three.isEmpty());
    EXPECT_EQ(PagesOnSheets(three, test::ReadFax(fax)), (std::vector<std::vector<int>>{{0, 1}, {2}}));
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
}

} // namespace
} // namespace kvx::e2e
