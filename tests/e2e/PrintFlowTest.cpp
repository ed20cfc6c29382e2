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

/// Buttons of the print preview's bar, from the left; greyed ones are not found. Close is the last.
enum PreviewButton { NextPage = 1, ClosePreview = -1 };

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

/// The same over a picture in an area of a rendered sheet, in a grid of this many blocks across and down.
std::vector<double> InkShares(const QImage& sheet, const QRect& area, int grid = Grid)
{
    std::vector<double> shares;
    for (int row = 0; row < grid; ++row) {
        for (int column = 0; column < grid; ++column) {
            const QRect block(
                QPoint(area.left() + area.width() * column / grid, area.top() + area.height() * row / grid),
                QPoint(area.left() + area.width() * (column + 1) / grid - 1,
                       area.top() + area.height() * (row + 1) / grid - 1));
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

/// The pages that a sheet shows, left to right in frames of their own, found by matching each framed picture to the
/// fax page that it is most like; -1 for a picture that is like none.
std::vector<int> PagesOnSheet(const QImage& sheet, const std::vector<test::FaxPage>& pages)
{
    std::vector<int> shown;
    for (const QRect& frame : test::FramedPictures(sheet, 0)) {
        // Inside the frame's lines.
        const std::vector<double> printed = InkShares(sheet, frame.adjusted(3, 3, -3, -3));
        int best = -1;
        double bestLikeness = 0.8;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const double likeness = Correlation(printed, InkShares(pages[page].pixels));
            if (likeness > bestLikeness) {
                best = int(page);
                bestLikeness = likeness;
            }
        }
        shown.push_back(best);
    }
    return shown;
}

/// The sheets of a PDF as pdftoppm renders them.
std::vector<QImage> Sheets(const QString& pdf)
{
    std::vector<QImage> sheets;
    for (int sheet = 1; sheet <= test::ReadPdfInfo(pdf).pages; ++sheet)
        sheets.push_back(test::RenderPdfPage(pdf, sheet, PixelsPerInch));
    return sheets;
}

/// The pages on each sheet of a PDF.
std::vector<std::vector<int>> PagesOnSheets(const QString& pdf, const std::vector<test::FaxPage>& pages)
{
    std::vector<std::vector<int>> shown;
    for (const QImage& sheet : Sheets(pdf))
        shown.push_back(PagesOnSheet(sheet, pages));
    return shown;
}

/// How alike a sheet that the preview shows is to each printed one, the ink of both compared in a fine grid.
std::vector<double> LikenessToSheets(const QImage& shown, const std::vector<QImage>& printed)
{
    constexpr int SheetGrid = 16;
    std::vector<double> likeness;
    for (const QImage& sheet : printed) {
        const QImage scaled = shown.scaled(sheet.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        likeness.push_back(
            Correlation(InkShares(scaled, scaled.rect(), SheetGrid), InkShares(sheet, sheet.rect(), SheetGrid)));
    }
    return likeness;
}

/// The sheet that a print preview shows amid its background, cut out of a picture of the window: left from the middle
/// of the window to where the background shows, which is the colour at the window's left edge, then along the white of
/// the sheet's margins, short of the shadow at its right and bottom.
QImage PreviewSheet(const QImage& window)
{
    const QPoint middle = window.rect().center();
    const QRgb background = window.pixel(DevicePixels(4), middle.y());
    const auto white = [&](int x, int y) { return qGray(window.pixel(x, y)) >= 250; };
    int left = middle.x();
    while (left > 0 && window.pixel(left - 1, middle.y()) != background)
        --left;
    const int margin = left + DevicePixels(4);
    int top = middle.y();
    int bottom = middle.y();
    while (top > 0 && white(margin, top - 1))
        --top;
    while (bottom + 1 < window.height() && white(margin, bottom + 1))
        ++bottom;
    int right = margin;
    while (right + 1 < window.width() && white(right + 1, top + DevicePixels(4)))
        ++right;
    return window.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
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
        ASSERT_TRUE(display.Focus(frame));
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

    /// Setup > Toolbars puts the Print Preview button at the end of the command bar; gives its place on the window.
    [[nodiscard]] QPoint AddPreviewButton()
    {
        const QImage shot = Shot();
        const std::vector<QPoint> before = FindButtons(shot, FindPageView(shot).bars.at(0));
        display.Keys({"alt+s", "t"});
        const unsigned long setup = display.WaitForWindow("^Toolbar Properties$");
        EXPECT_NE(setup, 0u);
        if (setup == 0 || !display.Focus(setup) || !display.WaitForStill(setup))
            return {};
        display.Keys({"alt+c"});
        const unsigned long customize = display.WaitForWindow("^Customize Toolbar - Kelvox Command Toolbar$");
        EXPECT_NE(customize, 0u);
        if (customize == 0 || !display.Focus(customize) || !display.WaitForStill(customize))
            return {};
        // After the bar's last button, the one whose name begins so.
        display.Keys({"alt+b", "End", "alt+v"});
        display.Type("PrintP");
        display.Keys({"alt+a"});
        EXPECT_TRUE(display.WaitForStill(customize));
        display.Keep(customize, "customize");
        display.Keys({"Return"});
        EXPECT_TRUE(display.WaitForGone(customize));
        EXPECT_TRUE(display.Focus(setup));
        display.Keys({"Return"});
        EXPECT_TRUE(display.WaitForGone(setup));
        std::vector<QPoint> after;
        EXPECT_TRUE(WaitFor([&] {
            const QImage now = Shot();
            after = FindButtons(now, FindPageView(now).bars.at(0));
            return after.size() == before.size() + 1;
        })) << "the bar has no more buttons";
        // The first button out of its place is the new one.
        std::size_t index = 0;
        while (index < before.size() && after[index] == before[index])
            ++index;
        return index < after.size() ? display.WindowArea(frame).topLeft() + after[index] : QPoint();
    }

    /// Clicks a button of the print preview's own bar, across the top of the window in place of the menus.
    void ClickPreviewButton(int button) const
    {
        const QImage shot = Shot();
        const std::vector<QPoint> buttons = FindButtons(shot, QRect(0, 0, shot.width(), DevicePixels(36)), true);
        ASSERT_LT(button, std::ssize(buttons));
        ASSERT_FALSE(buttons.empty());
        display.Click(display.WindowArea(frame).topLeft() + (button < 0 ? buttons.back() : buttons[button]));
    }

    /// File > Print, on the default queue; gives the PDF that the queue printed.
    [[nodiscard]] QString Print(int jobs)
    {
        const std::vector<unsigned long> before = display.FindWindows(".");
        EXPECT_TRUE(display.Focus(frame));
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

    // The print preview shows the same sheets, one after the other.
    const QPoint preview = AddPreviewButton();
    ASSERT_FALSE(preview.isNull());
    const QImage page = PageShot();
    display.Click(preview);
    const auto previewSheet = [&] { return PreviewSheet(Shot()); };
    // Each sheet it shows is like the one printed in its place, and less like the other; not the same, as the
    // preview always shows the pages' annotations, which this print leaves out.
    const std::vector<QImage> printed = Sheets(three);
    ASSERT_EQ(printed.size(), 2u);
    for (const int sheet : {0, 1}) {
        SCOPED_TRACE(sheet + 1);
        if (sheet > 0) {
            const QImage before = previewSheet();
            ClickPreviewButton(NextPage);
            ASSERT_TRUE(WaitFor([&] { return previewSheet() != before; })) << "Next Page shows no other sheet";
        }
        std::vector<double> likeness;
        ASSERT_TRUE(WaitFor([&] {
            likeness = LikenessToSheets(previewSheet(), printed);
            return likeness[sheet] > 0.6 && likeness[sheet] > likeness[1 - sheet] + 0.2;
        })) << "the preview's sheet is "
            << likeness[sheet] << " like the one printed there, " << likeness[1 - sheet] << " like the other";
        display.Keep(frame, "preview-" + QString::number(sheet + 1));
    }
    ClickPreviewButton(ClosePreview);
    ASSERT_TRUE(WaitFor([&] { return PageShot() == page; })) << "Close does not bring the page back";
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
}

TEST_F(PrintFlow, TheDesignerPrintsTheCoverWithItsPageNumber)
{
    static_cast<void>(CoverFax());
    const QString cover = test::ScratchPath("cover.cvp");
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--design", cover});
    frame = kelvox->WaitForWindow("^Corvane Kelvox ZUL Cover Page Designer - cover.cvp$");
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(display.Focus(frame));
    ASSERT_TRUE(display.WaitForStill(frame));

    // Page Setup's Footer page: the page number, in place of no footer.
    display.Keys({"alt+f", "u"});
    const unsigned long setup = display.WaitForWindow("^Page Setup$");
    ASSERT_NE(setup, 0u);
    ASSERT_TRUE(display.Focus(setup));
    ASSERT_TRUE(display.WaitForStill(setup));
    display.Keys({"ctrl+Tab", "Tab", "Tab", "Down"});
    ASSERT_TRUE(display.WaitForStill(setup));
    display.Keep(setup, "footer");
    display.Keys({"Return"});
    ASSERT_TRUE(display.WaitForGone(setup));

    const QString pdf = Print(1);
    ASSERT_FALSE(pdf.isEmpty());
    const test::PdfInfo info = test::ReadPdfInfo(pdf);
    ASSERT_EQ(info.pages, 1);
    QStringList words;
    std::vector<test::PdfWord> numbers;
    for (const test::PdfWord& word : test::ReadPdfWords(pdf)) {
        words << word.text;
        if (word.text == "1")
            numbers.push_back(word);
    }
    EXPECT_TRUE(words.contains("Jane") && words.contains("Kelvin")) << qPrintable(words.join(' '));
    ASSERT_EQ(numbers.size(), 1u) << qPrintable(words.join(' '));
    EXPECT_GT(numbers[0].box.top(), info.pageSize.height() * 0.8) << "the page number is not at the foot";
    EXPECT_NEAR(numbers[0].box.center().x(), info.pageSize.width() / 2, info.pageSize.width() / 20)
        << "the page number is not centred";
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
}

} // namespace
} // namespace kvx::e2e
