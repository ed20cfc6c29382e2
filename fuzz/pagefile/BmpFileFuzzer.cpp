#include "fuzz/pagefile/PageRoundTrip.h"
#include "pagefile/bmp/BMPFile.h"

using namespace kvx;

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
    fuzz::RequireRoundTrip<BMPFile>(bytes, ".bmp", [](BMPFile& file, const CDLImageList& image) {
        return image.GetHeight() == file.GetLineCount();
    });
    return 0;
}
