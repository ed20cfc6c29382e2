#pragma once

#include "faxcodec/CodedInput.h"
#include "faxcodec/RowStream.h"

namespace kvx::codec {

/// Reads TIFF's compression 2. With no EOL to find the next row by, damage ends the page.
class TiffRowsReader final : public RowReader {
public:
    explicit TiffRowsReader(int width);

    void Supply(std::span<const std::uint8_t> bytes) override { m_input.Supply(bytes); }
    Fetch Next() override;
    const Row& Current() const override { return m_row; }

private:
    CodedInput m_input{BitOrder::HighFirst};
    Row m_row;
};

/// Writes TIFF's compression 2: T.4 runs, high bit first, each row starting on a byte.
class TiffRowsWriter final : public RowWriter {
public:
    explicit TiffRowsWriter(int width);

    std::span<const std::uint8_t> Write(const Row& row) override;

private:
    std::vector<std::uint8_t> m_buffer;
};

} // namespace kvx::codec
