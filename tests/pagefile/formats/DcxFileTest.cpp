/*
 * Checks the conversion of fax pages to DCX files and back, and the loading and saving of single
 * pages by DCXFile. A DCX file is a table of offsets followed by complete PCX files, so DcxAround
 * can build one from separate pages and NetpbmPages can take one apart for netpbm to judge. The
 * conversion functions count pages from 1, DCXFile from 0. Tests that make a save or conversion
 * fail also check that the existing file stays as it was.
 */
#include <kvxview/DcxConversion.h>

#include "pagefile/pcx/DCXFile.h"
#include "platform/files/Paths.h"
#include "tests/pagefile/formats/ForeignFiles.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// The space for the table is reserved first and filled last, as each offset is known only when its
// page is added. The first page begins directly behind the table.
Bytes DcxAround(const std::vector<Bytes>& pages)
{
    DcxTable table;
    Bytes file(DcxTable::Size);
    for (const Bytes& page : pages) {
        table.offsets.push_back(static_cast<std::uint32_t>(file.size()));
        file.insert(file.end(), page.begin(), page.end());
    }
    const Bytes head = table.ToBytes();
    std::ranges::copy(head, file.begin());
    return file;
}

// Without a valid table the test is marked as failed and an empty table returned, so loops over
// its pages do nothing.
DcxTable TableOf(const QString& path)
{
    const std::optional<DcxTable> table = DcxTable::Parse(ReadFile(path));
    EXPECT_TRUE(table) << path.toStdString() << " has no table";
    return table.value_or(DcxTable{});
}

/// Each page of a DCX file, as netpbm reads it.
std::vector<PagePixels> NetpbmPages(const QString& path)
{
    const Bytes file = ReadFile(path);
    const DcxTable table = TableOf(path);
    std::vector<PagePixels> pages;
    for (int page = 0; page < table.GetPageCount(); ++page) {
        // A page reaches from its offset to the end that the table works out; the file size is
        // passed in because no offset follows the last page.
        const auto start = file.begin() + table.offsets[static_cast<std::size_t>(page)];
        const auto end = file.begin() + table.GetPageEnd(page, std::ssize(file));
        const QString single = WriteFile(QString("page%1.pcx").arg(page), Bytes(start, end));
        pages.push_back(ReadWithNetpbm("pcxtoppm", single));
    }
    return pages;
}

// The page counts from 0. The outcome of loading goes to `result`, so a caller can tell a failed
// load from an empty page.
PagePixels DcxPage(const QString& path, int page, PageResult& result)
{
    DCXFile file(path);
    file.SetCurrentPage(page);
    return LoadPage(file, result);
}

/// Rows of 216 bytes.
Bytes RowsOf(const PagePixels& pixels)
{
    return pixels.Bits();
}

// Both parts must have the same width, as the rows are simply joined and the width is taken from
// the upper one.
PagePixels Above(const PagePixels& top, const PagePixels& bottom)
{
    Bytes bits = top.Bits();
    bits.insert(bits.end(), bottom.Bits().begin(), bottom.Bits().end());
    return {top.Width(), bits};
}

// Gives the conversion tests one DCX path in the scratch folder, to which ToDcx adds pages.
class DcxConversion : public testing::Test {
protected:
    // The page number counts from 1. Header rows must be 216 bytes each, since their number is the
    // byte count divided by that; without any, a null pointer and zero are passed.
    BOOL ToDcx(int pageNumber, const QString& native, const Bytes& headerRows = {})
    {
        return KVXVIEWConvertFXStoDCX(PathToNative(native).constData(), PathToNative(dcx).constData(), pageNumber, 0,
                                      headerRows.empty() ? nullptr : headerRows.data(),
                                      static_cast<int>(headerRows.size() / 216));
    }

    // Only a path: the file comes into being when a test converts its first page.
    const QString dcx = ScratchPath("pages.dcx");
};

TEST_F(DcxConversion, StandardPageWithHeaderRowsComesBackAsFinePage)
{
    const PagePixels page = PagePixels::Sample(4, 1728, 1100);
    const PagePixels header = PagePixels::Sample(5, 1728, 20);
    const QString native = WriteFax("standard.fxs", {{.pixels = page, .fine = false}});
    ASSERT_TRUE(ToDcx(1, native, RowsOf(header)));

    // A standard page has half the lines of a fine one, so page and header rows are both doubled:
    // 2 * 20 + 2 * 1100 = 2240.
    const PagePixels expected = Above(header.Doubled(), page.Doubled());
    ASSERT_EQ(expected.Height(), 2240);
    EXPECT_EQ(TableOf(dcx).offsets, std::vector<std::uint32_t>{2048});
    const std::vector<PagePixels> theirs = NetpbmPages(dcx);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_TRUE(SamePixels(theirs[0], expected));

    const int descriptor = ::open(PathToNative(dcx).constData(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    const QString back = ScratchPath("back.fxs");
    ASSERT_TRUE(KVXVIEWConvertDCXtoFXS(descriptor, PathToNative(back).constData(), 1, 0));
    // The host's descriptor is still its own.
    EXPECT_EQ(::lseek(descriptor, 0, SEEK_SET), 0);
    // The file has one page, so page 2 is refused, and the check at the end makes sure that no
    // empty target is left behind.
    EXPECT_FALSE(KVXVIEWConvertDCXtoFXS(descriptor, PathToNative(ScratchPath("none.fxs")).constData(), 2, 0));
    ::close(descriptor);

    const std::vector<FaxPage> pages = ReadFax(back);
    ASSERT_EQ(pages.size(), 1u);
    // The lines were doubled on the way out, so the page must come back marked as fine; as a
    // standard page it would be stretched twice.
    EXPECT_TRUE(pages[0].fine);
    EXPECT_TRUE(SamePixels(pages[0].pixels, expected));
    EXPECT_FALSE(QFileInfo::exists(ScratchPath("none.fxs")));
}

TEST_F(DcxConversion, PagesAreAppendedWhateverTheirNumber)
{
    const std::vector<PagePixels> pixels{PagePixels::Sample(1, 1728, 300), PagePixels::Sample(2, 1728, 200),
                                         PagePixels::Sample(3, 1728, 100)};
    std::vector<QString> natives;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        natives.push_back(WriteFax(QString("page%1.fxs").arg(i), {{.pixels = pixels[i]}}));

    ASSERT_TRUE(ToDcx(1, natives[0]));
    ASSERT_TRUE(ToDcx(2, natives[1]));
    // Number 7 with two pages present still makes the third page, with no gap in the table.
    ASSERT_TRUE(ToDcx(7, natives[2]));
    const Bytes three = ReadFile(dcx);
    EXPECT_EQ(TableOf(dcx).GetPageCount(), 3);
    EXPECT_EQ(DCXFile(dcx).GetPageCount(), 3);
    const std::vector<PagePixels> theirs = NetpbmPages(dcx);
    ASSERT_EQ(theirs.size(), 3u);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        EXPECT_TRUE(SamePixels(theirs[i], pixels[i])) << "page " << i;
        PageResult result{};
        EXPECT_TRUE(SamePixels(DcxPage(dcx, static_cast<int>(i), result), pixels[i])) << "page " << i;
    }

    // The numbers just outside the accepted range, which ends at the 511 pages a table can hold.
    EXPECT_FALSE(ToDcx(512, natives[0]));
    EXPECT_FALSE(ToDcx(0, natives[0]));
    // Fails an early, a middle and a late write. That the fifth triggers shows that one conversion
    // makes at least five writes.
    for (const int nth : {1, 3, 5}) {
        const FileFault full(FileOperation::Write, nth);
        ExpectMessageBox("Error writing file to disk.");
        EXPECT_FALSE(ToDcx(4, natives[0])) << nth;
        EXPECT_TRUE(full.Triggered()) << nth;
    }
    // After all the refused and broken attempts the three pages are still there byte for byte.
    EXPECT_EQ(ReadFile(dcx), three);

    ExpectMessageBox("Error opening the FXS file.");
    EXPECT_FALSE(ToDcx(4, ScratchPath("missing.fxs")));
    // These bytes hold no DCX table, so there is nothing to which page 2 could be added.
    WriteFile("broken.dcx", Bytes(100, 0xB1));
    ExpectMessageBox("Error opening the DCX file.");
    EXPECT_FALSE(KVXVIEWConvertFXStoDCX(PathToNative(natives[0]).constData(),
                                        PathToNative(ScratchPath("broken.dcx")).constData(), 2, 0, nullptr, 0));
}

TEST_F(DcxConversion, PagesOfAnyWidthKeepItWithRowsOfEvenLength)
{
    // From one pixel beyond a whole number of bytes to two bytes and one pixel beyond it, at the fax's width and a
    // narrow one; noise shows a shear or a lost edge column.
    for (const int base : {1728, 64}) {
        for (int extra = 1; extra <= 17; ++extra) {
            const int width = base + extra;
            SCOPED_TRACE(width);
            const PagePixels page = PagePixels::Noise(width, width, 40);
            const QString native = WriteFax("wide.fxs", {{.pixels = page}});
            ASSERT_TRUE(ToDcx(1, native));

            const Bytes file = ReadFile(dcx);
            const std::optional<PcxHeader> header = PcxHeader::Parse(ByteSpan(file).subspan(DcxTable::Size));
            ASSERT_TRUE(header);
            EXPECT_EQ(header->GetWidth(), width);
            // These three checks allow only the smallest even length that holds the row. A width
            // of 1729 needs 217 bytes and gets 218, or 1744 pixels; 1744 still fits in 218, and
            // 1745 takes 220.
            EXPECT_EQ(header->bytesPerLine % 2, 0);
            EXPECT_GE(header->bytesPerLine * 8, width);
            EXPECT_LT(header->bytesPerLine * 8, width + 16);
            const std::vector<PagePixels> theirs = NetpbmPages(dcx);
            ASSERT_EQ(theirs.size(), 1u);
            EXPECT_TRUE(SamePixels(theirs[0], page));
            // Removed so that the next width starts a new file and its page is again the first.
            QFile::remove(dcx);
        }
    }
}

TEST_F(DcxConversion, RefusesNullPathsMissingFilesAndDescriptorsOfNoDcxFile)
{
    const PagePixels page = PagePixels::Sample(1, 1728, 60);
    const QString native = WriteFax("page.fxs", {{.pixels = page}});
    const QByteArray nativePath = PathToNative(native);
    const QByteArray back = PathToNative(ScratchPath("back.fxs"));
    EXPECT_FALSE(KVXVIEWConvertFXStoDCX(nullptr, PathToNative(dcx).constData(), 1, 0, nullptr, 0));
    EXPECT_FALSE(KVXVIEWConvertFXStoDCX(nativePath.constData(), nullptr, 1, 0, nullptr, 0));
    EXPECT_FALSE(KVXVIEWConvertDCXtoFXS(-1, back.constData(), 1, 0));
    // An open and readable file, but a fax and not a DCX file.
    const int descriptor = ::open(nativePath.constData(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    EXPECT_FALSE(KVXVIEWConvertDCXtoFXS(descriptor, nullptr, 1, 0));
    EXPECT_FALSE(KVXVIEWConvertDCXtoFXS(descriptor, back.constData(), 1, 0));
    // The descriptor is as wrong as in the call before, which showed no message. Here the target
    // cannot be created, and that is what gets reported.
    ExpectMessageBox("Error opening the FXS file.");
    EXPECT_FALSE(KVXVIEWConvertDCXtoFXS(descriptor, PathToNative(ScratchPath("missing/back.fxs")).constData(), 1, 0));
    ::close(descriptor);
    ExpectMessageBox("Error opening the DCX file.");
    // Page 2 needs a DCX file that already exists; only page 1 may create one.
    EXPECT_FALSE(KVXVIEWConvertFXStoDCX(nativePath.constData(), PathToNative(dcx).constData(), 2, 0, nullptr, 0));
    // None of the refused calls has left a target file behind.
    EXPECT_EQ(ListFolder(), QStringList{"page.fxs"});

    // A count without rows puts nothing above the page.
    ASSERT_TRUE(KVXVIEWConvertFXStoDCX(nativePath.constData(), PathToNative(dcx).constData(), 1, 0, nullptr, 20));
    EXPECT_TRUE(SamePixels(NetpbmPages(dcx).at(0), page));
}

TEST_F(DcxConversion, FullTableTakesNoMorePages)
{
    const QString native = WriteFax("page.fxs", {{.pixels = PagePixels::Sample(1, 1728, 50)}});
    ASSERT_TRUE(ToDcx(1, native));
    Bytes file = ReadFile(dcx);
    DcxTable table;
    // Fills the table by pointing all its entries at the one real page, at offset 2048, so no
    // large file is needed.
    table.offsets.assign(DcxTable::MaxPages, 2048);
    const Bytes head = table.ToBytes();
    std::ranges::copy(head, file.begin());
    WriteFile(dcx, file);

    EXPECT_EQ(DCXFile(dcx).GetPageCount(), 511);
    // Page number 2 is within the accepted range, so the refusal comes from the full table alone.
    EXPECT_FALSE(ToDcx(2, native));
    EXPECT_EQ(ReadFile(dcx), file);
    PageResult result{};
    // Pages count from 0 here, so 510 is the last and 511 lies just beyond it.
    DcxPage(dcx, 511, result);
    EXPECT_EQ(result, PageResult::ReadFailed);

    // Zeros make no valid table, yet the page count is 1 and not 0.
    WriteFile(dcx, Bytes(2000, 0));
    EXPECT_EQ(DCXFile(dcx).GetPageCount(), 1);
}

TEST(DcxFile, RefusesPagesInColourOrBeyondTheFile)
{
    const Bytes colour = ReadFile(WriteColorWithNetpbm("ppmtopcx", "colour.pcx"));
    const Bytes page = ReadFile(WriteWithNetpbm("ppmtopcx", PagePixels::Sample(1, 1728, 40), "page.pcx"));
    Bytes beyond = DcxAround({page});
    // The second offset takes bytes 8 to 11, lowest first, so 0x40 in byte 10 stands for 0x40 *
    // 65536 = 4194304.
    beyond[10] = 0x40; // a second page at 4 MB, far behind the end
    Bytes cut = DcxAround({page, page});
    // Leaves 100 bytes of the second page, less than the 128 of a PCX header.
    cut.resize(DcxTable::Size + page.size() + 100);
    // A colour page is refused only when it is the one loaded: in the same file, the page behind
    // it loads without error.
    const struct {
        const char* name;
        Bytes bytes;
        int page;
        PageResult result;
    } cases[] = {
        {"colour", DcxAround({colour, page}), 0, PageResult::ColorPcx},
        {"after a colour page", DcxAround({colour, page}), 1, PageResult::Ok},
        {"beyond the end", beyond, 1, PageResult::ReadFailed},
        {"cut in a header", cut, 1, PageResult::ReadFailed},
        {"png", ReadFile(WriteWithNetpbm("pnmtopng", PagePixels::Sample(0, 1728, 40), "page.png")), 0,
         PageResult::ReadFailed},
    };
    for (const auto& [name, bytes, index, expected] : cases) {
        PageResult result{};
        DcxPage(WriteFile(QString(name) + ".dcx", bytes), index, result);
        EXPECT_EQ(result, expected) << name;
    }
}

TEST(DcxFile, PaddedPagesAreReadAndConvertedAtTheirRowLength)
{
    const std::vector<PagePixels> pixels{PagePixels::Sample(2, 1728, 150), PagePixels::Sample(3, 1728, 200)};
    // The two pages are padded differently, so the row length must be taken from each page's own
    // header.
    const QString path = WriteFile("padded.dcx", DcxAround({PaddedPcx(pixels[0], 4), PaddedPcx(pixels[1], 2)}));
    // One descriptor serves both conversions, so the second must not depend on where the first
    // left off.
    const int descriptor = ::open(PathToNative(path).constData(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    for (int page = 0; page < 2; ++page) {
        const PagePixels& expected = pixels[static_cast<std::size_t>(page)];
        PageResult result{};
        EXPECT_TRUE(SamePixels(DcxPage(path, page, result), expected)) << page;
        const QString native = ScratchPath(QString("page%1.fxs").arg(page));
        // The same page that DCXFile knows as 0 is 1 for the conversion.
        ASSERT_TRUE(KVXVIEWConvertDCXtoFXS(descriptor, PathToNative(native).constData(), page + 1, 0));
        const std::vector<FaxPage> converted = ReadFax(native);
        ASSERT_EQ(converted.size(), 1u);
        EXPECT_TRUE(SamePixels(converted[0].pixels, expected)) << page;
    }
    ::close(descriptor);
}

TEST(DcxFile, ReadsNetpbmPagesAndSavesOneInTheirMidst)
{
    const std::vector<PagePixels> pixels{PagePixels::Sample(6, 1728, 120), PagePixels::Sample(7, 1728, 250),
                                         PagePixels::Sample(8, 1728, 90)};
    std::vector<Bytes> pages;
    pages.reserve(pixels.size());
    for (const PagePixels& page : pixels)
        pages.push_back(ReadFile(WriteWithNetpbm("ppmtopcx", page, "page.pcx")));
    const QString path = WriteFile("theirs.dcx", DcxAround(pages));
    for (int page = 0; page < 3; ++page) {
        PageResult result{};
        EXPECT_TRUE(SamePixels(DcxPage(path, page, result), pixels[static_cast<std::size_t>(page)])) << page;
        EXPECT_EQ(result, PageResult::Ok);
    }

    CBlockList pool;
    // With 400 lines in place of 250 the page changes its length, so the page behind it has to
    // move and its offset must follow.
    const PagePixels changed = PagePixels::Sample(9, 1728, 400);
    const CDLImageList image = changed.ToBands(pool);
    DCXFile file(path);
    file.SetCurrentPage(1);
    {
        // A write that fails in the middle of saving must leave the old file whole, which the
        // comparison below confirms.
        const FileFault full(FileOperation::Write, 2);
        EXPECT_EQ(file.SavePageViaTemp({image}), PageResult::WriteFailed);
    }
    EXPECT_EQ(ReadFile(path), DcxAround(pages));

    ASSERT_EQ(file.SavePageViaTemp({image}), PageResult::Ok);
    const Bytes saved = ReadFile(path);
    const DcxTable table = TableOf(path);
    ASSERT_EQ(table.GetPageCount(), 3);
    // The other pages are carried over byte for byte.
    EXPECT_EQ(Bytes(saved.begin() + table.offsets[0], saved.begin() + table.offsets[1]), pages[0]);
    // The last page must reach exactly to the end of the file, with nothing left over behind it.
    EXPECT_EQ(Bytes(saved.begin() + table.offsets[2], saved.end()), pages[2]);
    const std::vector<PagePixels> theirs = NetpbmPages(path);
    ASSERT_EQ(theirs.size(), 3u);
    EXPECT_TRUE(SamePixels(theirs[1], changed));
    // The object that saved the page must report the new length, not the 250 lines of the page it
    // replaced.
    EXPECT_EQ(file.GetLineCount(), 400);
}

} // namespace
} // namespace kvx::test
