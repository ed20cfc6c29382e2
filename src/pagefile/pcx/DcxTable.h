#pragma once

#include "platform/memory/Bytes.h"

#include <optional>

namespace kvx {

class CFile;

/// The start of a DCX file: a signature and the offsets of its pages, each of which is a whole PCX image.
struct DcxTable {
    static constexpr int Size = 2048;
    static constexpr int MaxPages = 511;

    std::vector<std::uint32_t> offsets;

    /// Nothing when `bytes` are too few or lack the signature.
    [[nodiscard]] static std::optional<DcxTable> Parse(ByteSpan bytes);
    [[nodiscard]] Bytes ToBytes() const;

    [[nodiscard]] int GetPageCount() const { return static_cast<int>(offsets.size()); }
    /// Where a page ends: at the one that lies next in the file, which need not be the next in the table.
    [[nodiscard]] std::int64_t GetPageEnd(int page, std::int64_t fileLength) const;

    /// Lists a page that is to follow at the end of `file`, writes the table, and leaves the file there. Fails when the
    /// table is full.
    [[nodiscard]] bool BeginPage(CFile& file);
};

} // namespace kvx
