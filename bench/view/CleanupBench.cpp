#include "bench/Bench.h"
#include "pagefile/native/FXFile.h"
#include "platform/files/Paths.h"
#include "tests/support/FaxFiles.h"
#include "view/imaging/DespeckleArea.h"

#include <QTemporaryDir>

#include <random>
#include <stdexcept>

namespace kvx::bench {
namespace {

/// A page of text with specks of line noise strewn over it.
test::PagePixels SpeckledPage()
{
    test::PagePixels pixels = test::PagePixels::Sample(3);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, pixels.Width() - 1);
    std::uniform_int_distribution<int> y(0, pixels.Height() - 1);
    for (int i = 0; i < 4000; ++i)
        pixels.Set(x(random), y(random));
    return pixels;
}

} // namespace

KVX_BENCHMARK(CleanupOfAWholePage)
{
    const QTemporaryDir folder;
    FXFile file(folder.filePath("speckled.fxs"));
    if (!WriteWholeFile(file.GetFileName(), test::BuildFax({test::FaxPage{.pixels = SpeckledPage()}})))
        throw std::runtime_error("cannot write the page");
    CBlockList pool;
    CDLImageList image;
    const auto decode = [&] {
        CodingMode found{};
        if (file.LoadPage(pool, image, found) != PageResult::Ok)
            throw std::runtime_error("cannot load the page");
    };
    decode();
    // Each pass starts from the page as it was read, so that every round has the same specks to remove.
    const auto cleanup = [&] {
        decode();
        (void)DespeckleArea(image, pool, image.GetBounds(), 5);
    };
    const double both = TimeRatio(cleanup, decode, 30);
    Report("whole-page cleanup / decoding that page", both - 1, AtMost(10));
}

} // namespace kvx::bench
