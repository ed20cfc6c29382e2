/*
 * Writes spans and rows of pixels into an image. ForEachPart cuts a span to the clip region, moves
 * it to device pixels and hands each part to a routine for the image's depth, gathering the
 * touched bounds as it goes. Device coordinates decide where a pixel lies in memory, but scaled
 * ones decide its pattern and dithering, so a picture keeps its texture when its shift changes.
 * The writer holds a raw pointer into the image, whose pixels must stay in place until drawing is
 * done.
 */
#include "platform/gdi/PixelWriter.h"

#include "platform/QtGeometry.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kvx::gdi {
namespace {

// Every pattern repeats after a byte's worth of pixels.
constexpr int Period = 8;
constexpr QRgb Opaque = ~ColorBits;

constexpr int InPeriod(int coordinate)
{
    // Masking also works left of zero: -1 gives 7, where -1 % 8 would give -1.
    return coordinate & (Period - 1);
}

constexpr std::uint8_t BitOf(int x)
{
    // The leftmost pixel of a byte is its highest bit: x = 10 is the third pixel of its byte,
    // 0x20.
    return static_cast<std::uint8_t>(0x80 >> InPeriod(x));
}

constexpr bool IsWhite(QRgb color)
{
    return (color & ColorBits) == ColorBits;
}

/// Ordered dithering, anchored to the scaled coordinates so that bands meet.
bool DithersToWhite(QRgb color, int x, int y)
{
    static constexpr std::array<std::array<int, Period>, Period> Ranks{{
        {0, 32, 8, 40, 2, 34, 10, 42},
        {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38},
        {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},
        {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37},
        {63, 31, 55, 23, 61, 29, 53, 21},
    }};
    // The thresholds run from 2 to 254, so black never turns white and white always does. A grey
    // of 128 passes ranks 0 to 31, which makes half of the pixels white.
    return qGray(color) > Ranks[InPeriod(y)][InPeriod(x)] * 4 + 2;
}

/// The colour that the ink has at a pixel, if any.
std::optional<QRgb> ColorAt(const Ink& ink, int x, int y)
{
    // As y grows downwards, pixels with the same x + y form a line that rises to the right.
    const bool rising = InPeriod(x + y) == Period - 1;
    switch (ink.pattern) {
    case Pattern::Diagonal:
        return rising ? ink.color : ink.gap;
    case Pattern::DiagonalCross:
        return rising || InPeriod(x - y) == 0 ? ink.color : ink.gap;
    case Pattern::Alternate:
        return (x + y) % 2 == 0 ? ink.color : ink.gap;
    default:
        return ink.color;
    }
}

/// `x` and `y` are the scaled coordinates of the device pixel `left`, here and below.
void FillBits(std::uint8_t* row, int left, int right, int x, int y, const Ink& ink)
{
    // One byte's worth of pattern serves the whole span, since patterns repeat after eight pixels.
    // A bit of the row is first cleared, then flipped: plain ink clears it and flips it for white,
    // exclusive-or ink flips without clearing, and a pixel without a colour does neither.
    std::uint8_t clear = 0;
    std::uint8_t flip = 0;
    for (int i = 0; i < std::min(Period, right - left); ++i) {
        const std::optional<QRgb> color = ColorAt(ink, x + i, y);
        if (!color)
            continue;
        if (!ink.exclusiveOr)
            clear |= BitOf(left + i);
        if (ink.pattern == Pattern::Dithered ? DithersToWhite(*color, x + i, y) : IsWhite(*color))
            flip |= BitOf(left + i);
    }
    const int firstByte = left / Period;
    const int lastByte = (right - 1) / Period;
    for (int byte = firstByte; byte <= lastByte; ++byte) {
        // The end bytes are masked to the span, which must not be empty. For pixels 3 to 12,
        // `right` is 13: the first byte keeps 0x1F, and -13 & 7 = 3 leaves 0xF8 of the last. When
        // `right` is a multiple of 8, the last byte stays whole.
        int mask = 0xFF;
        if (byte == firstByte)
            mask &= 0xFF >> InPeriod(left);
        if (byte == lastByte)
            mask &= 0xFF << InPeriod(-right);
        row[byte] = static_cast<std::uint8_t>((row[byte] & ~(clear & mask)) ^ (flip & mask));
    }
}

void FillColors(std::span<QRgb> pixels, int x, int y, const Ink& ink)
{
    // Colours need no dithering at this depth, so both patterns are one solid fill.
    if (!ink.exclusiveOr && (ink.pattern == Pattern::Plain || ink.pattern == Pattern::Dithered)) {
        std::ranges::fill(pixels, ink.color | Opaque);
        return;
    }
    for (QRgb& pixel : pixels) {
        // Exclusive-or leaves the alpha byte alone; otherwise an opaque pixel would turn
        // transparent.
        if (const std::optional<QRgb> color = ColorAt(ink, x++, y))
            pixel = ink.exclusiveOr ? pixel ^ (*color & ColorBits) : *color | Opaque;
    }
}

QRgb Over(QRgb premultiplied, QRgb below)
{
    // The upper colour already carries its alpha, so only the lower one is weighted: red 100 at
    // alpha 128 over red 255 gives 100 + 255 * 127 / 255 = 227. No channel of a premultiplied
    // pixel exceeds its alpha, so the sum stays within 255.
    const int rest = 255 - qAlpha(premultiplied);
    return qRgb(qRed(premultiplied) + qRed(below) * rest / 255, qGreen(premultiplied) + qGreen(below) * rest / 255,
                qBlue(premultiplied) + qBlue(below) * rest / 255);
}

QRgb Blended(QRgb pixel, QRgb below, PixelWriter::Blend blend)
{
    switch (blend) {
    case PixelWriter::Blend::And:
        return pixel & below;
    case PixelWriter::Blend::Or:
        return pixel | below;
    case PixelWriter::Blend::Over:
        return Over(pixel, below);
    default:
        return pixel;
    }
}

void WriteBits(std::uint8_t* row, int left, std::span<const QRgb> pixels, int x, int y, PixelWriter::Blend blend)
{
    for (const QRgb pixel : pixels) {
        std::uint8_t& byte = row[left / Period];
        const std::uint8_t bit = BitOf(left);
        // The stored bit is read back as full white or black, so that one blending routine serves
        // both depths.
        const QRgb color = Blended(pixel, (byte & bit) != 0 ? Color::White : Color::Black, blend);
        const bool white = blend == PixelWriter::Blend::Over ? DithersToWhite(color, x, y) : IsWhite(color);
        byte = static_cast<std::uint8_t>(white ? byte | bit : byte & ~bit);
        ++left;
        ++x;
    }
}

void WriteColors(QRgb* target, std::span<const QRgb> pixels, PixelWriter::Blend blend)
{
    // Every row of a page comes through here, and ranges::copy over a span compiles to a loop of single pixels.
    if (blend == PixelWriter::Blend::Copy)
        std::memcpy(target, pixels.data(), pixels.size_bytes());
    else
        std::transform(pixels.begin(), pixels.end(), target, target,
                       [blend](QRgb pixel, QRgb below) { return Blended(pixel, below, blend); });
}

} // namespace

PixelWriter::PixelWriter(QImage& image, const Placement& place)
    : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_mono(image.depth() == 1), m_place(place),
      // A window's image may have shrunk since the clip was set.
      m_visible(place.Visible().Intersected(FromQt(image.rect()) - place.shift))
{
}

template <typename Write>
void PixelWriter::ForEachPart(int y, int left, int right, const Write& write)
{
    // The span is cut in scaled coordinates, then shifted, so everything after this line is in
    // device pixels.
    const CRect span = CRect{left, y, right, y + 1}.Intersected(m_visible) + m_place.shift;
    if (span.IsEmpty())
        return;
    // A region's rectangles are sorted into rows from the top.
    const auto above = [&span](const QRect& rect) { return rect.bottom() < span.top; };
    // The search skips the rows of rectangles above the span, and the loop ends at the first
    // rectangle that starts below it. QRect's bottom is the last row inside, hence the strict
    // comparison in `above`.
    for (auto rect = std::partition_point(m_place.clip.begin(), m_place.clip.end(), above);
         rect != m_place.clip.end() && rect->top() <= span.top; ++rect) {
        const CRect part = span.Intersected(FromQt(*rect));
        if (part.IsEmpty())
            continue;
        write(m_bits + part.top * m_stride, part.left, part.right);
        m_touched = m_touched.United(part);
    }
}

void PixelWriter::FillSpan(int y, int left, int right, const Ink& ink)
{
    ForEachPart(y, left, right, [&](std::uint8_t* row, int begin, int end) {
        // Back to scaled coordinates, to which the patterns are anchored.
        const int x = begin - m_place.shift.cx;
        if (m_mono)
            FillBits(row, begin, end, x, y, ink);
        else
            FillColors({reinterpret_cast<QRgb*>(row) + begin, static_cast<std::size_t>(end - begin)}, x, y, ink);
    });
}

void PixelWriter::WriteRow(int y, int left, std::span<const QRgb> pixels, Blend blend)
{
    ForEachPart(y, left, left + static_cast<int>(pixels.size()), [&](std::uint8_t* row, int begin, int end) {
        const int x = begin - m_place.shift.cx;
        // Skips the pixels that the clip cut off on the left: if the row starts at 0 and this part
        // at 5, the first five are passed over.
        const std::span<const QRgb> part = pixels.subspan(x - left, end - begin);
        if (m_mono)
            WriteBits(row, begin, part, x, y, blend);
        else
            WriteColors(reinterpret_cast<QRgb*>(row) + begin, part, blend);
    });
}

} // namespace kvx::gdi
