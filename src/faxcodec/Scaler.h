#pragma once

#include "faxcodec/RowStream.h"

#include <optional>

namespace kvx::codec {

/// Where a run of source pixels that ends before `end` ends in the output. Every source pixel covers at least one.
int ScaledEnd(int end, std::uint32_t factor);

/// Scales the rows of a source by 8.8 factors. An output pixel is black if any source pixel in it is,
/// so that thin strokes survive a reduction.
class Scaler final : public RowSource {
public:
    Scaler(RowSource& source, int sourceWidth, std::uint32_t horizontalFactor, std::uint32_t verticalFactor);

    Fetch Next() override;
    const Row& Current() const override { return m_row; }

private:
    void Take(const Row& row);

    RowSource& m_source;
    std::uint32_t m_horizontalFactor;
    std::uint32_t m_verticalFactor;
    Row m_row;
    Row m_scaled;
    Row m_merged;
    std::uint64_t m_rowsTaken = 0;
    std::uint64_t m_rowsReady = 0;
    std::uint64_t m_rowsGiven = 0;
    bool m_gathering = false; ///< m_row waits for more source rows.
    std::optional<Fetch> m_ending;
};

} // namespace kvx::codec
