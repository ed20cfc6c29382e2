#pragma once

#include "support/FileSet.h"

#include <variant>

namespace kvx {

/// What a document is opened from: one path, or a file-set list.
///
/// The host passes both in the same place, and a list holds zero bytes, so they are told apart here, before anything
/// can treat a list as a string.
class PathOrList {
public:
    PathOrList(QString path = {}) : m_value(std::move(path)) {}
    PathOrList(FileSet list) : m_value(std::move(list)) {}

    /// From a list's bytes, or a path up to its zero. Nothing for a damaged list.
    [[nodiscard]] static std::optional<PathOrList> FromBytes(ByteSpan bytes);
    /// The same from a block, which stays the caller's, with its lock count unchanged. Nothing when there is no block.
    [[nodiscard]] static std::optional<PathOrList> FromBlock(HGLOBAL block);
    /// The same from a bare pointer, where a list must be as long as its header says. Null is an empty path.
    [[nodiscard]] static std::optional<PathOrList> FromPointer(const char* bytes);

    bool IsList() const { return std::holds_alternative<FileSet>(m_value); }
    /// An empty path, or a list without items.
    bool IsEmpty() const;
    /// The path, or the name of a list's first item.
    QString Path() const;
    /// The list's items; none for a path.
    FileSet Items() const;

    bool operator==(const PathOrList&) const = default;

private:
    std::variant<QString, FileSet> m_value;
};

} // namespace kvx
