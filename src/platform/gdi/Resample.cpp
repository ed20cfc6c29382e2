#include "platform/gdi/Resample.h"

#include "platform/gdi/DC.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace kvx::gdi {
namespace {

struct Range {
    int begin = 0;
    int end = 0;
};

/// One direction of a stretch.
struct Axis {
    Range logical;
    Range scaled;
    Range visible;
    Range from;
    int sourceSize = 0;
    int windowExt = 1;
    int viewportExt = 1;
};

/// For each visible device pixel from `first` on, the source pixels that it stands for.
struct Samples {
    int first = 0;
    std::vector<Range> ranges;
    bool collapsed = false; ///< The target is thinner than a pixel, and has borrowed the one before it.
};

Samples Sample(Axis axis)
{
    Samples samples;
    if (axis.scaled.begin == axis.scaled.end) {
        samples.collapsed = true;
        axis.scaled = axis.scaled.begin == 0 ? Range{0, 1} : Range{axis.scaled.begin - 1, axis.scaled.end};
    }

    // Worked out from the mapping, not from the rounded edges, so that part of a picture is drawn as the whole is.
    const double count = static_cast<double>(axis.from.end) - axis.from.begin;
    const double length = static_cast<double>(axis.logical.end) - axis.logical.begin;
    const auto sourceAt = [&](double scaled) {
        return (scaled * axis.windowExt / axis.viewportExt - axis.logical.begin) * count / length;
    };
    const auto boundary = [&](int pixel) {
        if (pixel == axis.scaled.begin)
            return 0.0;
        return pixel == axis.scaled.end ? count : std::clamp(std::ceil(sourceAt(pixel) - 0.5), 0.0, count);
    };
    const auto inSource = [&](double offset) {
        return static_cast<int>(std::clamp<double>(axis.from.begin + offset, 0, axis.sourceSize));
    };

    const int last = std::min(axis.scaled.end, axis.visible.end);
    for (int pixel = std::max(axis.scaled.begin, axis.visible.begin); pixel < last; ++pixel) {
        double begin = boundary(pixel);
        double end = boundary(pixel + 1);
        if (begin >= end) {
            begin = std::clamp(std::floor(sourceAt(pixel + 0.5)), 0.0, count - 1);
            end = begin + 1;
        }
        const Range range{inSource(begin), inSource(end)};
        if (range.begin == range.end)
            continue;
        if (samples.ranges.empty())
            samples.first = pixel;
        samples.ranges.push_back(range);
    }
    return samples;
}

struct Grid {
    Samples columns;
    Samples rows;

    [[nodiscard]] bool IsEmpty() const { return columns.ranges.empty() || rows.ranges.empty(); }
};

Grid Sample(const Stretch& stretch, CSize source, const CRect& visible)
{
    const auto& [mapping, target, from] = stretch;
    const CRect scaled = mapping.Scale(target);
    return {Sample({{target.left, target.right},
                    {scaled.left, scaled.right},
                    {visible.left, visible.right},
                    {from.left, from.right},
                    source.cx,
                    mapping.windowExt.cx,
                    mapping.viewportExt.cx}),
            Sample({{target.top, target.bottom},
                    {scaled.top, scaled.bottom},
                    {visible.top, visible.bottom},
                    {from.top, from.bottom},
                    source.cy,
                    mapping.windowExt.cy,
                    mapping.viewportExt.cy})};
}

/// Each byte's eight pixels, leftmost from the high bit, where a set bit is white.
using ByteColors = std::array<std::array<QRgb, 8>, 256>;

constexpr ByteColors MakeByteColors()
{
    ByteColors colors{};
    for (int byte = 0; byte < 256; ++byte) {
        for (int bit = 0; bit < 8; ++bit)
            colors[byte][bit] = (byte & (0x80 >> bit)) != 0 ? Color::White : Color::Black;
    }
    return colors;
}

constexpr ByteColors ColorsOfByte = MakeByteColors();

/// Pixel i is bit `first + i` of `bits`; `flip` is 0xFF where a set bit stands for black.
void ExpandBits(const std::uint8_t* bits, unsigned first, std::span<QRgb> pixels, std::uint8_t flip)
{
    const auto one = [&](unsigned at) { return ColorsOfByte[bits[at / 8] ^ flip][at % 8]; };
    std::size_t i = 0;
    for (; i < pixels.size() && (first + i) % 8 != 0; ++i)
        pixels[i] = one(first + static_cast<unsigned>(i));
    // Whole bytes from here on, eight pixels at a time.
    for (; i + 8 <= pixels.size(); i += 8) {
        const std::uint8_t byte = bits[(first + i) / 8] ^ flip;
        std::memcpy(&pixels[i], ColorsOfByte[byte].data(), sizeof(ColorsOfByte[byte]));
    }
    for (; i < pixels.size(); ++i)
        pixels[i] = one(first + static_cast<unsigned>(i));
}

/// Reduces rows of a one-bit bitmap to a row of colours. This is the inner loop of every repaint of a page.
class BitReducer {
public:
    BitReducer(const CBitmap& source, const std::vector<Range>& columns)
        : m_source(source), m_columns(columns), m_firstByte(columns.front().begin / 8),
          m_byteCount((columns.back().end + 7) / 8 - m_firstByte), m_black(m_byteCount + WordBytes),
          m_pixelForPixel(IsPixelForPixel(columns))
    {
    }

    void Reduce(Range rows, std::span<QRgb> pixels)
    {
        // Unreduced across, as at 100%, the bits are the colours; a single row needs no merging either.
        if (m_pixelForPixel && rows.end - rows.begin == 1) {
            ExpandBits(m_source.Row(rows.begin), m_columns.front().begin, pixels, 0);
            return;
        }
        std::ranges::fill(m_black, 0);
        for (int y = rows.begin; y < rows.end; ++y)
            AddRow(m_source.Row(y) + m_firstByte);
        const std::uint8_t* black = m_black.data();
        const int firstBit = m_firstByte * 8;
        if (m_pixelForPixel) {
            ExpandBits(black, m_columns.front().begin - firstBit, pixels, 0xFF);
            return;
        }
        std::ranges::transform(m_columns, pixels.begin(), [black, firstBit](Range column) {
            return AnySet(black, column.begin - firstBit, column.end - column.begin) ? Color::Black : Color::White;
        });
    }

private:
    using Word = quint64;
    static constexpr int WordBytes = sizeof(Word);
    static constexpr int WordBits = WordBytes * 8;
    /// How many bits a word is sure to hold, wherever in its first byte they start.
    static constexpr int Reach = WordBits - 7;

    void AddRow(const std::uint8_t* row)
    {
        std::uint8_t* black = m_black.data();
        const int count = m_byteCount;
        int i = 0;
        for (; i + WordBytes <= count; i += WordBytes)
            qToUnaligned(qFromUnaligned<Word>(black + i) | ~qFromUnaligned<Word>(row + i), black + i);
        for (; i < count; ++i)
            black[i] |= static_cast<std::uint8_t>(~row[i]);
    }

    static bool AnySet(const std::uint8_t* bits, unsigned first, int count)
    {
        const auto load = [bits](unsigned at) { return qFromBigEndian<Word>(bits + at / 8) << at % 8; };
        for (; count > Reach; first += Reach, count -= Reach) {
            if (load(first) >> (WordBits - Reach) != 0)
                return true;
        }
        return load(first) >> (WordBits - count) != 0;
    }

    /// Whether each column is the one source pixel after the column before it.
    static bool IsPixelForPixel(const std::vector<Range>& columns)
    {
        const int first = columns.front().begin;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].begin != first + static_cast<int>(i) || columns[i].end != columns[i].begin + 1)
                return false;
        }
        return true;
    }

    const CBitmap& m_source;
    const std::vector<Range>& m_columns;
    int m_firstByte;
    int m_byteCount;
    std::vector<std::uint8_t> m_black; ///< Set where any of the rows is black; padded, to be read by words.
    bool m_pixelForPixel;
};

QRgb Darkest(const CBitmap& source, Range columns, Range rows)
{
    QRgb darkest = Color::White;
    for (int y = rows.begin; y < rows.end; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.Row(y));
        for (int x = columns.begin; x < columns.end; ++x)
            darkest = qGray(row[x]) < qGray(darkest) ? row[x] : darkest;
    }
    return darkest;
}

/// Over all rows of a premultiplied image.
QRgb Average(const QImage& strip, int left, int right)
{
    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
    std::int64_t alpha = 0;
    const int height = strip.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
        for (int x = left; x < right; ++x) {
            red += qRed(row[x]);
            green += qGreen(row[x]);
            blue += qBlue(row[x]);
            alpha += qAlpha(row[x]);
        }
    }
    const std::int64_t count = std::int64_t{height} * (right - left);
    const auto mean = [count](std::int64_t sum) { return static_cast<int>(count == 1 ? sum : sum / count); };
    return qRgba(mean(red), mean(green), mean(blue), mean(alpha));
}

} // namespace

void WriteBitmap(PixelWriter& writer, const Stretch& stretch, const CBitmap& source, RasterOp op)
{
    const Grid grid = Sample(stretch, source.Size(), writer.Visible());
    if (grid.IsEmpty())
        return;

    // A borrowed pixel belongs to a neighbour, so only ink is added to it.
    const bool borrowed = grid.columns.collapsed || grid.rows.collapsed;
    PixelWriter::Blend blend = op == RasterOp::And || borrowed ? PixelWriter::Blend::And : PixelWriter::Blend::Copy;
    if (borrowed && op == RasterOp::NotCopy)
        blend = PixelWriter::Blend::Or;

    BitReducer bits(source, grid.columns.ranges);
    std::vector<QRgb> pixels(grid.columns.ranges.size());
    // A colour bitmap drawn pixel for pixel, as a reduced page in greys is, needs no search for the darkest.
    const bool onePixelColumns =
        std::ranges::all_of(grid.columns.ranges, [](Range columns) { return columns.end - columns.begin == 1; });
    int y = grid.rows.first;
    for (const Range rows : grid.rows.ranges) {
        if (source.IsMono()) {
            bits.Reduce(rows, pixels);
        } else if (onePixelColumns && rows.end - rows.begin == 1) {
            const auto* row = reinterpret_cast<const QRgb*>(source.Row(rows.begin));
            std::ranges::transform(grid.columns.ranges, pixels.begin(),
                                   [row](Range columns) { return row[columns.begin]; });
        } else {
            std::ranges::transform(grid.columns.ranges, pixels.begin(),
                                   [&](Range columns) { return Darkest(source, columns, rows); });
        }
        if (op == RasterOp::NotCopy)
            std::ranges::for_each(pixels, [](QRgb& pixel) { pixel ^= ColorBits; });
        writer.WriteRow(y++, grid.columns.first, pixels, blend);
    }
}

void WritePicture(PixelWriter& writer, const Stretch& stretch, const QImage& image)
{
    const Grid grid = Sample(stretch, {image.width(), image.height()}, writer.Visible());
    if (grid.IsEmpty())
        return;

    const int left = grid.columns.ranges.front().begin;
    const int width = grid.columns.ranges.back().end - left;
    std::vector<QRgb> pixels(grid.columns.ranges.size());
    int y = grid.rows.first;
    for (const Range rows : grid.rows.ranges) {
        // Converted a strip at a time: a band needs only a sliver of a large picture.
        const QImage strip = image.copy(left, rows.begin, width, rows.end - rows.begin)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (strip.isNull())
            return;
        std::ranges::transform(grid.columns.ranges, pixels.begin(),
                               [&](Range columns) { return Average(strip, columns.begin - left, columns.end - left); });
        writer.WriteRow(y++, grid.columns.first, pixels, PixelWriter::Blend::Over);
    }
}

} // namespace kvx::gdi
