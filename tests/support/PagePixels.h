#pragma once

#include "platform/Geometry.h"
#include "platform/memory/Bytes.h"

#include <QImage>

#include <gtest/gtest.h>

namespace kvx {
class CBlockList;
class CDLImageList;
} // namespace kvx

namespace kvx::test {

/// A whole page in page bits, as a plain value to draw on and to compare.
class PagePixels {
public:
    /// A white page.
    explicit PagePixels(int width = 1728, int height = 2175);
    /// Rows of (width + 7) / 8 bytes.
    PagePixels(int width, Bytes bits);

    /// Lines of word-like blots, different for each `seed`, inside white margins of a sixteenth of each side.
    static PagePixels Sample(int seed = 0, int width = 1728, int height = 2175);
    /// Every pixel black or white by chance, out to the edges.
    static PagePixels Noise(int seed, int width, int height);
    static PagePixels Of(const CDLImageList& image);
    /// Dark pixels are black.
    static PagePixels Of(const QImage& image);

    int Width() const { return m_width; }
    int Height() const { return static_cast<int>(m_bits.size()) / Stride(); }
    int Stride() const { return (m_width + 7) / 8; }
    const Bytes& Bits() const { return m_bits; }

    /// False outside the page.
    bool IsBlack(int x, int y) const;
    int CountBlack(const CRect& area) const;
    int CountBlack() const { return CountBlack({0, 0, Width(), Height()}); }

    /// These are clipped to the page.
    PagePixels& Set(int x, int y, bool black = true);
    PagePixels& Fill(const CRect& area, bool black = true);

    /// With every line twice, as a page of standard resolution is shown.
    PagePixels Doubled() const;
    /// `count` rows from `first` on.
    PagePixels Rows(int first, int count) const;
    /// Turned a quarter clockwise `quarters` times, pixel by pixel.
    PagePixels Turned(int quarters) const;
    CDLImageList ToBands(CBlockList& pool) const;
    /// To look at: `ToImage().save("page.png")`.
    QImage ToImage() const;

    friend bool operator==(const PagePixels&, const PagePixels&) = default;

private:
    int m_width;
    Bytes m_bits;
};

void PrintTo(const PagePixels& pixels, std::ostream* out);

/// Like ==, but says how many pixels differ and where.
testing::AssertionResult SamePixels(const PagePixels& actual, const PagePixels& expected);

} // namespace kvx::test
