/*
 * Checks how CPageImage renders one page of a fax, PCX or BMP file as a bitmap or DIB, scaled and
 * turned. A test sets the file, the scale and, where the scale needs it, the target; asking for
 * the bitmap, the DIB or a drawing then brings the result. PcxFile makes padded input, while InkOf
 * and ImageOfDib judge the output independently of the renderer. The last test drives CPageCodec
 * directly, on coded data without a file.
 */
#include "pagefile/render/PageImage.h"

#include "pagefile/pcx/PcxHeader.h"
#include "platform/gdi/DC.h"
#include "platform/memory/ByteWriter.h"
#include "platform/memory/GlobalBlock.h"
#include "tests/support/Charts.h"
#include "tests/support/Coding.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/PrintGeometry.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

using enum PageScale;

// A missing bitmap becomes a page without rows, so the comparison fails instead of following a
// null pointer.
PagePixels PixelsOf(const CBitmap* bitmap)
{
    return bitmap ? PagePixels::Of(bitmap->ToImage()) : PagePixels(8, 0);
}

/// A PCX file whose rows are padded to an even number of bytes.
Bytes PcxFile(const PagePixels& page, std::uint8_t bitsPerPixel = 1)
{
    PcxHeader header{.bitsPerPixel = bitsPerPixel};
    // PCX stores the last column and row, not the size: a page 40 wide has 39 here.
    header.right = page.Width() - 1;
    header.bottom = page.Height() - 1;
    // Rounds up to an even length: 40 pixels take 5 bytes and are stored in 6.
    header.bytesPerLine = (page.Stride() + 1) / 2 * 2;
    EngineBlock block = BlockFor(CodingMode::RawRows, CodingMode::Pcx, page.Width());
    // The encoder must write the same padded length that the header states, or the rows would
    // shear.
    block.outputBytesPerRow = header.bytesPerLine;
    ByteWriter file;
    file.Write(header.ToBytes());
    file.Write(RunEngine(std::move(block), page.Bits()).bytes);
    return file.Take();
}

/// The smallest rectangle around all black.
CRect InkOf(const PagePixels& page)
{
    // Starts empty, so the first black pixel sets the rectangle, and a white page leaves it empty.
    // Right and bottom lie one beyond the last black pixel.
    CRect ink;
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x)
            if (page.IsBlack(x, y))
                ink = ink.United({x, y, x + 1, y + 1});
    return ink;
}

/// A reader of BMP files as the judge of a packed DIB of two colours.
QImage ImageOfDib(ByteSpan dib)
{
    // A packed DIB lacks only the 14-byte file header, which is put in front here. The pixels then
    // begin at 62: 14 bytes, 40 of information header and two colours of 4 bytes.
    ByteWriter file;
    file.Write(AsBytes("BM"));
    file.U32(14 + dib.size());
    file.U32(0);
    file.U32(14 + 40 + 2 * 4);
    file.Write(dib);
    return QImage::fromData(AsChars(file.Data()), "BMP");
}

TEST(PageImage, FindsEachPageBehindTheRecordsAndIconsOfThoseBefore)
{
    // The pages differ in size, coding, records and icon, so the third is found only if everything
    // stored with the first two is skipped correctly.
    std::vector<FaxPage> pages{
        {.pixels = RandomPage(64, 40, 9, 1), .recordCount = 1, .records = Bytes(77, 1)},
        {.pixels = RandomPage(96, 16, 9, 2), .coding = CodingMode::Group4, .icon = {2, Bytes(6, 0xF0)}},
        {.pixels = RandomPage(32, 24, 9, 3)},
    };
    const QString path = WriteFax("three.fxs", pages);
    CPageImage image;
    for (int page = 0; page < 3; ++page) {
        image.SetFile(path, page);
        for (int quarters = 0; quarters < 4; ++quarters) {
            image.SetScaleRotation(OneToOne, 90 * quarters);
            EXPECT_TRUE(SamePixels(PixelsOf(image.GetBitmap()), pages[page].pixels.Turned(quarters)));
        }
    }

    // The records of the first page grow from 77 to 500 bytes, which moves the later pages. The
    // image still stands at the third page, turned by 270 degrees, and must look for its place
    // again.
    pages[0].records.resize(500);
    WriteFax(path, pages);
    ASSERT_TRUE(image.RebuildBitmap());
    EXPECT_TRUE(SamePixels(PixelsOf(image.GetBitmap()), pages[2].pixels.Turned(3))) << "after the page has moved";
}

TEST(PageImage, ScaleCodesSizeTheBitmapAndThePageInIt)
{
    // The top left quarter is black.
    const QString path = WriteFax("a.fxs", {{.pixels = PagePixels(384, 768).Fill({0, 0, 192, 384})}});
    // The target used below is 192 x 96. FitHeight at 0 degrees scales the page of 384 x 768 to 48
    // x 96 inside a bitmap of the full target width, so the black quarter is 24 x 48. At 270
    // degrees the page is 768 x 384 and fills the target exactly. A turn of 45 degrees counts as
    // none.
    const struct {
        PageScale scale;
        int degrees;
        CSize size;
        CRect ink;
    } cases[] = {
        {FillTarget, 0, {192, 96}, {0, 0, 96, 48}},   {FillTarget, 90, {192, 96}, {96, 0, 192, 48}},
        {FitHeight, 0, {192, 96}, {0, 0, 24, 48}},    {FitHeight, 270, {192, 96}, {0, 48, 96, 96}},
        {FitWidth, 0, {192, 384}, {0, 0, 96, 192}},   {FitWidth, 90, {192, 96}, {96, 0, 192, 48}},
        {OneToOne, 45, {384, 768}, {0, 0, 192, 384}}, {Half, 180, {192, 384}, {96, 192, 192, 384}},
        {Third, 0, {128, 256}, {0, 0, 64, 128}},      {Quarter, 90, {192, 96}, {96, 0, 192, 48}},
        {Double, 0, {768, 1536}, {0, 0, 384, 768}},
    };
    for (const auto& [scale, degrees, size, ink] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(scale) << " at " << degrees);
        CPageImage image;
        image.SetFile(path, 0);
        image.SetScaleRotation(scale, degrees);
        // The scales before OneToOne depend on the target and fail without one, so the order of
        // the enumerators matters here.
        EXPECT_EQ(image.RebuildBitmap(), scale >= OneToOne) << "without a target";
        // Only the size of the target counts; its offset of 10 must not appear in the bitmap.
        image.SetTarget({10, 10, 202, 106});
        ASSERT_TRUE(image.RebuildBitmap());
        EXPECT_EQ(image.GetBitmap()->Size(), size);
        EXPECT_EQ(InkOf(PixelsOf(image.GetBitmap())), ink);
    }
}

TEST(PageImage, DoublesTheLinesOfAStandardPageAndOfNoOther)
{
    CPageImage image;
    image.SetScaleRotation(Half, 0);
    image.SetFile(WriteFax("a.fxs", {{.pixels = PagePixels(800, 10).Set(799, 9), .fine = false}}), 0);
    EXPECT_TRUE(SamePixels(PixelsOf(image.GetBitmap()), PagePixels(1728, 20).Fill({799, 18, 800, 20})));

    image.SetFile(WriteFile("b.pcx", PcxFile(PagePixels(48, 10).Set(47, 9))), 0);
    EXPECT_TRUE(SamePixels(PixelsOf(image.GetBitmap()), PagePixels(24, 5).Set(23, 4)));
}

TEST(PageImage, HandsOutAPaddedPcxPageAsBitmapAndAsDib)
{
    const PagePixels page = RandomPage(40, 13, 6);
    CPageImage image;
    // The name has no extension, so the type must come from the file's first byte.
    image.SetFile(WriteFile("page", PcxFile(page)), 0);

    // The handle belongs to the caller, who has to release it.
    HGLOBAL dib = image.GetDIB();
    EXPECT_TRUE(SamePixels(PagePixels::Of(ImageOfDib(GlobalLock(dib).Data())), page));
    ReleaseGlobalBlock(dib);

    const CBitmap detached = image.DetachBitmap();
    EXPECT_TRUE(SamePixels(PixelsOf(&detached), page));
    // Once the bitmap is detached, the image holds none and must render again for even the
    // smallest target.
    EXPECT_TRUE(image.NeedsRerender({0, 0, 1, 1}));
}

TEST(PageImage, DrawsFromItsBitmapUntilTheTargetChangesTooMuch)
{
    const QString path = WriteFax("a.fxs", {{.pixels = PagePixels(2000, 100).Fill({20, 20, 60, 60})}});
    CBitmap canvas = CBitmap::Mono({1200, 60});
    CDC dc(canvas);
    CPageImage image;
    EXPECT_FALSE(image.Draw(dc, {0, 0, 1000, 50}, {}, true));
    image.SetFile(path, 0);
    image.SetScaleRotation(FitWidth, 0);
    EXPECT_FALSE(image.Draw(dc, {}, {}, true));

    // At 1000 wide the page is halved, so its ink covers 10 to 30 both ways. The offset (5, 5) of
    // the third argument moves it back by 5, and the target's left edge adds 100: 105 to 125
    // across, 5 to 25 down.
    ASSERT_TRUE(image.Draw(dc, {100, 0, 1100, 50}, {5, 5, 6, 6}, true));
    EXPECT_EQ(InkOf(PixelsOf(&canvas)), (CRect{105, 5, 125, 25}));

    // With the page gone from the file, any drawing that succeeds from here on must use the bitmap
    // already held.
    WriteTextFile(path, "gone");
    // The bitmap is 1000 wide. A target of 1142 may still use it, while one of 1143 calls for a
    // new rendering; the height does not matter at FitWidth. With false as the last argument the
    // old bitmap is drawn even so.
    EXPECT_TRUE(image.Draw(dc, {0, 0, 1142, 500}, {}, true));
    EXPECT_TRUE(image.Draw(dc, {0, 0, 1143, 50}, {}, false));
    EXPECT_TRUE(image.NeedsRerender({0, 0, 1143, 50}));

    // With true as the third argument the held bitmap serves one more drawing. The next would have
    // to read the file and fails.
    image.SetScaleRotation(FitWidth, 0, true);
    EXPECT_TRUE(image.Draw(dc, {0, 0, 1000, 50}, {}, true));
    EXPECT_FALSE(image.Draw(dc, {0, 0, 1000, 50}, {}, true)) << "the bitmap was freed";
}

TEST(PageImage, FileTypeGoesByNativeMarkThenExtensionThenOtherMarks)
{
    using enum ImageFileType;
    // Bytes 0A 00 give Native in a.FXM but Bmp in a.dib, so there the extension decides. The marks
    // 0B 00 and 00 23 win over a foreign extension, and 0A or 42 4D count only where the extension
    // says nothing.
    const std::tuple<const char*, const char*, ImageFileType> cases[] = {
        {"a.pcx", "0B 00", Native}, {"a.bmp", "00 23", Native}, {"a.FXM", "0A 00", Native}, {"a.dib", "0A 00", Bmp},
        {"a.PCX", "42 4D", Pcx},    {"a.x", "0A", Pcx},         {"b.x", "42 4D", Bmp},      {"c.x", "42 00", None},
    };
    for (const auto& [name, start, type] : cases)
        EXPECT_EQ(GetFileType(WriteFile(name, Hex(start))), type) << name;
    EXPECT_EQ(GetFileType(ScratchPath("missing.fxs")), None);
}

TEST(PageImage, GivesNoBitmapOfWhatItCannotRead)
{
    const Bytes fax = BuildFax({{.pixels = RandomPage(200, 60, 20), .coding = CodingMode::Group4}});
    Bytes damaged = fax;
    std::fill_n(damaged.begin() + 200, 8, 0);
    Bytes enormous = fax;
    std::fill_n(enormous.begin() + 3, 4, 0xFF);

    // The first file is intact, but page 1 is the second page and it has only one. The PCX file
    // cut to 128 bytes is a header without rows.
    const std::pair<QString, int> cases[] = {
        {WriteFile("one-page.fxs", fax), 1},
        {WriteFile("cut.fxs", ByteSpan(fax).first(300)), 0},
        {WriteFile("damaged.fxs", damaged), 0},
        {WriteFile("enormous.fxs", enormous), 0},
        {WriteFile("colour.pcx", PcxFile(PagePixels(16, 4), 8)), 0},
        {WriteFile("no-rows.pcx", ByteSpan(PcxFile(PagePixels(16, 4))).first(128)), 0},
        {WriteTextFile("a.bmp", "BM"), 0},
    };
    for (const auto& [path, page] : cases) {
        // A new image for each case, so that no earlier bitmap can stand in for a failed one.
        CPageImage image;
        image.SetFile(path, page);
        EXPECT_EQ(image.GetBitmap(), nullptr) << qPrintable(path);
        EXPECT_EQ(image.GetDIB(), 0U);
    }
}

TEST(PageCodec, DecodesDataWithoutAnEndingAndKeepsProportionsWithoutAHeight)
{
    CodedPage page{Encode(PagePixels(32, 16).Fill({0, 0, 4, 16}), CodingMode::Group3), CodingMode::Group3, 32};
    // A Group 3 ending is six end-of-line codes of 12 bits, which make 9 bytes.
    page.data.resize(page.data.size() - 9);

    CPageCodec codec;
    codec.SetRotation(90);
    // Not a quarter turn, so the 90 degrees set before stay in force.
    codec.SetRotation(45);
    codec.ScaleToRect({0, 0, 100, 16}, 32, 0);
    codec.SetBufferInfo({2, 3});
    // Turned, the page is 16 x 32 with its top 4 rows black. Fitted to a height of 16 it is 8 x 16
    // with 2 black rows. The buffer takes 3 rows of 2 bytes: two with a black first byte, then a
    // white one, with white beyond the page.
    EXPECT_EQ(codec.DecodeToMemory(page), Hex("00 FF 00 FF FF FF"));

    codec.ScaleUniform(0, 32);
    EXPECT_EQ(codec.DecodeToMemory(page), std::nullopt);
}

} // namespace
} // namespace kvx::test
