#include "fuzz/pagefile/PageRoundTrip.h"
#include "pagefile/pcx/PCXFile.h"

using namespace kvx;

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
    fuzz::RequireRoundTrip<PCXFile>(bytes, ".pcx", [](PCXFile& file, const CDLImageList& image) {
        return image.GetWidth() == FaxWidth && image.GetHeight() <= file.GetLineCount();
    });
    return 0;
}
