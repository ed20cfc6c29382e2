#pragma once

#include "faxcodec/RowStream.h"

/// \file
/// The codings that work on whole bytes of page bits: raw rows and PCX run-length rows.

namespace kvx::codec {

/// Gathers the bytes of a row, however the supplies divide them.
class PixelReader : public RowReader {
public:
    PixelReader(int width, int bytesPerRow);

    void Supply(std::span<const std::uint8_t> bytes) final;
    Fetch Next() final;
    const Row& Current() const final { return m_row; }

private:
    /// Fills `room` from the front of `input`, as far as both go, and shortens them by what it has used.
    virtual void Unpack(std::span<const std::uint8_t>& input, std::span<std::uint8_t>& room) = 0;

    std::span<const std::uint8_t> m_input;
    bool m_ended = false;
    std::vector<std::uint8_t> m_pixels;
    std::span<std::uint8_t> m_room;
    Row m_row;
};

/// Reads page bits as they stand.
class RawReader final : public PixelReader {
public:
    using PixelReader::PixelReader;

private:
    void Unpack(std::span<const std::uint8_t>& input, std::span<std::uint8_t>& room) override;
};

/// Reads literal bytes and count-value pairs; a pair may reach into the next row.
class PcxReader final : public PixelReader {
public:
    using PixelReader::PixelReader;

private:
    void Unpack(std::span<const std::uint8_t>& input, std::span<std::uint8_t>& room) override;

    std::size_t m_repeats = 0;
    std::uint8_t m_value = 0;
    bool m_valueDue = false;
};

/// Writes page bits as they stand.
class RawWriter final : public RowWriter {
public:
    RawWriter(int width, int bytesPerRow);

    std::span<const std::uint8_t> Write(const Row& row) override { return m_painter.Paint(row); }

private:
    RowPainter m_painter;
};

/// Writes each row on its own, with literals where they are allowed.
class PcxWriter final : public RowWriter {
public:
    PcxWriter(int width, int bytesPerRow);

    std::span<const std::uint8_t> Write(const Row& row) override;

private:
    RowPainter m_painter;
    std::vector<std::uint8_t> m_buffer;
};

} // namespace kvx::codec
