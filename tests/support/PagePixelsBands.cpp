// Apart from the rest of PagePixels, which the programs of folders below pagefile link too.

#include "pagefile/image/DLImageList.h"
#include "tests/support/PagePixels.h"

#include <algorithm>

namespace kvx::test {

// The bits of the bands are joined top to bottom into one run of rows. Each band's rows are
// appended before the next ReadBits gets the same scratch buffer.
PagePixels PagePixels::Of(const CDLImageList& image)
{
    Bytes bits;
    Bytes scratch;
    for (int band = 0; band < image.GetBandCount(); ++band) {
        const ByteSpan rows = image.GetBand(band).ReadBits(image.GetWidth(), scratch);
        EXPECT_FALSE(rows.empty()) << "band " << band << " has no bits";
        EXPECT_TRUE(band + 1 == image.GetBandCount() || image.GetBand(band).GetLines() == BandLines)
            << "band " << band << " is short and not the last";
        bits.insert(bits.end(), rows.begin(), rows.end());
    }
    // An empty image takes FaxWidth in place of its own width.
    return {image.IsEmpty() ? FaxWidth : image.GetWidth(), std::move(bits)};
}

CDLImageList PagePixels::ToBands(CBlockList& pool) const
{
    CDLImageList image;
    image.SetWidth(m_width);
    for (int y = 0; y < Height(); y += BandLines) {
        CImage& band = image.AddBand();
        // The last band takes what remains: with 10 lines left and a larger BandLines it gets 10.
        // A height of 0 adds no band at all.
        band.SetLines(std::min(BandLines, Height() - y));
        CBlock* block = band.GetBlock(pool, image.GetWidth());
        if (!block)
            throw std::bad_alloc();
        // Row y starts y * Stride() bytes into m_bits.
        std::copy_n(&m_bits[y * Stride()], band.GetLines() * Stride(), block->GetBits());
    }
    return image;
}

} // namespace kvx::test
