/*
 * Checks the one TIFF layout that TIFFile writes and accepts: little-endian, the directory at byte
 * 8 and a single strip of rows from byte 272 to the end. The fixture writes such a file before
 * each test. TagValue reads entries out of it and WithEntry replaces one, which lets a test change
 * one property at a time and see whether loading still works. Saving is judged by libtiff and by
 * the bytes left on disk.
 */
#include "pagefile/tiff/TIFFile.h"
#include "platform/memory/ByteReader.h"
#include "tests/pagefile/BoxLayer.h"
#include "tests/pagefile/formats/ForeignFiles.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// The value of a tag in the directory that the module writes.
std::uint32_t TagValue(const Bytes& file, std::uint16_t tag)
{
    ByteReader reader(file);
    // The directory follows the 8 bytes of the file header: a 16-bit count, then entries of 12
    // bytes with tag, type, number of values and value.
    reader.Seek(8);
    for (int count = reader.U16(); count > 0; --count) {
        const std::uint16_t found = reader.U16();
        const std::uint16_t type = reader.U16();
        reader.Skip(4);
        // Type 3 is a 16-bit value, which in a little-endian file sits in the lower half of the
        // 32-bit field, so the upper half is masked off.
        const std::uint32_t value = reader.U32() & (type == 3 ? 0xFFFF : 0xFFFFFFFF);
        if (found == tag)
            return value;
    }
    ADD_FAILURE() << "no tag " << tag;
    return 0;
}

/// Changes the value of the directory's entry `index`.
Bytes WithEntry(Bytes file, int index, std::uint16_t tag, std::uint16_t type, std::uint32_t value)
{
    // The entries start at 10, after the 8-byte header and the 2-byte count; entry 3 is at 46.
    // Each is written little-endian with one value.
    const std::size_t at = 10 + 12 * static_cast<std::size_t>(index);
    const std::uint8_t entry[] = {static_cast<std::uint8_t>(tag),
                                  static_cast<std::uint8_t>(tag >> 8),
                                  static_cast<std::uint8_t>(type),
                                  0,
                                  1,
                                  0,
                                  0,
                                  0,
                                  static_cast<std::uint8_t>(value),
                                  static_cast<std::uint8_t>(value >> 8),
                                  static_cast<std::uint8_t>(value >> 16),
                                  static_cast<std::uint8_t>(value >> 24)};
    std::ranges::copy(entry, file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
}

class TiffFile : public testing::Test {
protected:
    // Runs after the members are initialised, so image and path are ready. A failure here keeps
    // the test body from running.
    void SetUp() override { ASSERT_EQ(TIFFile(path).CreateWithPage({image}), PageResult::Ok); }

    CBlockList pool;
    const PagePixels pixels = PagePixels::Sample(5, 1728, 2200);
    const CDLImageList image = pixels.ToBands(pool);
    const QString path = ScratchPath("page.tif");
};

TEST_F(TiffFile, LibtiffReadsOurPageAndWeReadItBack)
{
    EXPECT_TRUE(SamePixels(ReadWithLibtiff(path), pixels));
    const Bytes file = ReadFile(path);
    // Tag 257 is the number of rows and 278 the rows in a strip; being equal, they mean one strip.
    // Tag 279 is the strip's length, which must be all that follows byte 272.
    EXPECT_EQ(TagValue(file, 257), 2200u);
    EXPECT_EQ(TagValue(file, 278), 2200u);
    EXPECT_EQ(TagValue(file, 279), file.size() - 272);

    TIFFile tiff(path);
    PageResult result{};
    EXPECT_TRUE(SamePixels(LoadPage(tiff, result), pixels));
    EXPECT_EQ(result, PageResult::Ok);

    // The entries may come in any order.
    const Bytes swapped = WithEntry(WithEntry(file, 1, 279, 4, TagValue(file, 279)), 10, 256, 3, 1728);
    TIFFile reordered(WriteFile("reordered.tif", swapped));
    EXPECT_TRUE(SamePixels(LoadPage(reordered, result), pixels));
}

TEST_F(TiffFile, RefusesEveryOtherLayout)
{
    const Bytes file = ReadFile(path);
    Bytes bigEndian = file;
    // Only the byte order mark changes; the numbers behind it stay little-endian.
    bigEndian[0] = bigEndian[1] = 'M';
    Bytes moved = file;
    // Byte 4 is the low byte of the directory's offset, which is 8 in a good file.
    moved[4] = 16;
    Bytes twoPages = file;
    // The 15 entries end at 10 + 15 * 12 = 190, where the offset of the next directory stands. Any
    // value but 0 there announces a second page.
    twoPages[190] = 8;
    Bytes truncated = file;
    // The strip's length in the directory now promises 10 bytes more than the file has.
    truncated.resize(file.size() - 10);
    Bytes longDirectory = file;
    // Thirty entries would reach to byte 370, past the start of the rows at 272.
    longDirectory[8] = 30;
    Bytes noDirectory = file;
    // The file ends within the eighth entry, so reading itself fails rather than a check of the
    // values.
    noDirectory.resize(100);
    // Entry 3 is the compression, 4 the photometric value, 5 the fill order, 6 the strip offset, 9 the rows a strip.
    const struct {
        const char* name;
        Bytes bytes;
        PageResult result;
    } cases[] = {
        {"big-endian", bigEndian, PageResult::ReadFailed},
        {"png", ReadFile(WriteWithNetpbm("pnmtopng", pixels, "page.png")), PageResult::ReadFailed},
        {"colour", ReadFile(WriteColorWithNetpbm("pnmtotiff", "colour.tif")), PageResult::InvalidData},
        {"group 3 by libtiff", ReadFile(WriteWithNetpbm("pnmtotiff", pixels, "g3.tif", {"-g3", "-lsb2msb"})),
         PageResult::InvalidData},
        {"cut in the directory", noDirectory, PageResult::ReadFailed},
        {"directory elsewhere", moved, PageResult::InvalidData},
        {"directory over the rows", longDirectory, PageResult::InvalidData},
        {"group 4", WithEntry(file, 3, 259, 3, 4), PageResult::InvalidData},
        {"black is zero", WithEntry(file, 4, 262, 3, 1), PageResult::InvalidData},
        {"reversed bits", WithEntry(file, 5, 266, 3, 2), PageResult::InvalidData},
        {"rows elsewhere", WithEntry(file, 6, 273, 4, 300), PageResult::InvalidData},
        {"several strips", WithEntry(file, 9, 278, 4, 96), PageResult::InvalidData},
        {"colour", WithEntry(file, 8, 277, 3, 3), PageResult::InvalidData},
        {"another page", twoPages, PageResult::InvalidData},
        {"truncated", truncated, PageResult::InvalidData},
    };
    // Two cases share the name \"colour\" and so the file. That does no harm, as the table already
    // holds all bytes before the first file is written here.
    for (const auto& [name, bytes, result] : cases) {
        TIFFile tiff(WriteFile(QString(name) + ".tif", bytes));
        EXPECT_EQ(LoadResult(tiff), result) << name;
    }
}

TEST_F(TiffFile, SaveBurnsObjectsInOrKeepsTheFile)
{
    const Bytes before = ReadFile(path);
    const PagePixels changed = PagePixels::Sample(6, 1728, 500);
    const CDLImageList other = changed.ToBands(pool);
    const BoxLayer layer{{{{0, 100, 1728, 120}}}};
    TIFFile file(path);
    // The file holds nothing but the page's bits, so objects are refused unless the third value
    // asks to merge them.
    EXPECT_EQ(file.SavePageViaTemp({other, &layer}), PageResult::ObjectsNotStorable);
    {
        // The block ends the fault before the file is compared and the same save is tried again.
        const FileFault full(FileOperation::Write, 3);
        EXPECT_EQ(file.SavePageViaTemp({other, &layer, true}), PageResult::WriteFailed);
    }
    EXPECT_EQ(ReadFile(path), before);
    ASSERT_EQ(file.SavePageViaTemp({other, &layer, true}), PageResult::Ok);
    EXPECT_TRUE(SamePixels(ReadWithLibtiff(path), PagePixels(changed).Fill({0, 100, 1728, 120})));
    // The count follows the saved page, down from the 2200 rows that the fixture wrote.
    EXPECT_EQ(file.GetLineCount(), 500);
}

} // namespace
} // namespace kvx::test
