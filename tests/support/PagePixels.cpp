/*
 * Holds a page as packed bits, with the leftmost pixel in the highest bit of a byte, a cleared bit
 * for black and each row padded to a whole byte. Drawing goes through Fill, which clips to the
 * page, and reading through IsBlack, which checks the bounds. The transformations return new pages
 * and leave their source alone.
 */
#include "tests/support/PagePixels.h"

#include "pagefile/image/PageBits.h"

#include <QHash>

#include <algorithm>
#include <random>

namespace kvx::test {

// Stride() reads m_width, which is ready because it is declared before m_bits. A width of 1728
// gives 216 bytes a row, and 1729 gives 217.
PagePixels::PagePixels(int width, int height)
    : m_width(width), m_bits(static_cast<std::size_t>(Stride()) * height, WhiteByte)
{
}

PagePixels::PagePixels(int width, Bytes bits) : m_width(width), m_bits(std::move(bits)) {}

PagePixels PagePixels::Sample(int seed, int width, int height)
{
    PagePixels page(width, height);
    const CRect text = CRect{0, 0, width, height}.Inflated(-width / 16, -height / 16);
    // A seed of 0 would put this generator into the same state as 1, so adding 1 keeps samples 0
    // and 1 different.
    std::minstd_rand random(static_cast<unsigned>(seed) + 1);
    const auto upTo = [&random](int most) { return 1 + static_cast<int>(random() % most); };
    for (int y = text.top; y < text.bottom; y += 48) {
        // Blots are 1 to 26 pixels wide and start 31 to 60 apart, so neighbours never touch. They
        // reach at most 24 rows below the line's top, well short of the next line at 48.
        for (int x = text.left; x < text.right; x += 30 + upTo(30))
            page.Fill(CRect::FromSize({x, y + upTo(6)}, {upTo(26), 6 + upTo(12)}).Intersected(text));
    }
    return page;
}

PagePixels PagePixels::Noise(int seed, int width, int height)
{
    PagePixels page(width, height);
    // The standard fixes this generator's sequence, so a seed gives the same page with every
    // library.
    std::mt19937 random(static_cast<unsigned>(seed));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            page.Set(x, y, random() % 2 != 0);
    }
    return page;
}

PagePixels PagePixels::Of(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    PagePixels page(grey.width(), grey.height());
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (row[x] < 128)
                page.Set(x, y);
        }
    }
    return page;
}

bool PagePixels::IsBlack(int x, int y) const
{
    // The bounds are checked first, so no byte outside the page is read. Pixel x = 10 is in byte 1
    // of its row under mask 0x20.
    return CRect{0, 0, Width(), Height()}.Contains({x, y}) && !(m_bits[y * Stride() + x / 8] & (0x80 >> x % 8));
}

int PagePixels::CountBlack(const CRect& area) const
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += IsBlack(x, y);
    }
    return count;
}

PagePixels& PagePixels::Set(int x, int y, bool black)
{
    return Fill({x, y, x + 1, y + 1}, black);
}

PagePixels& PagePixels::Fill(const CRect& area, bool black)
{
    const CRect inside = area.Intersected({0, 0, Width(), Height()});
    for (int y = inside.top; y < inside.bottom; ++y) {
        std::uint8_t* row = &m_bits[y * Stride()];
        for (int x = inside.left; x < inside.right; ++x) {
            const int mask = 0x80 >> x % 8;
            // Black clears the pixel's bit and white sets it, leaving the other seven as they
            // were.
            row[x / 8] = static_cast<std::uint8_t>(black ? row[x / 8] & ~mask : row[x / 8] | mask);
        }
    }
    return *this;
}

PagePixels PagePixels::Doubled() const
{
    Bytes bits;
    // Halving y takes each row twice: three rows come out as 0, 0, 1, 1, 2, 2.
    for (int y = 0; y < Height() * 2; ++y)
        bits.insert(bits.end(), m_bits.begin() + y / 2 * Stride(), m_bits.begin() + (y / 2 + 1) * Stride());
    return {m_width, std::move(bits)};
}

PagePixels PagePixels::Rows(int first, int count) const
{
    // The rows must lie within the page, since subspan does not check its range.
    return {m_width, ToBytes(ByteSpan(m_bits).subspan(first * Stride(), count * Stride()))};
}

PagePixels PagePixels::Turned(int quarters) const
{
    if (quarters == 0)
        return *this;
    PagePixels turned(Height(), Width());
    for (int y = 0; y < Height(); ++y) {
        // The top row becomes the right column: on a page 3 wide and 2 high, pixel (0, 0) moves to
        // (1, 0). Each call makes one turn and leaves the rest to the next, so `quarters` must not
        // be negative.
        for (int x = 0; x < Width(); ++x)
            turned.Set(Height() - 1 - y, x, IsBlack(x, y));
    }
    return turned.Turned(quarters - 1);
}

QImage PagePixels::ToImage() const
{
    QImage image(Width(), Height(), QImage::Format_Mono);
    // Index 0 is black and 1 is white, as in page bits, so rows can be copied without inverting
    // them.
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < Height(); ++y)
        std::copy_n(&m_bits[y * Stride()], Stride(), image.scanLine(y));
    return image;
}

void PrintTo(const PagePixels& pixels, std::ostream* out)
{
    *out << pixels.Width() << " x " << pixels.Height() << " pixels with hash " << qHash(AsChars(pixels.Bits()));
}

testing::AssertionResult SamePixels(const PagePixels& actual, const PagePixels& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    // With the sizes known to be equal, the loops below compare pixels that both pages have.
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return testing::AssertionFailure()
               << testing::PrintToString(actual) << " in place of " << testing::PrintToString(expected);

    int count = 0;
    CRect area;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.IsBlack(x, y) == expected.IsBlack(x, y))
                continue;
            ++count;
            // The right and bottom edges lie one past the last differing pixel, so a single one at
            // (5, 7) is reported as from (5, 7) to (6, 8).
            area = area.United({x, y, x + 1, y + 1});
        }
    }
    return testing::AssertionFailure() << count << " pixels differ, from (" << area.left << ", " << area.top << ") to ("
                                       << area.right << ", " << area.bottom << ")";
}

} // namespace kvx::test
