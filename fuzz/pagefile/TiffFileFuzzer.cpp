#include "pagefile/tiff/TIFFile.h"
#include "platform/files/TempFolder.h"
#include "support/TempFile.h"
#include "tests/support/PagePixels.h"

#include <cstdlib>

namespace {

using namespace kvx;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

// Takes any bytes for a TIFF file, or for the rows behind a directory that the loader accepts. A page that loads is
// saved and must load again as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    Bytes bytes(data + 3, data + size);
    if (data[0] % 2 == 1) {
        const TiffHeader header{static_cast<std::uint32_t>(data[1] * 16 + data[0] / 2),
                                static_cast<std::uint32_t>(data[2] + 1), static_cast<std::uint32_t>(bytes.size())};
        const Bytes head = header.ToBytes();
        bytes.insert(bytes.begin(), head.begin(), head.end());
    }
    const TempFile tiff(CreateTempFile("fuzz", ".tif"));
    Require(WriteWholeFile(tiff.Path(), bytes));

    CBlockList pool;
    TIFFile file(tiff.Path());
    CDLImageList image;
    CodingMode coding{};
    if (file.LoadPage(pool, image, coding) != PageResult::Ok)
        return 0;
    const test::PagePixels before = test::PagePixels::Of(image);
    Require(file.SavePageViaTemp({image}) == PageResult::Ok);
    CDLImageList again;
    Require(file.LoadPage(pool, again, coding) == PageResult::Ok && test::PagePixels::Of(again) == before);
    return 0;
}
