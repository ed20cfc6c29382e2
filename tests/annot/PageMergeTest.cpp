#include "pagefile/image/MergeObj.h"
#include "pagefile/image/PageBits.h"
#include "tests/annot/PlainView.h"
#include "tests/annot/Sampler.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// The page's rows, one bit a pixel and a set bit white, with the layer merged in bands of the given height.
Bytes MergedInBands(const CAnnotList& layer, int bandLines)
{
    const CSize page = PageOfEveryKind;
    const auto stride = static_cast<std::size_t>(BytesPerRow(page.cx));
    const int bands = (page.cy + bandLines - 1) / bandLines;
    Bytes bits(stride * static_cast<std::size_t>(bands * bandLines), WhiteByte);
    const ZMergeObj merger(page.cx, bandLines, layer);
    for (int top = 0; top < page.cy; top += bandLines)
        merger.MergeBand(&bits[stride * static_cast<std::size_t>(top)], top);
    bits.resize(stride * static_cast<std::size_t>(page.cy));
    return bits;
}

TEST(PageMerge, BandsOfEveryKindAddUpToThePageInOnePiece)
{
    PlainDocument document;
    AddEveryKind(document.layer);
    const Bytes whole = MergedInBands(document.layer, PageOfEveryKind.cy);
    ASSERT_GT(std::ranges::count_if(whole, [](std::uint8_t byte) { return byte != WhiteByte; }), 10000);
    for (const int bandLines : {192, 37, 1})
        EXPECT_TRUE(MergedInBands(document.layer, bandLines) == whole) << bandLines;
}

} // namespace
} // namespace kvx::test
