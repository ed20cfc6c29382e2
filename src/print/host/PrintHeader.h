#pragma once

#include <kvxview/Print.h>

#include <QString>

#include <optional>
#include <vector>

namespace kvx {

/// The band of one header group: its items, one a line, labels and values in turn, and its shape.
struct HeaderGroup {
    QString text;
    int columns = 0;
    int rows = 0;

    bool operator==(const HeaderGroup&) const = default;
};

/// A host's print header as the module reads it: each field within its size, its texts decoded from Windows-1252.
struct HostPrintHeader {
    QString faceName;
    /// 0 or less: the job keeps its own face and size.
    int pointSize = 0;
    /// Empty: the job keeps its own title.
    QString title;
    /// None when the header's handle names no record list.
    std::vector<HeaderGroup> groups;

    /// Group `n`, counted from 0, if the header has it.
    [[nodiscard]] std::optional<HeaderGroup> Group(std::size_t n) const;
};

/// Nothing for a null header. The header and its record list are read, never changed.
[[nodiscard]] std::optional<HostPrintHeader> ReadPrintHeader(const PrintHeader* header);

} // namespace kvx
