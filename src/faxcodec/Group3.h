#pragma once

#include "faxcodec/CodedInput.h"
#include "faxcodec/RowStream.h"

namespace kvx::codec {

/// Reads the line that starts at the input's position, and uses it up only if it is sound.
/// Gives Row, Damaged, or what CodedInput::Exhausted() does; `row` is unusable after any but the first.
[[nodiscard]] Fetch ReadGroup3Line(CodedInput& input, Row& row);

/// Reads T.4 one-dimensional lines with any fill. A damaged line is replaced by the one before it,
/// and reading goes on at the next EOL.
class Group3Reader final : public RowReader {
public:
    explicit Group3Reader(int width);

    void Supply(std::span<const std::uint8_t> bytes) override { m_input.Supply(bytes); }
    Fetch Next() override;
    const Row& Current() const override { return m_row; }

private:
    Fetch ReadLine();

    CodedInput m_input;
    Row m_row;
    Row m_attempt;
    bool m_afterEol = false;
    bool m_pageBegun = false;
    int m_eolsInARow = 0;
};

/// Writes an EOL before every line, no fill, and six EOLs at the end.
class Group3Writer final : public RowWriter {
public:
    explicit Group3Writer(int width);

    std::span<const std::uint8_t> Write(const Row& row) override;
    std::span<const std::uint8_t> Finish() override;

private:
    std::vector<std::uint8_t> m_buffer;
    BitWriter m_bits;
};

} // namespace kvx::codec
