#pragma once

#include "platform/memory/Bytes.h"

#include <kvxview/FileSet.h>

#include <QString>

#include <optional>
#include <vector>

namespace kvx {

/// What an item of a file-set list is. A host may use other values: those items are converted to fax pages.
enum class FileSetType : std::uint16_t {
    LaterFax = 1, ///< A fax file, as Fax; marks the files after the first of a multiple selection.
    Text5 = 5,    ///< The four text types are text files; the number is the text page's kind.
    Cover = 10,
    Text11 = 11,
    Text12 = 12,
    Text13 = 13,
    Fax = 14,
    ConverterArgument = 15, ///< No page: its name goes to the converter with each later item.
};

struct FileSetItem {
    FileSetType type = FileSetType::Fax;
    QString name;

    bool operator==(const FileSetItem&) const = default;
};

/// A file-set list, unpacked. Inside the module it has no limits; packed for the host it has those of
/// <kvxview/FileSet.h>.
using FileSet = std::vector<FileSetItem>;

/// Whether the bytes begin with the tag of a list, 'T' and a tab.
bool HasFileSetTag(ByteSpan bytes);

/// The bytes at `start`: a list as far as its header says it reaches, or a path up to its zero.
ByteSpan PathOrListBytes(const char* start);

/// Nothing when the tag is missing, or an item is damaged or lies outside the list.
[[nodiscard]] std::optional<FileSet> UnpackFileSet(ByteSpan bytes);
/// Nothing when a name or the whole list is too long.
[[nodiscard]] std::optional<Bytes> PackFileSet(const FileSet& items);

/// The count that the header gives, unchecked.
std::uint16_t FSListGetCount(ByteSpan bytes);
/// Item `n`, counted from 1, if it and those before it are sound.
[[nodiscard]] std::optional<FileSetItem> FSListGetNth(ByteSpan bytes, std::uint16_t n);

} // namespace kvx
