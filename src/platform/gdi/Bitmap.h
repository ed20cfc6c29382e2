#pragma once

#include "platform/Geometry.h"

#include <QImage>

#include <cstdint>

namespace kvx {

/// Pixels to draw on or to copy from: one bit each (the leftmost in the high bit, set is white) or colour.
/// A bitmap that cannot be made is null; drawing on it or from it does nothing. Needs no QGuiApplication.
class CBitmap {
public:
    CBitmap() = default;
    CBitmap(CBitmap&&) noexcept = default;
    CBitmap& operator=(CBitmap&&) noexcept = default;

    /// A white one-bit bitmap.
    [[nodiscard]] static CBitmap Mono(CSize size);
    /// A white colour bitmap.
    [[nodiscard]] static CBitmap Colored(CSize size);
    /// A one-bit bitmap over the caller's rows, `stride` bytes apart, which must outlive it. Drawing changes them.
    [[nodiscard]] static CBitmap OverBits(std::uint8_t* bits, CSize size, int stride);
    /// The same over rows that are only read.
    [[nodiscard]] static CBitmap OverBits(const std::uint8_t* bits, CSize size, int stride);
    /// A black and white picture gives a one-bit bitmap; any other gives colour, laid over white.
    [[nodiscard]] static CBitmap FromImage(const QImage& image);
    /// True for a one-bit picture whose two colours are opaque black and white.
    [[nodiscard]] static bool IsBlackAndWhite(const QImage& image);

    [[nodiscard]] CBitmap Clone() const;
    /// A one-bit copy in which white stays white and every other colour is black.
    [[nodiscard]] CBitmap ToMono() const;
    /// A copy that owns its pixels; a one-bit one has the colour table {black, white}.
    [[nodiscard]] QImage ToImage() const;

    [[nodiscard]] bool IsNull() const { return m_image.isNull(); }
    [[nodiscard]] bool IsMono() const { return m_image.depth() == 1; }
    [[nodiscard]] int Width() const { return m_image.width(); }
    [[nodiscard]] int Height() const { return m_image.height(); }
    [[nodiscard]] CSize Size() const { return {Width(), Height()}; }
    [[nodiscard]] int Stride() const { return static_cast<int>(m_image.bytesPerLine()); }
    [[nodiscard]] std::uint8_t* Row(int y) { return m_image.scanLine(y); }
    [[nodiscard]] const std::uint8_t* Row(int y) const { return m_image.constScanLine(y); }
    /// The colour of a pixel; white outside the bitmap.
    [[nodiscard]] QRgb Pixel(int x, int y) const;

private:
    friend class CDC;
    explicit CBitmap(QImage image);

    // Never shared with another QImage: the next change would detach it from the caller's bits.
    QImage m_image;
};

} // namespace kvx
