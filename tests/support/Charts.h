#pragma once

#include "platform/memory/Bytes.h"

#include <iosfwd>

namespace kvx::test {

/// Page bits in one piece: rows of (width + 7) / 8 bytes, leftmost pixel in the high bit; set bits and padding are
/// white.
struct PageBits {
    int width = 0;
    int height = 0;
    Bytes bits;

    static PageBits White(int width, int height);

    int BytesPerRow() const { return (width + 7) / 8; }
    bool IsBlack(int x, int y) const;
    void SetBlack(int x, int y);

    /// `count` rows from `first` on.
    PageBits Rows(int first, int count) const;
    /// Turned a quarter clockwise `quarters` times, pixel by pixel.
    PageBits Turned(int quarters) const;

    bool operator==(const PageBits&) const = default;
};

/// Prints the size and a hash in place of half a megabyte.
void PrintTo(const PageBits& page, std::ostream* out);

/// CCITT test chart 1 to 8, 1728 by 2376, from Debian's jbigkit-testdata. Throws when that is not installed.
const PageBits& Chart(int number);

/// Random runs of up to `longestRun` pixels, most rows resembling the one above. A seed always gives the same page.
PageBits RandomPage(int width, int height, int longestRun, unsigned seed = 1);

} // namespace kvx::test
