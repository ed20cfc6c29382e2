#include "pagefile/pcx/PCXFile.h"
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

// Takes any bytes for a PCX file, or for the rows behind a header that the loader accepts. A page that loads is saved
// and must load again as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    Bytes bytes(data + 1, data + size);
    if (data[0] % 2 == 1) {
        PcxHeader header;
        header.SetWidth(FaxWidth);
        header.SetLines(data[0] / 2 % 16 + 1);
        // Some writers pad the rows.
        header.bytesPerLine = static_cast<std::uint16_t>(header.bytesPerLine + data[0] / 32);
        const Bytes head = header.ToBytes();
        bytes.insert(bytes.begin(), head.begin(), head.end());
    }
    const TempFile pcx(CreateTempFile("fuzz", ".pcx"));
    Require(WriteWholeFile(pcx.Path(), bytes));

    CBlockList pool;
    PCXFile file(pcx.Path());
    CDLImageList image;
    CodingMode coding{};
    if (file.LoadPage(pool, image, coding) != PageResult::Ok)
        return 0;
    Require(image.GetWidth() == FaxWidth && image.GetHeight() <= file.GetLineCount());
    const test::PagePixels before = test::PagePixels::Of(image);
    Require(file.SavePageViaTemp({image}) == PageResult::Ok);
    CDLImageList again;
    Require(file.LoadPage(pool, again, coding) == PageResult::Ok && test::PagePixels::Of(again) == before);
    return 0;
}
