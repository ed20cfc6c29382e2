#include "support/FileSet.h"

#include "platform/files/Paths.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"
#include "platform/memory/GlobalBlock.h"

#include <algorithm>

namespace kvx {
namespace {

constexpr std::uint16_t Tag = 'T' | '\t' << 8;
constexpr std::size_t TotalSizeOffset = 2;
constexpr std::size_t CountOffset = 4;
constexpr std::size_t HeaderSize = 6;
constexpr std::size_t MaxListSize = UINT16_MAX;

bool IsSoundName(ByteSpan name)
{
    return name.size() < KVX_MAX_PATH && UpToZero(name).size() == name.size();
}

std::uint16_t HeaderField(ByteSpan bytes, std::size_t offset)
{
    ByteReader reader(bytes);
    reader.Seek(offset);
    return reader.U16();
}

/// The first `count` items, all of which must lie within the list's total size.
std::optional<FileSet> ReadItems(ByteSpan bytes, std::size_t count)
{
    const std::size_t total = HeaderField(bytes, TotalSizeOffset);
    if (!HasFileSetTag(bytes) || total < HeaderSize || total > bytes.size())
        return std::nullopt;

    ByteReader reader(bytes.first(total));
    reader.Skip(HeaderSize);
    FileSet items;
    while (items.size() < count) {
        const FileSetType type{reader.U16()};
        const ByteSpan name = reader.Take(reader.U16());
        if (!reader.Ok() || !IsSoundName(name))
            return std::nullopt;
        items.push_back({type, PathFromNative(AsChars(name))});
    }
    return items;
}

} // namespace

bool HasFileSetTag(ByteSpan bytes)
{
    return ByteReader(bytes).U16() == Tag;
}

ByteSpan PathOrListBytes(const char* start)
{
    const ByteSpan text = AsBytes(start);
    if (!HasFileSetTag(text))
        return text;
    return {text.data(), std::max<std::size_t>(HeaderField({text.data(), CountOffset}, TotalSizeOffset), sizeof Tag)};
}

std::optional<FileSet> UnpackFileSet(ByteSpan bytes)
{
    return ReadItems(bytes, FSListGetCount(bytes));
}

std::optional<Bytes> PackFileSet(const FileSet& items)
{
    ByteWriter writer;
    writer.U16(Tag);
    writer.U16(0);
    writer.U16(static_cast<std::uint16_t>(items.size()));
    for (const FileSetItem& item : items) {
        const QByteArray name = PathToNative(item.name);
        writer.U16(static_cast<std::uint16_t>(item.type));
        writer.U16(static_cast<std::uint16_t>(name.size()));
        writer.Write(AsBytes(name));
        if (!IsSoundName(AsBytes(name)) || writer.Size() > MaxListSize)
            return std::nullopt;
    }
    writer.PatchU16(TotalSizeOffset, static_cast<std::uint16_t>(writer.Size()));
    return writer.Take();
}

std::uint16_t FSListGetCount(ByteSpan bytes)
{
    return HeaderField(bytes, CountOffset);
}

std::optional<FileSetItem> FSListGetNth(ByteSpan bytes, std::uint16_t n)
{
    if (n == 0 || n > FSListGetCount(bytes))
        return std::nullopt;
    const std::optional<FileSet> items = ReadItems(bytes, n);
    return items ? std::optional(items->back()) : std::nullopt;
}

} // namespace kvx

using namespace kvx;

HGLOBAL FSHandleCreate(const char* name, WORD type)
{
    const std::optional<Bytes> bytes = name ? PackFileSet({{FileSetType{type}, PathFromNative(name)}}) : std::nullopt;
    return bytes ? MakeGlobalBlock(*bytes) : 0;
}

BOOL FSHandleAdd(HGLOBAL list, const char* name, WORD type)
{
    std::optional<FileSet> items = UnpackFileSet(GlobalLock(list).Data());
    if (!items || !name)
        return FALSE;
    items->push_back({FileSetType{type}, PathFromNative(name)});

    const std::optional<Bytes> bytes = PackFileSet(*items);
    if (!bytes || !KvxGlobalReAlloc(list, bytes->size()))
        return FALSE;
    std::ranges::copy(*bytes, GlobalLock(list).Data().begin());
    return TRUE;
}

BOOL FSHandleDelete(HGLOBAL list)
{
    ReleaseGlobalBlock(list);
    return TRUE;
}

WORD FSHandleGetCount(HGLOBAL list)
{
    return FSListGetCount(GlobalLock(list).Data());
}

BOOL FSHandleGetNth(HGLOBAL list, WORD n, WORD* type, char* name)
{
    const std::optional<FileSetItem> item = FSListGetNth(GlobalLock(list).Data(), n);
    if (!item || !type || !name)
        return FALSE;
    *type = static_cast<WORD>(item->type);
    return CopyPathToBuffer(item->name, {name, KVX_MAX_PATH});
}
