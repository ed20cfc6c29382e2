#include "fuzz/pagefile/PageRoundTrip.h"
#include "pagefile/tiff/TIFFile.h"

using namespace kvx;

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
    fuzz::RequireRoundTrip<TIFFile>(bytes, ".tif");
    return 0;
}
