#pragma once

#include "faxcodec/Row.h"

#include <cstdint>
#include <span>

/// \file
/// A run is a chain: a reader, perhaps stages that change its rows, and a writer.

namespace kvx::codec {

/// What came of asking for a row. After any but the first two a source is not asked again.
enum class Fetch { Row, NeedInput, End, Damaged, TooManyRows };

/// Hands out rows from top to bottom.
class RowSource {
public:
    RowSource() = default;
    RowSource(const RowSource&) = delete;
    RowSource& operator=(const RowSource&) = delete;
    virtual ~RowSource() = default;

    [[nodiscard]] virtual Fetch Next() = 0;

    /// The row that Next has just fetched.
    virtual const Row& Current() const = 0;
};

/// A source that gets its rows out of bytes.
class RowReader : public RowSource {
public:
    /// Answers NeedInput. No bytes mean that the input has ended; a row that it cuts short is dropped.
    virtual void Supply(std::span<const std::uint8_t> bytes) = 0;
};

/// Turns rows into bytes, which last until the next call.
class RowWriter {
public:
    RowWriter() = default;
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;
    virtual ~RowWriter() = default;

    virtual std::span<const std::uint8_t> Write(const Row& row) = 0;

    /// What follows the last row.
    virtual std::span<const std::uint8_t> Finish() { return {}; }
};

} // namespace kvx::codec
