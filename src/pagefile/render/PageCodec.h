#pragma once

#include "faxcodec/Engine.h"
#include "platform/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/memory/Bytes.h"

#include <optional>

namespace kvx {

/// The shape of a buffer of rows.
struct BufferInfo {
    int bytesPerRow = 0;
    int rows = 0;
};

/// A page's coded bytes, with what it takes to read them.
struct CodedPage {
    Bytes data;
    CodingMode mode = CodingMode::Group3;
    int width = 0;
    int lines = 0;
    int bytesPerRow = 0; ///< For PCX rows that are padded; else 0.
};

/// Decodes a page that is in memory into a one-bit picture of a chosen size, scaled and turned, in one pass.
///
/// The page lies in the picture's top left corner. What does not fit is cut off, and what it does not cover is white.
class CPageCodec {
public:
    /// Sets the size of the picture.
    void SetBufferInfo(const BufferInfo& output) { m_output = output; }

    /// Clockwise. Any angle but 0, 90, 180 and 270 is ignored.
    void SetRotation(int degrees);
    /// Whether the page's rows become the picture's columns.
    [[nodiscard]] bool IsSideways() const;

    /// Source pixels per output pixel along the page's own axes, in 8.8 fixed point. A `y` of 0 stands for `x`.
    void SetScale(std::uint32_t x, std::uint32_t y);
    /// So many source pixels to so many output pixels. A denominator of 0 gives a factor of 0.
    void SetScaleRatio(int numX, int numY, int denX, int denY);
    /// Makes a page of this size, as it is turned now, fill `rect`. With a height of 0 it keeps its proportions.
    void ScaleToRect(const CRect& rect, int sourceWidth, int sourceHeight);
    void ScaleUniform(int target, int source);

    /// The picture's rows. Nothing when the page is damaged, or a size or a factor is impossible.
    [[nodiscard]] std::optional<Bytes> DecodeToMemory(const CodedPage& page) const;
    /// The same as a bitmap, eight pixels wide for each byte of a row; null on failure.
    [[nodiscard]] CBitmap DecodeToBitmap(const CodedPage& page) const;

private:
    BufferInfo m_output;
    Rotation m_rotation = Rotation::None;
    EngineScaling m_scaling = EngineScaling::None;
    std::uint32_t m_horizontalFactor = UnitScale;
    std::uint32_t m_verticalFactor = UnitScale;
};

} // namespace kvx
