#include "support/FileSet.h"

#include "platform/files/Paths.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/GlobalBlock.h"
#include "support/ListBlock.h"

#include <algorithm>

namespace kvx {
namespace {

bool IsSoundName(ByteSpan name)
{
    return name.size() < KVX_MAX_PATH && UpToZero(name).size() == name.size();
}

/// The first `count` items, all of which must lie within the list's total size, which must lie within the block.
std::optional<FileSet> ReadItems(ByteSpan bytes, std::size_t count)
{
    std::optional<ByteReader> reader = ListBlock::Entries(bytes);
    if (!reader || ListBlock::TotalSize(bytes) > bytes.size())
        return std::nullopt;

    FileSet items;
    while (items.size() < count) {
        const FileSetType type{reader->U16()};
        const ByteSpan name = reader->Take(reader->U16());
        if (!reader->Ok() || !IsSoundName(name))
            return std::nullopt;
        items.push_back({type, PathFromNative(AsChars(name))});
    }
    return items;
}

} // namespace

bool HasFileSetTag(ByteSpan bytes)
{
    return ListBlock::HasTag(bytes);
}

ByteSpan PathOrListBytes(const char* start)
{
    const ByteSpan text = AsBytes(start);
    if (!HasFileSetTag(text))
        return text;
    constexpr std::size_t TagSize = 2;
    constexpr std::size_t TagAndTotalSize = 4;
    return {text.data(), std::max(std::size_t{ListBlock::TotalSize({text.data(), TagAndTotalSize})}, TagSize)};
}

std::optional<FileSet> UnpackFileSet(ByteSpan bytes)
{
    return ReadItems(bytes, FSListGetCount(bytes));
}

std::optional<Bytes> PackFileSet(const FileSet& items)
{
    ByteWriter writer = ListBlock::Begin(static_cast<std::uint16_t>(items.size()));
    for (const FileSetItem& item : items) {
        const QByteArray name = PathToNative(item.name);
        writer.U16(static_cast<std::uint16_t>(item.type));
        writer.U16(static_cast<std::uint16_t>(name.size()));
        writer.Write(AsBytes(name));
        if (!IsSoundName(AsBytes(name)) || writer.Size() > ListBlock::MaxSize)
            return std::nullopt;
    }
    return ListBlock::Finish(std::move(writer));
}

std::uint16_t FSListGetCount(ByteSpan bytes)
{
    return ListBlock::Count(bytes);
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
