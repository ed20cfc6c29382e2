#pragma once

#include "faxcodec/Engine.h"
#include "faxcodec/RowStream.h"

#include <optional>

namespace kvx::codec {

/// Turns a page clockwise. It has to hold the whole page before it can give the first row,
/// and after a quarter turn the rows are as wide as the page turned out to be long.
class Rotator final : public RowSource {
public:
    Rotator(RowSource& source, int sourceWidth, Rotation rotation);

    Fetch Next() override;
    const Row& Current() const override { return m_turned[m_current]; }

private:
    Fetch ReadPage();
    void MirrorRow(int y);
    void ReadColumns(int byte);
    const std::uint8_t* PixelsOf(int y) const;

    RowSource& m_source;
    Rotation m_rotation;
    int m_width;
    int m_height = 0;
    RowPainter m_painter;
    std::vector<std::uint8_t> m_page;
    std::optional<Fetch> m_ending;

    Row m_upright;
    std::vector<Row> m_turned; ///< After a quarter turn, the eight columns that one byte holds.
    std::size_t m_current = 0;
    int m_rowsGiven = 0;
};

} // namespace kvx::codec
