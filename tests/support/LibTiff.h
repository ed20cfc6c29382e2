#pragma once

#include "faxcodec/CodingMode.h"
#include "tests/support/PagePixels.h"

#include <memory>

// libtiff as the independent judge of Group 3, Group 4 and TIFF rows. It works on a one-strip file in memory, and
// the calls that benchmarks time do nothing but code that strip.
namespace kvx::test {

class MemoryTiff;

class TiffEncoder {
public:
    /// With `fill`, Group 3 gets fill bits so that every EOL ends on a byte.
    TiffEncoder(const PagePixels& page, CodingMode mode, bool fill = false);
    ~TiffEncoder();

    /// The coded strip, which lasts until the next call. Group 3 has no EOLs at its end.
    ByteSpan Encode();

private:
    std::unique_ptr<MemoryTiff> m_file;
    Bytes m_inverted;
};

class TiffDecoder {
public:
    TiffDecoder(ByteSpan coded, CodingMode mode, int width, int height);
    ~TiffDecoder();

    /// Throws when libtiff has anything to complain about.
    void DecodeStrip();
    /// Decodes the strip into page bits.
    PagePixels Page();

private:
    std::unique_ptr<MemoryTiff> m_file;
    int m_width;
    Bytes m_inverted;
};

} // namespace kvx::test
