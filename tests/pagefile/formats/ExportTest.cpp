/*
 * Exports areas of a noise page as BMP, PCX, TIFF and native files and compares what netpbm,
 * libtiff and ReadFax see in them with pixels that Cut takes straight from the page.
 * GetExportByteSpan turns the left and right edges into whole bytes, and the expected pages are
 * built from its result, so a table test pins its numbers on their own. The fixture gives the page
 * and its bands to the tests that write files.
 */
#include "pagefile/export/ExportFile.h"
#include "pagefile/image/DLImageList.h"
#include "tests/pagefile/formats/ForeignFiles.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// The bytes of each row of `rows` that the span takes, as a page `width` pixels wide, white beyond.
PagePixels Cut(const PagePixels& page, ExportByteSpan span, int top, int bottom, int width)
{
    PagePixels cut(width, bottom - top);
    // A copy of the white page, over which the rows are laid; the span may be narrower than the
    // page, and what it does not reach stays white.
    Bytes bits = cut.Bits();
    const int taken = std::min(span.bytesPerRow, cut.Stride());
    for (int y = top; y < bottom; ++y)
        std::copy_n(page.Bits().begin() + y * page.Stride() + span.firstByte, taken,
                    bits.begin() + (y - top) * cut.Stride());
    return {width, bits};
}

TEST(ExportByteSpan, TakesTheByteBeforeAndCutsAtTheRowsEnd)
{
    // The spans are for rows of 216 bytes. From 16 to 40 it is bytes 1 to 5: one before the byte
    // of pixel 16, up to the byte that pixel 40 starts. From 1600 to 1728 it is 17 bytes from 199,
    // which end at 215, the last of the row.
    const struct {
        int left, right;
        ExportByteSpan span;
    } cases[] = {
        {16, 40, {1, 5}},        {13, 40, {1, 5}},       {10, 40, {2, 4}}, {0, 21, {0, 4}},        {16, 45, {1, 6}},
        {1600, 1728, {199, 17}}, {1700, 1727, {213, 3}}, {1, 2, {1, 0}},   {1728, 1728, {215, 1}}, {16, 16, {1, 2}},
    };
    for (const auto& [left, right, span] : cases) {
        const ExportByteSpan found = GetExportByteSpan(left, right, 216);
        EXPECT_EQ(found.firstByte, span.firstByte) << left << " to " << right;
        EXPECT_EQ(found.bytesPerRow, span.bytesPerRow) << left << " to " << right;
    }
}

class Export : public testing::Test {
protected:
    // The pool is declared first because ToBands needs it while image is initialised, and members
    // are initialised in the order of their declaration.
    CBlockList pool;
    const PagePixels page = PagePixels::Noise(11, 1728, 500);
    const CDLImageList image = page.ToBands(pool);
};

TEST_F(Export, EachFormatHoldsTheAreaAcrossBands)
{
    // Bands 1 to 4, from inside one byte to the right edge, of which a native row takes 216 bytes.
    const CRect areas[] = {{613, 420, 13, 150}, {1500, 10, 1728, 95}, {0, 0, 1728, 500}};
    for (const CRect& area : areas) {
        // The first area has its corners swapped. ExportArea gets it as it stands and must itself
        // arrive at columns 13 to 613 and rows 150 to 420.
        const CRect normal = area.Normalized();
        const ExportByteSpan span = GetExportByteSpan(normal.left, normal.right, 216);
        const PagePixels expected = Cut(page, span, normal.top, normal.bottom, span.bytesPerRow * 8);

        ASSERT_EQ(ExportArea(ScratchPath("area.bmp"), FileKind::Bmp, area, image), PageResult::Ok);
        EXPECT_TRUE(SamePixels(ReadWithNetpbm("bmptopnm", ScratchPath("area.bmp")), expected));
        ASSERT_EQ(ExportArea(ScratchPath("area.pcx"), FileKind::Pcx, area, image), PageResult::Ok);
        EXPECT_TRUE(SamePixels(ReadWithNetpbm("pcxtoppm", ScratchPath("area.pcx")), expected));
        ASSERT_EQ(ExportArea(ScratchPath("area.tif"), FileKind::Tiff, area, image), PageResult::Ok);
        EXPECT_TRUE(SamePixels(ReadWithLibtiff(ScratchPath("area.tif")), expected));
        ASSERT_EQ(ExportArea(ScratchPath("area.fxs"), FileKind::Native, area, image), PageResult::Ok);
        const std::vector<FaxPage> native = ReadFax(ScratchPath("area.fxs"));
        ASSERT_EQ(native.size(), 1u);
        EXPECT_TRUE(SamePixels(native[0].pixels, Cut(page, span, normal.top, normal.bottom, 1728)));
        EXPECT_EQ(native[0].description, ScratchPath("area.fxs").left(79));
        // A file left here would make the next area's export ask whether to overwrite it.
        for (const char* name : {"area.bmp", "area.pcx", "area.tif", "area.fxs"})
            QFile::remove(ScratchPath(name));
    }
}

TEST_F(Export, AnEmptyAreaOrADeclinedOverwriteChangesNothing)
{
    const QString path = WriteFile("old.bmp", Hex("42 4D 00"));
    // Each area is empty in another way: no width and no height, a span of 0 bytes from 1 to 2, no
    // rows, and a left edge beyond the page's 1728 pixels.
    for (const CRect& area :
         {CRect{100, 100, 100, 100}, CRect{1, 0, 2, 50}, CRect{0, 30, 800, 30}, CRect{2000, 0, 2100, 50}}) {
        EXPECT_EQ(ExportArea(path, FileKind::Bmp, area, image), PageResult::NothingToDo);
    }
    ExpectMessageBox("Specified file exists. Overwrite?", BoxAnswer::No);
    EXPECT_EQ(ExportArea(path, FileKind::Bmp, {0, 0, 64, 64}, image), PageResult::Declined);
    EXPECT_EQ(ReadFile(path), Hex("42 4D 00"));

    ExpectMessageBox("Specified file exists. Overwrite?", BoxAnswer::Yes);
    EXPECT_EQ(ExportArea(path, FileKind::Bmp, {0, 0, 64, 64}, image), PageResult::Ok);
    // The byte that the right edge reaches into belongs to the area.
    EXPECT_TRUE(SamePixels(ReadWithNetpbm("bmptopnm", path), Cut(page, {0, 9}, 0, 64, 72)));
    EXPECT_EQ(ListFolder(), QStringList{"old.bmp"});
}

} // namespace
} // namespace kvx::test
