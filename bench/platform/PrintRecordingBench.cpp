#include "bench/Bench.h"
#include "platform/gdi/DC.h"
#include "platform/print/PrinterDC.h"
#include "tests/support/PagePixels.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace kvx;
using namespace kvx::bench;

constexpr int A4Id = 9;
constexpr int PageCount = 200;
constexpr int FewPages = 20;
/// Distinct pages, drawn in turn: enough that no two sheets in a row are alike.
constexpr int DistinctPages = 8;
const DevMode A4{DevMode::Portrait, A4Id, {}, 1};

struct Page {
    test::PagePixels pixels;
    CBitmap bitmap;
};

std::vector<Page> FaxPages()
{
    std::vector<Page> pages;
    for (int seed = 0; seed < DistinctPages; ++seed) {
        Page page{test::PagePixels::Sample(seed), {}};
        page.bitmap = CBitmap::OverBits(page.pixels.Bits().data(), {page.pixels.Width(), page.pixels.Height()},
                                        page.pixels.Stride());
        pages.push_back(std::move(page));
    }
    return pages;
}

/// One fax page on a sheet, stretched over its printable area as the print loops do.
void DrawPage(CDC& dc, CSize sheet, const CBitmap& page)
{
    dc.StretchBlt(CRect::FromSize({}, sheet), page, CRect::FromSize({}, page.Size()));
}

/// Prints `count` pages through the recording into the file, and returns the size of the recorded sheets.
std::size_t PrintRecorded(const QString& path, const std::vector<Page>& pages, int count)
{
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForFile(path, A4);
    Require(printer && printer->StartDoc(QStringLiteral("Fax")));
    for (int index = 0; index < count; ++index) {
        Require(printer->StartPage());
        DrawPage(printer->DC(), printer->DeviceSize(), pages[index % pages.size()].bitmap);
        Require(printer->EndPage());
    }
    const std::size_t recorded = printer->RecordedBytes();
    Require(printer->EndDoc());
    return recorded;
}

void PrintStraight(const QString& path, const std::vector<Page>& pages, int count)
{
    QPdfWriter writer(path);
    writer.setResolution(PrinterPixelsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QStringLiteral("Fax"));
    QPainter painter(&writer);
    CDC dc(painter);
    for (int index = 0; index < count; ++index) {
        Require(index == 0 || writer.newPage());
        DrawPage(dc, dc.DeviceSize(), pages[index % pages.size()].bitmap);
    }
    Require(painter.end());
}

} // namespace

KVX_BENCHMARK(PrintRecording)
{
    const QTemporaryDir folder;
    const std::vector<Page> pages = FaxPages();
    const QString recordedPdf = folder.filePath("recorded.pdf");
    const QString straightPdf = folder.filePath("straight.pdf");

    // Memory first, before the timed rounds: the first print sets the machinery up, and each peak is that of one
    // print. The PDF writer keeps something of each page itself; what the recording adds over that is what its
    // sheets hold, and the allocator's and the recording's own bookkeeping of each, some 1%.
    const auto peakGrowth = [](const Work& few, const Work& many) {
        few();
        ResetPeakMemory();
        few();
        const long long peakForFew = PeakMemory();
        ResetPeakMemory();
        many();
        return PeakMemory() - peakForFew;
    };
    std::size_t recordedForFew = 0;
    std::size_t recordedForMany = 0;
    const long long growth = peakGrowth([&] { recordedForFew = PrintRecorded(recordedPdf, pages, FewPages); },
                                        [&] { recordedForMany = PrintRecorded(recordedPdf, pages, PageCount); });
    const long long writerGrowth = peakGrowth([&] { PrintStraight(straightPdf, pages, FewPages); },
                                              [&] { PrintStraight(straightPdf, pages, PageCount); });
    const auto sheets = static_cast<long long>(recordedForMany - recordedForFew);
    std::printf("peak memory from %d to %d pages grew %lld KB, %lld KB of it the PDF writer's own; their recorded "
                "sheets hold %lld KB\n",
                FewPages, PageCount, growth / 1024, writerGrowth / 1024, sheets / 1024);
    Report("peak memory growth over the PDF writer's / recorded sheets",
           static_cast<double>(growth - writerGrowth) / static_cast<double>(sheets), AtMost(1.05));

    const auto recorded = [&] { std::ignore = PrintRecorded(recordedPdf, pages, PageCount); };
    const auto straight = [&] { PrintStraight(straightPdf, pages, PageCount); };
    Report("200-page fax into a PDF through the recording / straight", TimeRatio(recorded, straight, 5), AtMost(1.5));
}
