/*
 * Builds fax files from page descriptions and reads such files back into them, so that tests can
 * compare whole pages. In a built file each page is a header followed by its coded rows,
 * annotation records and icon, and the header gives their places counted from the start of the
 * file. ReadFax follows the headers from page to page, decodes the rows with the engine and
 * reports what does not fit as a test failure.
 */
#include "tests/support/FaxFiles.h"

#include "pagefile/Crc16.h"
#include "platform/files/File.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"
#include "support/TempFile.h"
#include "tests/support/Coding.h"
#include "tests/support/TestFiles.h"

namespace kvx::test {

namespace {

// The fields that AppendPage writes must add up to this: 120 bytes up to the data length, 2 for
// the first checksum, 4 fixed bytes and 2 for the second checksum.
constexpr std::uint32_t HeaderSize = 128;

void AppendPage(ByteWriter& file, const FaxPage& page, std::size_t pageCount)
{
    const Bytes data = Encode(page.pixels, page.coding);
    // For a page that starts at 1000 the data lie at 1128; with 300 bytes of data the records
    // follow at 1428.
    const std::size_t dataOffset = file.Size() + HeaderSize;
    const std::size_t recordOffset = dataOffset + data.size();
    const std::size_t iconOffset = recordOffset + page.records.size();

    ByteWriter header;
    header.Write(Hex("0B 23"));
    header.U8(page.version);
    header.U16(page.pixels.Width());
    header.U16(page.pixels.Height());
    header.U8(page.coding == CodingMode::Group4);
    header.Zeros(1);
    header.Text(page.description, 80);
    header.U32(dataOffset);
    // Offset 0 marks a part that the page does not have.
    header.U32(page.records.empty() ? 0 : recordOffset);
    header.U32(page.icon.IsEmpty() ? 0 : iconOffset);
    header.U16(pageCount);
    header.U16(page.recordCount);
    header.U32(page.records.size());
    header.Zeros(4);
    header.U8(page.icon.bytesPerRow);
    header.U8(page.icon.Rows());
    header.U8(page.fine);
    header.U32(data.size());
    // This checksum covers the 120 bytes before it, and the second one all 126 before it, this one
    // included. A field changed after either is written would make the header invalid.
    header.U16(ComputeCRC16(header.Data()));
    header.Write(Hex("01 00 00 00"));
    header.U16(ComputeCRC16(header.Data()));

    // The parts must follow in the order from which the offsets above were worked out.
    for (const Bytes& part : {header.Data(), data, page.records, page.icon.bits})
        file.Write(part);
}

Bytes Part(ByteSpan file, std::int64_t offset, std::int64_t length)
{
    ByteReader reader(file);
    reader.Seek(offset);
    const ByteSpan part = reader.Take(length);
    // A bad offset or length fails the test without ending it, so callers go on with whatever was
    // returned.
    EXPECT_TRUE(reader.Ok()) << "a part lies outside the file";
    return ToBytes(part);
}

FaxPage ParsePage(ByteSpan file, const CFaxPageHeader& header)
{
    const Bytes data = Part(file, header.GetDataOffset(), header.GetDataLength());
    FaxPage page{
        .pixels = {header.GetWidth(),
                   RunEngine(BlockFor(header.GetCodingMode(), CodingMode::RawRows, header.GetWidth()), data).bytes},
        .coding = header.GetCodingMode(),
        .fine = header.GetFine() != 0,
        .version = header.GetVersion(),
        .description = header.GetDescription(),
        .recordCount = header.GetAnnotationCount(),
        .records = Part(file, header.GetAnnotationOffset(), header.GetAnnotationLength()),
        .icon = {header.GetIconWidth(), Part(file, header.GetIconOffset(), header.GetIconSize())},
    };
    // The height of the pixels comes from the decoded rows alone, so this compares the header's
    // count with what the data really hold.
    EXPECT_EQ(header.GetLines(), page.pixels.Height());
    return page;
}

} // namespace

// Found by googletest through the namespace of FaxPage, so a failed comparison prints a summary
// instead of raw bytes.
void PrintTo(const FaxPage& page, std::ostream* out)
{
    *out << testing::PrintToString(page.pixels) << (page.coding == CodingMode::Group4 ? ", Group 4" : ", Group 3")
         << (page.fine ? ", fine" : ", standard") << ", version " << page.version << ", \""
         << page.description.toStdString() << "\", " << page.recordCount << " records in " << page.records.size()
         << " bytes, icon " << page.icon.bytesPerRow << " x " << page.icon.Rows();
}

Bytes BuildFax(const std::vector<FaxPage>& pages)
{
    ByteWriter file;
    // Only the first page carries the number of pages: three pages are written with the counts 3,
    // 1 and 1.
    for (const FaxPage& page : pages)
        AppendPage(file, page, file.Size() == 0 ? pages.size() : 1);
    return file.Take();
}

QString WriteFax(const QString& path, const std::vector<FaxPage>& pages)
{
    return WriteFile(path, BuildFax(pages));
}

QString WriteSampleFax(const QString& path, int pageCount)
{
    std::vector<FaxPage> pages;
    pages.reserve(static_cast<std::size_t>(pageCount));
    for (int i = 0; i < pageCount; ++i)
        pages.push_back({.pixels = PagePixels::Sample(i)});
    return WriteFax(path, pages);
}

std::vector<FaxPage> ReadFax(const QString& path)
{
    const Bytes file = ReadFile(path);
    std::vector<FaxPage> pages;
    int announced = 0;
    // The walk ends only where a page stops exactly at the end of the file. An offset beyond it
    // makes Part fail, the header then stays unset, and the check below stops the loop.
    for (std::int64_t offset = 0; offset != std::ssize(file);) {
        CFaxPageHeader header;
        const Bytes bytes = Part(file, offset, HeaderSize);
        if (!bytes.empty())
            header.SetBytes(ByteSpan(bytes).first<HeaderSize>());
        if (!header.IsValid() || !header.HasValidCRC() || header.GetDataOffset() != offset + HeaderSize) {
            ADD_FAILURE() << "page " << pages.size() << " of " << path.toStdString() << " has no sound header";
            return pages;
        }
        // Later pages may carry another count, so only the first one's is compared with the pages
        // found.
        if (pages.empty())
            announced = header.GetPageCount();
        pages.push_back(ParsePage(file, header));
        offset = header.GetNextPageOffset();
    }
    EXPECT_EQ(announced, std::ssize(pages));
    return pages;
}

// The bytes come from the layer's own saving, by way of a temporary file, so tests work on records
// as the program writes them.
Bytes RecordsOf(const IAnnotLayer& layer)
{
    const TempFile temp = TempFile::Create();
    CFile file;
    EXPECT_TRUE(file.Open(temp.Path(), FileMode::Create) && layer.SaveRecords(file));
    return ReadFile(temp.Path());
}

} // namespace kvx::test
