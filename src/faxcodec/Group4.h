#pragma once

#include "faxcodec/CodedInput.h"
#include "faxcodec/RowStream.h"

namespace kvx::codec {

/// Reads T.6. Every line leans on the one above, so damage ends the page.
class Group4Reader final : public RowReader {
public:
    explicit Group4Reader(int width);

    void Supply(std::span<const std::uint8_t> bytes) override { m_input.Supply(bytes); }
    Fetch Next() override;
    const Row& Current() const override { return m_row; }

private:
    CodedInput m_input;
    Row m_row;
    Row m_attempt;
};

/// Writes T.6, ending in EOFB.
class Group4Writer final : public RowWriter {
public:
    explicit Group4Writer(int width);

    std::span<const std::uint8_t> Write(const Row& row) override;
    std::span<const std::uint8_t> Finish() override;

private:
    std::vector<std::uint8_t> m_buffer;
    BitWriter m_bits;
    Row m_above;
};

} // namespace kvx::codec
