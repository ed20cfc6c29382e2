/*
 * Converts the table at the start of a DCX file between its bytes and a list of offsets, and works
 * out from that list where pages end and where a new one goes.
 */
#include "pagefile/pcx/DcxTable.h"

#include "platform/files/File.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"

namespace kvx {

namespace {

constexpr std::uint32_t Signature = 0x3ADE68B1; // B1 68 DE 3A

} // namespace

std::optional<DcxTable> DcxTable::Parse(ByteSpan bytes)
{
    if (bytes.size() < static_cast<std::size_t>(Size))
        return std::nullopt;
    ByteReader reader(bytes.first(Size));
    if (reader.U32() != Signature)
        return std::nullopt;
    DcxTable table;
    // A zero ends the list, but a full table has none: the signature and 511 offsets fill 4 + 511
    // * 4 = 2048 bytes, so the count must end it too.
    for (std::uint32_t offset = reader.U32(); offset != 0 && table.GetPageCount() < MaxPages; offset = reader.U32())
        table.offsets.push_back(offset);
    return table;
}

Bytes DcxTable::ToBytes() const
{
    ByteWriter writer;
    writer.U32(Signature);
    for (const std::uint32_t offset : offsets)
        writer.U32(offset);
    writer.Zeros(Size - writer.Size());
    return writer.Take();
}

std::int64_t DcxTable::GetPageEnd(int page, std::int64_t fileLength) const
{
    const std::uint32_t start = offsets.at(static_cast<std::size_t>(page));
    std::int64_t end = fileLength;
    for (const std::uint32_t offset : offsets) {
        // Offsets may be in any order. With {5000, 2048} in a file of 9000 bytes, page 0 ends at
        // 9000 and page 1 at 5000.
        if (offset > start && offset < end)
            end = offset;
    }
    return end;
}

bool DcxTable::BeginPage(CFile& file)
{
    const std::int64_t length = file.GetLength();
    if (GetPageCount() >= MaxPages || length > UINT32_MAX)
        return false;
    // In an empty file the first page still goes to 2048, behind the table.
    const std::int64_t offset = std::max<std::int64_t>(length, Size);
    offsets.push_back(static_cast<std::uint32_t>(offset));
    if (file.Seek(0) && file.Write(ToBytes()) && file.Seek(offset))
        return true;
    // A page that could not be begun must not stay listed in memory.
    offsets.pop_back();
    return false;
}

} // namespace kvx
