#include "pagefile/bmp/BMPFile.h"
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

// Takes any bytes for a BMP file, or for the rows and colours behind headers that the loader accepts. A page that
// loads is saved and must load again as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    Bytes bytes(data + 3, data + size);
    if (data[0] % 2 == 1) {
        BmpHeader header;
        header.width = data[1] * 8 + data[0] / 2;
        header.height = data[2] % 2 ? data[2] / 2 + 1 : -(data[2] / 2 + 1);
        Bytes head = header.ToBytes();
        head.resize(BmpHeader::FileHeaderSize + BmpHeader::InfoHeaderSize);
        bytes.insert(bytes.begin(), head.begin(), head.end());
    }
    const TempFile bmp(CreateTempFile("fuzz", ".bmp"));
    Require(WriteWholeFile(bmp.Path(), bytes));

    CBlockList pool;
    BMPFile file(bmp.Path());
    CDLImageList image;
    CodingMode coding{};
    if (file.LoadPage(pool, image, coding) != PageResult::Ok)
        return 0;
    Require(image.GetHeight() == file.GetLineCount());
    const test::PagePixels before = test::PagePixels::Of(image);
    Require(file.SavePageViaTemp({image}) == PageResult::Ok);
    CDLImageList again;
    Require(file.LoadPage(pool, again, coding) == PageResult::Ok && test::PagePixels::Of(again) == before);
    return 0;
}
