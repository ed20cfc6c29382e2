#include "print/host/PrintHeader.h"

#include "platform/memory/ByteReader.h"
#include "platform/memory/Windows1252.h"
#include "support/RecordList.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace kvx {
namespace {

constexpr char DefaultFaceName[] = "MS Sans Serif";
constexpr std::int16_t DefaultPointSize = 8;
// The band's shape is packed into value B of a header record: columns in the low byte, rows in the high byte.
constexpr int RowsShift = 8;
constexpr int ColumnsMask = 0xFF;

/// A field of `width` bytes holds at most `width` - 1 of them and a zero, even when the host wrote all of it.
QString TextField(ByteReader& reader, std::size_t width)
{
    const ByteSpan text = UpToZero(reader.Take(width));
    return FromWindows1252(text.first(std::min(text.size(), width - 1)));
}

/// Copies as much of `text` as leaves room for the terminating zero, and clears the rest of the field.
void StoreText(char* field, std::size_t width, const char* text)
{
    const std::size_t kept = strnlen(text, width - 1);
    std::memcpy(field, text, kept);
    std::memset(field + kept, 0, width - kept);
}

HeaderGroup FromRecord(const ListRecord& record)
{
    return {FromWindows1252(AsBytes(record.text)), record.valueB & ColumnsMask, record.valueB >> RowsShift};
}

} // namespace

std::optional<HeaderGroup> HostPrintHeader::Group(std::size_t n) const
{
    return n < groups.size() ? std::optional(groups[n]) : std::nullopt;
}

std::optional<HostPrintHeader> ReadPrintHeader(const PrintHeader* header)
{
    if (!header)
        return std::nullopt;
    ByteReader reader({reinterpret_cast<const std::uint8_t*>(header), sizeof(PrintHeader)});
    HostPrintHeader read;
    read.faceName = TextField(reader, KVX_PRINT_HEADER_FACE_SIZE);
    read.pointSize = reader.I16();
    read.title = TextField(reader, KVX_PRINT_HEADER_TITLE_SIZE);
    reader.Skip(sizeof(header->nRecords)); // The list itself says how many records it holds.
    if (const std::optional<ListRecords> records = ReadRecordList(reader.U32()))
        std::ranges::transform(*records, std::back_inserter(read.groups), FromRecord);
    return read;
}

} // namespace kvx

using namespace kvx;

PrintHeader* PrintHeader_New()
{
    auto* header = new (std::nothrow) PrintHeader{};
    if (header) {
        StoreText(header->szFaceName, sizeof header->szFaceName, DefaultFaceName);
        header->nPointSize = DefaultPointSize;
    }
    return header;
}

BOOL PrintHeader_SetFont(PrintHeader* header, const char* faceName, int16_t pointSize)
{
    if (!header)
        return FALSE;
    if (faceName)
        StoreText(header->szFaceName, sizeof header->szFaceName, faceName);
    header->nPointSize = pointSize;
    return TRUE;
}

BOOL PrintHeader_SetItem(PrintHeader* header, DWORD identifier, BYTE columns, BYTE rows, const char* text,
                         const char* title)
{
    if (!header || (!text && !title))
        return FALSE;
    if (title)
        StoreText(header->szTitle, sizeof header->szTitle, title);
    if (!text)
        return TRUE;

    const ListRecord record{static_cast<std::uint16_t>(identifier),
                            static_cast<std::uint16_t>(columns | rows << RowsShift), QByteArray(text)};
    // A text that cannot be stored must say so: the groups after it would otherwise take the records meant for
    // the ones before them.
    const bool stored =
        header->hRecords ? AppendRecord(header->hRecords, record) : (header->hRecords = NewRecordList(record)) != 0;
    if (stored)
        ++header->nRecords;
    return stored;
}

void PrintHeader_Delete(PrintHeader* header)
{
    if (!header)
        return;
    PEHandle_Delete(header->hRecords);
    delete header;
}
