/*
 * Checks CDib by sending pictures through it and comparing what comes out: a bitmap becomes a DIB
 * block, which is then saved to disk, archived or drawn on a device context. An archive is a
 * 32-bit length followed by the block, and the tests build damaged ones by changing single bytes
 * of a good one. Drawing onto a fresh bitmap is how the tests see which pixels a block holds.
 * Failed calls must return false, and the last test also checks what they leave on disk.
 */
#include "pagefile/graphic/Dib.h"

#include "platform/gdi/DC.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileFault.h"
#include "tests/support/PagePixels.h"
#include "tests/support/Pictures.h"
#include "tests/support/PrintGeometry.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

CDib DibOf(const QImage& image, int bitsPerPixel)
{
    CDib dib;
    EXPECT_TRUE(dib.CreateFromBitmap(CBitmap::FromImage(image), bitsPerPixel));
    return dib;
}

// Draw gets two empty rectangles here, which must mean the whole picture at its own size from the
// top left corner, since the bitmap is made exactly as large as the DIB.
QImage Drawn(const CDib& dib)
{
    CBitmap bitmap = CBitmap::Colored(dib.GetSize());
    CDC dc(bitmap);
    EXPECT_TRUE(dib.Draw(dc, {}, {}));
    return bitmap.ToImage();
}

Bytes Archived(ByteSpan block)
{
    ByteWriter archive;
    archive.U32(static_cast<std::uint32_t>(block.size()));
    archive.Write(block);
    return archive.Take();
}

TEST(Dib, EveryDepthIsReadByNetpbmAndSurvivesAnArchive)
{
    const QImage page = PagePixels::Noise(1, 101, 50).ToImage();
    // Each size is header, palette and rows, with a row rounded up to four bytes. At 1 bit, 101
    // pixels need 13 bytes and take 16; at 4 bits 51 become 52; at 8 bits 101 become 104; at 24
    // bits 303 become 304. A depth of 0 lets the DIB choose: the two-colour page gets 1 bit, and
    // the picture of 900 colours gets 24 bits and no palette.
    const struct {
        QImage image;
        int bits;
        std::size_t blockSize;
    } cases[] = {{page, 1, 40 + 8 + 16 * 50},
                 {page, 4, 40 + 64 + 52 * 50},
                 {page, 8, 40 + 1024 + 104 * 50},
                 {page, 0, 40 + 8 + 16 * 50},
                 {MottledPicture({101, 50}, 900), 0, 40 + 304 * 50}};
    for (const auto& [image, bits, blockSize] : cases) {
        SCOPED_TRACE(blockSize);
        const CDib dib = DibOf(image, bits);
        EXPECT_EQ(dib.GetBlock().size(), blockSize);
        ASSERT_TRUE(dib.SaveToFile(ScratchPath("a.bmp")));
        // An outside program reads the file, so an error that CDib made alike in writing and
        // reading would still show. With -quiet, whatever is left on the error stream is a
        // complaint.
        const ToolResult judge = RunTool("bmptopnm", {"-quiet", "a.bmp"});
        EXPECT_EQ(judge.errors, "");
        EXPECT_TRUE(SameColors(QImage::fromData(judge.output), image));

        ByteWriter out;
        dib.Serialize(out);
        EXPECT_EQ(out.Data(), Archived(dib.GetBlock()));
        ByteReader in(out.Data());
        CDib copy;
        ASSERT_TRUE(copy.Serialize(in));
        EXPECT_TRUE(SameColors(Drawn(copy), image));
    }
}

TEST(Dib, ReadsTheOlderHeaderAndMakesPalettes)
{
    const Bytes core = Archived(Hex("0C 00 00 00 02 00 01 00 01 00 01 00  00 00 FF 00 FF 00  40 00 00 00"));
    ByteReader in(core);
    CDib dib;
    ASSERT_TRUE(dib.Serialize(in));
    EXPECT_EQ(dib.GetSize(), (CSize{2, 1}));
    EXPECT_EQ(dib.NumColors(), 2);
    // Two colours of three bytes each; the newer header has four bytes for a colour.
    EXPECT_EQ(dib.PaletteSize(), 6);
    EXPECT_EQ(dib.MakePalette(), (QList{Color::Red, Color::Green}));
    EXPECT_EQ(Drawn(dib).pixel(1, 0), Color::Green);

    // A 24-bit DIB has no colours of its own to list, so it gets a fixed cube with three bits each
    // for red and green and two for blue. Entry 9 is 00 001 001 in binary, one step of 32 in red
    // and in green; entry 255 gives 7 * 32 = 224 twice and 3 * 64 = 192.
    const QList<QRgb> cube = DibOf(MottledPicture({4, 4}, 9), 24).MakePalette();
    ASSERT_EQ(cube.size(), 256);
    EXPECT_EQ(cube[9], qRgb(32, 32, 0));
    EXPECT_EQ(cube[255], qRgb(224, 224, 192));
}

TEST(Dib, RefusesAnArchiveWhoseHeaderPromisesMoreThanItHolds)
{
    const CDib good = DibOf(MottledPicture({40, 40}, 9), 8);
    // Offsets count from the start of the archive, so the header begins at 4, after the length.
    // The good block has 40 + 1024 + 40 * 40 = 2664 bytes. A width of 41 pads each row to 44 bytes
    // and would need 2824, so even one pixel more must be refused.
    const auto with = [&](std::size_t offset, std::uint8_t value) {
        Bytes archive = Archived(good.GetBlock());
        archive.at(offset) = value;
        return archive;
    };
    const Bytes cases[] = {
        with(1, 0),     // The length is too small.
        with(3, 0x7F),  // The length passes the end.
        with(4, 44),    // Another header.
        with(8, 41),    // Wider.
        with(11, 0x7F), // So wide that the size overflows.
        with(15, 0xFF), // A negative height.
        with(18, 24),   // Deeper.
        with(20, 1),    // Compressed.
        with(37, 2),    // 512 colours.
    };
    for (const Bytes& archive : cases) {
        ByteReader in(archive);
        // Starts out filled, so that the check for emptiness shows that a failed read also drops
        // the earlier picture.
        CDib dib = good;
        EXPECT_FALSE(dib.Serialize(in)) << &archive - cases;
        EXPECT_TRUE(dib.IsEmpty());
    }
}

TEST(Dib, DrawsAtItsOwnSizeOrStretched)
{
    using enum DibDrawMode;
    const CRect whole{0, 0, 20, 10};
    // An empty destination still gives the position: {5, 5, 5, 35} has no width, so the picture
    // lands there at its own 20 by 10. An empty source means the whole picture for OwnSize, but
    // gives Stretched nothing to draw, and Draw then returns false.
    const struct {
        CRect destination, source;
        DibDrawMode mode;
        CRect expected;
    } cases[] = {{{5, 5, 45, 35}, whole, Automatic, {5, 5, 45, 35}},
                 {{5, 5, 5, 35}, whole, Automatic, {5, 5, 25, 15}},
                 {{5, 5, 25, 15}, {0, 0, 4, 3}, Automatic, {5, 5, 9, 8}},
                 {{5, 5, 25, 15}, {0, 0, 4, 3}, Stretched, {5, 5, 25, 15}},
                 {{5, 5, 45, 35}, {}, OwnSize, {5, 5, 25, 15}},
                 {{5, 5, 45, 35}, {}, Stretched, {}}};
    const CDib dib = DibOf(PlainPicture(whole.Size(), Color::Black), 1);
    for (const auto& [destination, source, mode, expected] : cases) {
        CBitmap page = CBitmap::Mono({60, 60});
        CDC dc(page);
        EXPECT_EQ(dib.Draw(dc, destination, source, mode), !expected.IsEmpty());
        EXPECT_EQ(BoundsOfColor(page, Color::Black), expected);
    }
}

TEST(Dib, FailuresLeaveFilesAlone)
{
    const QString path = WriteTextFile("stamp.bmp", "old");
    CDib dib;
    EXPECT_FALSE(dib.CreateFromBitmap(CBitmap(), 1));
    EXPECT_FALSE(dib.CreateFromBitmap(CBitmap::Mono({8, 8}), 7));
    // An empty DIB is refused without a message box; the two failures below do announce one.
    EXPECT_FALSE(dib.SaveToFile(path));

    ASSERT_TRUE(dib.CreateFromBitmap(CBitmap::Mono({8, 8}), 8));
    ExpectMessageBox("Cannot open file to save");
    EXPECT_FALSE(dib.SaveToFile(ScratchPath("missing/stamp.bmp")));
    {
        const FileFault fault(FileOperation::Write);
        ExpectMessageBox("Error writing file to disk");
        EXPECT_FALSE(dib.SaveToFile(path));
    }
    // The old text must survive the failed write, and the folder must hold no half-written file
    // beside it.
    EXPECT_EQ(ReadTextFile(path), "old");
    EXPECT_EQ(ListFolder(), QStringList{"stamp.bmp"});
}

} // namespace
} // namespace kvx::test
