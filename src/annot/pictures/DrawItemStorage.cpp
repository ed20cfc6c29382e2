// The stored form of an item, little-endian:
//
//     4 bytes   "KVXP"
//     16 bits   version, 1
//     16 bits   kind: 1 static, 2 embedded, 3 linked
//     32 bits   length of the linked file's path, then its bytes; 0 unless linked
//     32 bits   length of the picture file, then its bytes, with which the form ends

#include "annot/pictures/DrawItem.h"
#include "annot/pictures/ExternalEdit.h"
#include "platform/files/Paths.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"

#include <algorithm>

namespace kvx {

namespace {

constexpr std::array<std::uint8_t, 4> Magic{'K', 'V', 'X', 'P'};
constexpr std::uint16_t Version = 1;

void WriteCounted(ByteWriter& writer, ByteSpan bytes)
{
    writer.U32(static_cast<std::uint32_t>(bytes.size()));
    writer.Write(bytes);
}

bool IsStorable(ItemKind kind, ByteSpan path)
{
    if (kind == ItemKind::Linked)
        return !path.empty() && UpToZero(path).size() == path.size();
    return path.empty() && (kind == ItemKind::Static || kind == ItemKind::Embedded);
}

} // namespace

Bytes CDrawItem::Store() const
{
    if (m_kind == ItemKind::Empty || m_kind == ItemKind::Foreign)
        return m_data;

    ByteWriter writer;
    writer.Write(Magic);
    writer.U16(Version);
    writer.U16(static_cast<std::uint16_t>(m_kind));
    WriteCounted(writer, AsBytes(PathToNative(m_linkPath)));
    WriteCounted(writer, m_data);
    return writer.Take();
}

void CDrawItem::Load(ByteSpan stored)
{
    ByteReader reader(stored);
    const bool known = std::ranges::equal(reader.Take(Magic.size()), Magic) && reader.U16() == Version;
    const auto kind = static_cast<ItemKind>(reader.U16());
    const ByteSpan path = reader.Take(reader.U32());
    const ByteSpan data = reader.Take(reader.U32());
    const bool ours = known && reader.Ok() && reader.AtEnd() && IsStorable(kind, path);

    m_kind = ours ? kind : ItemKind::Foreign;
    m_linkPath = IsLink() ? PathFromNative(AsChars(path)) : QString();
    m_data = ToBytes(ours ? data : stored);
    m_image.reset();
    m_edit.reset();
}

} // namespace kvx
