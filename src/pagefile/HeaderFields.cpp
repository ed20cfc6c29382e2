/*
 * Reads and writes numbers and texts in place within a header's bytes, each found by its offset
 * and size. The caller must pass a header that holds the whole field, as nothing here checks it.
 */
#include "pagefile/HeaderFields.h"

#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"

#include <algorithm>

namespace kvx::fields {

std::uint32_t Get(ByteSpan header, Field field)
{
    ByteReader reader(header.subspan(field.offset, field.size));
    return field.size == 1 ? reader.U8() : field.size == 2 ? reader.U16() : reader.U32();
}

int GetSmall(ByteSpan header, Field field)
{
    return static_cast<int>(Get(header, field));
}

void Set(MutableByteSpan header, Field field, std::int64_t value)
{
    ByteWriter writer;
    writer.U32(static_cast<std::uint32_t>(value));
    // The low bytes come first: 0x12345 in a field of two bytes is stored as 45 23 and read back
    // as 0x2345.
    std::copy_n(writer.Data().begin(), field.size, header.subspan(field.offset).begin());
}

QString GetText(ByteSpan header, Field field)
{
    return ByteReader(header.subspan(field.offset)).Text(field.size - 1);
}

void SetText(MutableByteSpan header, Field field, QStringView text)
{
    ByteWriter writer;
    writer.Text(text, field.size);
    std::ranges::copy(writer.Data(), header.subspan(field.offset).begin());
}

bool IsPresent(ByteSpan header, Field offset)
{
    // A stored 0xFFFFFFFF becomes -1 and so counts as absent, like 0.
    return static_cast<std::int32_t>(Get(header, offset)) > 0;
}

} // namespace kvx::fields
