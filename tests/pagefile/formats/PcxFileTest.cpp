/*
 * Checks PCXFile against netpbm in both directions, then its refusals, its saving and the coding
 * of single rows. Damaged input starts as a file that netpbm wrote, in which PcxWith changes a few
 * header bytes or Start cuts off the end, so that each case differs from a good file in one known
 * way. Loading goes through LoadPage or LoadResult, and a save is judged by the file on disk as
 * well as by the result.
 */
#include "pagefile/pcx/PCXFile.h"
#include "pagefile/PageFileFactory.h"
#include "tests/pagefile/BoxLayer.h"
#include "tests/pagefile/formats/ForeignFiles.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// The bytes of a PCX file whose header differs from netpbm's in one place.
Bytes PcxWith(const QString& netpbmFile, std::size_t offset, std::initializer_list<std::uint8_t> bytes)
{
    // The bytes are replaced in place and the length stays, so offset and bytes together must lie
    // within the file.
    Bytes file = ReadFile(netpbmFile);
    std::ranges::copy(bytes, file.begin() + static_cast<std::ptrdiff_t>(offset));
    return file;
}

Bytes Start(Bytes bytes, std::size_t count)
{
    bytes.resize(count);
    return bytes;
}

TEST(PcxFile, NetpbmAndWeReadEachOthersPages)
{
    const PagePixels page = PagePixels::Sample(3, 1728, 500);
    const QString theirs = WriteWithNetpbm("ppmtopcx", page, "theirs.pcx");
    PCXFile file(theirs);
    PageResult result{};
    EXPECT_TRUE(SamePixels(LoadPage(file, result), page));
    EXPECT_EQ(result, PageResult::Ok);
    EXPECT_EQ(file.GetLineCount(), 500);

    CBlockList pool;
    const CDLImageList image = page.ToBands(pool);
    ASSERT_EQ(file.SavePage({image}, ScratchPath("ours.pcx")), PageResult::Ok);
    EXPECT_TRUE(SamePixels(ReadWithNetpbm("pcxtoppm", ScratchPath("ours.pcx")), page));

    const Bytes ours = ReadFile(ScratchPath("ours.pcx"));
    const std::optional<PcxHeader> header = PcxHeader::Parse(ours);
    ASSERT_TRUE(header);
    // The header stores the last column and row, not the size, so 1728 by 500 becomes 1727 and
    // 499. A row of 1728 pixels takes 216 bytes.
    EXPECT_EQ(header->right, 1727);
    EXPECT_EQ(header->bottom, 499);
    EXPECT_EQ(header->bytesPerLine, 216);
    EXPECT_EQ(header->bitsPerPixel, 1);
    EXPECT_EQ(header->planes, 1);
    EXPECT_EQ(MakePageFile(GetFileKind(ScratchPath("ours.pcx")), ScratchPath("ours.pcx"))->GetFileKind(),
              FileKind::Pcx);
}

TEST(PcxFile, RefusesWhatIsNotABlackAndWhitePageOfFaxWidth)
{
    const QString page = WriteWithNetpbm("ppmtopcx", PagePixels::Sample(0, 1728, 40), "page.pcx");
    // One pixel too few still takes 216 bytes a row, so this page can be told from a good one only
    // by its width in pixels.
    const QString narrow = WriteWithNetpbm("ppmtopcx", PagePixels::Sample(0, 1727, 40), "narrow.pcx");
    // Offsets 0, 2, 3 and 65 of the header hold the format mark, the coding, the bits per pixel
    // and the planes. The header is 128 bytes long: a file of just that has no data, while one of
    // 100 bytes already fails in reading the header.
    const struct {
        const char* name;
        Bytes bytes;
        PageResult result;
    } cases[] = {
        {"narrow", ReadFile(narrow), PageResult::PcxWidth},
        {"colour", ReadFile(WriteColorWithNetpbm("ppmtopcx", "colour.pcx")), PageResult::ColorPcx},
        {"png", ReadFile(WriteWithNetpbm("pnmtopng", PagePixels::Sample(0, 1728, 40), "page.png")),
         PageResult::NotNative},
        {"four bits", PcxWith(page, 3, {4}), PageResult::ColorPcx},
        {"four planes", PcxWith(page, 65, {4}), PageResult::ColorPcx},
        {"foreign", PcxWith(page, 0, {0x0B}), PageResult::NotNative},
        {"not run-length coded", PcxWith(page, 2, {0}), PageResult::NoData},
        {"header only", Start(ReadFile(page), 128), PageResult::NoData},
        {"short header", Start(ReadFile(page), 100), PageResult::ReadFailed},
    };
    for (const auto& [name, bytes, result] : cases) {
        PCXFile file(WriteFile(QString(name) + ".pcx", bytes));
        EXPECT_EQ(LoadResult(file), result) << name;
    }
    // A missing file shows only on loading, not in the constructor. LoadResult takes a reference
    // that a temporary cannot bind to, hence the detour through a pointer.
    EXPECT_EQ(LoadResult(*std::make_unique<PCXFile>(ScratchPath("missing.pcx"))), PageResult::OpenFailed);

    // Only the right edge of the window counts.
    PCXFile shifted(WriteFile("shifted.pcx", PcxWith(page, 4, {5, 0})));
    // With the left edge at 5 and the right at 1727 the window spans 1723 pixels, yet the page
    // must come out 1728 wide.
    PageResult result{};
    EXPECT_EQ(LoadPage(shifted, result).Width(), 1728);
    EXPECT_EQ(result, PageResult::Ok);
}

TEST(PcxFile, PaddedRowsAreReadAtTheLengthThatTheHeaderGives)
{
    const PagePixels page = PagePixels::Sample(4, 1728, 300);
    const QString path = WriteFile("padded.pcx", PaddedPcx(page, 2));
    // Netpbm reads the file first, which shows that the padded file itself is sound before PCXFile
    // is judged by it.
    ASSERT_TRUE(SamePixels(ReadWithNetpbm("pcxtoppm", path), page));
    PCXFile file(path);
    PageResult result{};
    EXPECT_TRUE(SamePixels(LoadPage(file, result), page));
    EXPECT_EQ(result, PageResult::Ok);
}

TEST(PcxFile, SaveKeepsTheFileWhenThePageCannotBeStored)
{
    const PagePixels old = PagePixels::Sample(1, 1728, 300);
    const QString path = WriteWithNetpbm("ppmtopcx", old, "page.pcx");
    const Bytes before = ReadFile(path);
    CBlockList pool;
    const CDLImageList wide = PagePixels::Sample(2, 2176, 1728).ToBands(pool);
    const CDLImageList image = PagePixels::Sample(2, 1728, 400).ToBands(pool);
    const BoxLayer layer{{{{0, 0, 100, 100}}}};

    PCXFile file(path);
    ASSERT_EQ(LoadResult(file), PageResult::Ok);
    // A quarter-turned page could never be opened again.
    EXPECT_EQ(file.SavePageViaTemp({wide}), PageResult::PcxSaveWidth);
    EXPECT_EQ(file.SavePageViaTemp({image, &layer}), PageResult::ObjectsNotStorable);
    // Writing, flushing and renaming fail in turn. The fault lives for one round, so each save
    // meets just one of them and the later save meets none.
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush, FileOperation::Rename}) {
        const FileFault fault(operation);
        EXPECT_EQ(file.SavePageViaTemp({image}), PageResult::WriteFailed);
    }
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(ListFolder(), QStringList{"page.pcx"});
    // The object, too, still tells the 300 lines of the old page, not the 400 of the page that
    // failed.
    EXPECT_EQ(file.GetLineCount(), 300);

    // Merged, the objects are in the bits.
    ASSERT_EQ(file.SavePageViaTemp({image, &layer, true}), PageResult::Ok);
    EXPECT_TRUE(SamePixels(ReadWithNetpbm("pcxtoppm", path), PagePixels::Sample(2, 1728, 400).Fill({0, 0, 100, 100})));
}

TEST(PcxFile, RowsAreCodedInRunsOfAtMost63)
{
    Bytes coded;
    // 216 equal bytes are three runs of 63 and one of 27. A count is stored with the top two bits
    // set, so 63 becomes FF and 27 becomes DB.
    PcxEncodeRow(Bytes(216, 0xFF), coded);
    EXPECT_EQ(coded, Hex("FF FF FF FF FF FF DB FF"));

    // Neighbours differ, so no run is longer than 1. C5 has its top two bits set and would be read
    // as a count if it stood alone; 00 gets a count of 1 as well, which makes 2 times 216 bytes.
    Bytes alternating(216);
    for (std::size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = i % 2 ? 0xC5 : 0x00;
    // PcxEncodeRow appends to its output, so the first row must go.
    coded.clear();
    PcxEncodeRow(alternating, coded);
    EXPECT_EQ(coded.size(), 432u);
    EXPECT_EQ(Bytes(coded.begin(), coded.begin() + 4), Hex("C1 00 C1 C5"));
}

} // namespace
} // namespace kvx::test
