/*
 * Tells a file-set list from a path by its tag and keeps whichever it finds. FromBlock() and
 * FromPointer() only settle which bytes to look at, and FromBytes() decides.
 */
#include "support/PathOrList.h"

#include "platform/files/Paths.h"
#include "platform/memory/GlobalBlock.h"

namespace kvx {

std::optional<PathOrList> PathOrList::FromBytes(ByteSpan bytes)
{
    if (!HasFileSetTag(bytes))
        return PathOrList(PathFromNative(AsChars(UpToZero(bytes))));
    // Tagged bytes that do not unpack give nothing; they are not tried as a path.
    if (std::optional<FileSet> list = UnpackFileSet(bytes))
        return PathOrList(std::move(*list));
    return std::nullopt;
}

std::optional<PathOrList> PathOrList::FromBlock(HGLOBAL block)
{
    // The lock lasts until FromBytes() has returned.
    const GlobalLock lock(block);
    return lock.Data().data() ? FromBytes(lock.Data()) : std::nullopt;
}

std::optional<PathOrList> PathOrList::FromPointer(const char* bytes)
{
    return FromBytes(PathOrListBytes(bytes));
}

bool PathOrList::IsEmpty() const
{
    return IsList() ? std::get<FileSet>(m_value).empty() : Path().isEmpty();
}

QString PathOrList::Path() const
{
    if (const auto* list = std::get_if<FileSet>(&m_value))
        return list->empty() ? QString() : list->front().name;
    return std::get<QString>(m_value);
}

FileSet PathOrList::Items() const
{
    return IsList() ? std::get<FileSet>(m_value) : FileSet();
}

} // namespace kvx
