/*
 * Measures the native fax file against barer ways of doing the same work. Loading a page into
 * bands and turning it are compared with a plain decode between memory buffers, the bytes read to
 * reach a late page with the size of the headers before it, and the file conversions with tiffcp
 * on the same charts. Test pages are built and written before the timing. Some steps depend on
 * what the one before has left: the turns need loaded pages, and the second conversion needs the
 * files of the first.
 */
#include <kvxview/FaxCoding.h>

#include "bench/Bench.h"
#include "pagefile/native/FXFile.h"
#include "platform/files/Paths.h"
#include "tests/support/Charts.h"
#include "tests/support/Coding.h"
#include "tests/support/FaxFiles.h"

#include <QProcess>
#include <QTemporaryDir>

#include <tiffio.h>

#include <fstream>

namespace kvx::bench {
namespace {

using test::FaxPage;
using test::PagePixels;

/// Decodes from memory into one buffer that is there already.
void BareDecode(ByteSpan coded, CodingMode mode, Bytes& page)
{
    EngineBlock block = test::BlockFor(mode, CodingMode::RawRows, FaxWidth);
    block.input = coded;
    block.output = page;
    block.onePass = true;
    block.command = EngineCommand::SetUp;
    HS_RUN_DE_COMPRESSOR(block);
    block.command = EngineCommand::Run;
    // The whole coded page was given at the start, so a request for more is answered with an empty
    // span, which tells the engine that the input has ended.
    while (HS_RUN_DE_COMPRESSOR(block) == EngineResult::NeedInput) {
        block.input = {};
        block.command = EngineCommand::InputSupplied;
    }
    Require(block.totalRows > 0);
}

/// The bytes that this thread has read from files so far.
std::int64_t BytesRead()
{
    // The first line of this file is the rchar count, a label and a number. It counts bytes that
    // read calls returned, whether they came from the disk or the page cache.
    std::string label;
    std::int64_t count = 0;
    Require(static_cast<bool>(std::ifstream("/proc/thread-self/io") >> label >> count));
    return count;
}

void WriteTiff(const QString& path, const std::vector<FaxPage>& pages)
{
    // TIFFClose is the deleter, so the file is completed and closed when the function returns or a
    // Require throws.
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(PathToNative(path), "w"), TIFFClose);
    Require(tiff != nullptr);
    for (const FaxPage& page : pages) {
        Bytes coded = test::Encode(page.pixels, CodingMode::Group3);
        // The strip is written raw, so libtiff does not check it against these tags: they must
        // describe what Encode produced, bit order included. Rows per strip equals the height,
        // which makes each page a single strip.
        for (const auto& [tag, value] : {std::pair{TIFFTAG_IMAGEWIDTH, FaxWidth},
                                         {TIFFTAG_IMAGELENGTH, page.pixels.Height()},
                                         {TIFFTAG_ROWSPERSTRIP, page.pixels.Height()},
                                         {TIFFTAG_BITSPERSAMPLE, 1},
                                         {TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX3},
                                         {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE},
                                         {TIFFTAG_FILLORDER, FILLORDER_LSB2MSB}})
            TIFFSetField(tiff.get(), tag, value);
        // Writing the directory ends the page, and the next round of the loop starts a new one.
        Require(TIFFWriteRawStrip(tiff.get(), 0, coded.data(), std::ssize(coded)) > 0 &&
                TIFFWriteDirectory(tiff.get()));
    }
}

KVX_BENCHMARK(LoadAndTurnAPage)
{
    const QTemporaryDir folder;
    for (const CodingMode mode : {CodingMode::Group3, CodingMode::Group4}) {
        std::vector<FaxPage> pages;
        std::vector<Bytes> coded;
        for (int i = 0; i < 4; ++i) {
            pages.push_back({.pixels = test::Chart(1 + i % 4), .coding = mode});
            coded.push_back(test::Encode(pages.back().pixels, mode));
        }
        FXFile file(folder.filePath("charts.fxs"));
        Require(WriteWholeFile(file.GetFileName(), test::BuildFax(pages)));

        // The pool is declared before the images that draw on it, so it is destroyed after them.
        CBlockList pool;
        std::array<CDLImageList, 4> images;
        std::vector<Bytes> buffers(4, pages[0].pixels.Bits());
        const auto decode = [&] {
            for (int i = 0; i < 4; ++i)
                BareDecode(coded[i], mode, buffers[i]);
        };
        const auto load = [&] {
            for (int i = 0; i < 4; ++i) {
                CodingMode found{};
                file.SetCurrentPage(i);
                Require(file.LoadPage(pool, images[i], found) == PageResult::Ok);
            }
        };
        // Turns the images where they are, so each call starts from the result of the one before,
        // and four calls bring a page upright again.
        const auto turn = [&] {
            for (CDLImageList& image : images)
                Require(image.RotateClockwise90(pool) == PageResult::Ok);
        };
        const std::string name = mode == CodingMode::Group3 ? "Group 3" : "Group 4";
        Report("loading into bands / bare decode, " + name, TimeRatio(load, decode, 50), AtMost(1.3));
        // This has to follow the loading, which fills the images that are turned here.
        Report("quarter turn / bare decode, " + name, TimeRatio(turn, decode, 50), AtMost(3));
    }
}

KVX_BENCHMARK(ReachPage500)
{
    constexpr int PageCount = 500;
    const QTemporaryDir folder;
    FXFile file(folder.filePath("long.fxs"));
    const std::vector pages(PageCount, FaxPage{.pixels = PagePixels::Sample(0, FaxWidth, 200)});
    Require(WriteWholeFile(file.GetFileName(), test::BuildFax(pages)));

    // Taken before the page is chosen, so that whatever the file reads on its way there is
    // counted.
    const std::int64_t before = BytesRead();
    // Page indexes start at 0, so page 500 is 499. The limit of 1.01 leaves room for about five
    // headers beyond the 500, so page data has to be skipped, not read.
    file.SetCurrentPage(PageCount - 1);
    Require(file.Open() && file.ReadPageHeader());
    // Reading the counter counts too, for about one header.
    Report("bytes read to reach page 500 / its headers",
           static_cast<double>(BytesRead() - before) / (PageCount * CFaxPageHeader::Size), AtMost(1.01));
}

KVX_BENCHMARK(ConvertAHundredPages)
{
    constexpr int Rounds = 7;
    const QTemporaryDir folder;
    std::vector<FaxPage> pages;
    pages.reserve(100);
    for (int i = 0; i < 100; ++i)
        pages.push_back({.pixels = test::Chart(1 + i % 4)});
    WriteTiff(folder.filePath("g3.tif"), pages);

    // A conversion changes its file, so each run has one of its own.
    const Bytes fax = test::BuildFax(pages);
    QByteArrayList faxes;
    for (int i = 0; i < Rounds; ++i) {
        faxes << PathToNative(folder.filePath(QString("%1.fxs").arg(i)));
        Require(WriteWholeFile(PathFromNative(faxes.back()), fax));
    }
    // Each call of compare starts again at the first fax. The encodeg4 comparison converts all
    // seven files, and decodeg4 then converts those same files back, just as tiffcp reads the
    // g4.tif that its first comparison wrote. The two reports must therefore stay in this order.
    const auto compare = [&](int (*convert)(const char*), const QString& coding, const char* from, const char* to) {
        const QStringList arguments{"-c", coding, "-f", "lsb2msb", folder.filePath(from), folder.filePath(to)};
        qsizetype next = 0;
        return TimeRatio([&] { Require(QProcess::execute("tiffcp", arguments) == 0); },
                         [&] { Require(next < faxes.size() && convert(faxes[next++]) == 1); }, Rounds);
    };
    Report("tiffcp / encodeg4, 100 pages", compare(encodeg4, "g4", "g3.tif", "g4.tif"), AtLeast(2));
    Report("tiffcp / decodeg4, 100 pages", compare(decodeg4, "g3:1d", "g4.tif", "back.tif"), AtLeast(2));
}

} // namespace
} // namespace kvx::bench
