#pragma once

#include "platform/gdi/Surface.h"

#include <span>

namespace kvx::gdi {

/// A pixel without its alpha.
inline constexpr QRgb ColorBits = 0x00FFFFFF;

/// Changes the pixels of a one-bit or 32-bit image for one drawing operation. Takes scaled coordinates and clips.
class PixelWriter {
public:
    /// How WriteRow combines its pixels with the image's.
    enum class Blend {
        Copy,
        And,
        Or,
        Over, ///< By premultiplied alpha; dithered on one bit.
    };

    PixelWriter(QImage& image, const Placement& place);

    /// The bounds of what can change.
    [[nodiscard]] const CRect& Visible() const { return m_visible; }
    /// The bounds of what has been written, in device pixels.
    [[nodiscard]] const CRect& Touched() const { return m_touched; }

    void FillSpan(int y, int left, int right, const Ink& ink);
    void WriteRow(int y, int left, std::span<const QRgb> pixels, Blend blend);

private:
    /// Calls `write(row, left, right)`, in device pixels, for each part of the span that is not clipped.
    template <typename Write>
    void ForEachPart(int y, int left, int right, const Write& write);

    std::uint8_t* m_bits;
    qsizetype m_stride;
    bool m_mono;
    Placement m_place;
    CRect m_visible;
    CRect m_touched;
};

} // namespace kvx::gdi
