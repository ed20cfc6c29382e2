/*
 * Checks which point sizes a font list offers for a face, that a face name asked for outside the
 * valid range comes back empty, and how a raw list of raster sizes is cut down to an ascending one
 * that is never empty.
 */
#include "annot/text/FontList.h"

#include <gmock/gmock.h>

#include <numeric>

namespace kvx::test {
namespace {

using testing::ElementsAre;

TEST(FontList, OffersTheFixedSizesForScalableFacesAndAliasesNamedExactly)
{
    CFontList list;
    EXPECT_EQ(list.LoadPointSizes("Liberation Serif"), 15);
    EXPECT_EQ(list.LoadPointSizes("Arial"), 15);
    EXPECT_EQ(list.LoadPointSizes("arial"), 0);
    EXPECT_THAT(list.GetPointSizes(), ElementsAre(8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 72));

    const int faces = list.LoadFaceNames();
    EXPECT_FALSE(list.GetFaceName(faces - 1).isEmpty());
    EXPECT_TRUE(list.GetFaceName(faces).isEmpty());
    EXPECT_TRUE(list.GetFaceName(-1).isEmpty());
}

TEST(FontList, RasterSizesAscendAndAreNeverNoneOrTooMany)
{
    // A size that does not exceed the last one kept is dropped: the second 10, and the 9 that
    // comes after 12.
    EXPECT_THAT(RasterPointSizes({8, 10, 10, 12, 9}), ElementsAre(8, 10, 12));
    EXPECT_THAT(RasterPointSizes({}), ElementsAre(10));
    QList<int> many(20);
    std::iota(many.begin(), many.end(), 1);
    EXPECT_EQ(RasterPointSizes(many).size(), 15U);
}

} // namespace
} // namespace kvx::test
