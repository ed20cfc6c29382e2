/*
 * Keeps a one-strip TIFF in a byte vector that libtiff reads and writes through callbacks. The
 * encoder has libtiff compress inverted page bits and returns the strip's place in that vector.
 * The decoder stores coded bytes as the raw strip, reopens the same memory for reading and has
 * libtiff decode it. Errors and warnings are both kept as a complaint, which Check turns into an
 * exception.
 */
#include "tests/support/LibTiff.h"

#include <tiffio.h>

#include <stdexcept>
#include <string>

namespace kvx::test {

class MemoryTiff {
public:
    /// Opens a new file for writing one strip.
    MemoryTiff(CodingMode mode, int width, int height)
    {
        Open("w");
        const bool tiffRows = mode == CodingMode::TiffRows;
        const int faxCompression = mode == CodingMode::Group4 ? COMPRESSION_CCITTFAX4 : COMPRESSION_CCITTFAX3;
        TIFFSetField(Handle(), TIFFTAG_IMAGEWIDTH, width);
        TIFFSetField(Handle(), TIFFTAG_IMAGELENGTH, height);
        // As many rows per strip as the page is high puts the whole page into strip 0, the one
        // strip that the coders and Strip use.
        TIFFSetField(Handle(), TIFFTAG_ROWSPERSTRIP, height);
        TIFFSetField(Handle(), TIFFTAG_BITSPERSAMPLE, 1);
        TIFFSetField(Handle(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
        TIFFSetField(Handle(), TIFFTAG_COMPRESSION, tiffRows ? COMPRESSION_CCITTRLE : faxCompression);
        // Fax codes fill each byte from its lowest bit, TIFF rows from the highest.
        TIFFSetField(Handle(), TIFFTAG_FILLORDER, tiffRows ? FILLORDER_MSB2LSB : FILLORDER_LSB2MSB);
    }

    TIFF* Handle() const { return m_tiff.get(); }

    void Open(const char* mode)
    {
        // Closing a file that was being written makes libtiff put out its directory through Write,
        // so this must come before the position is reset and the memory opened again.
        m_tiff.reset();
        m_position = 0;
        TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetErrorHandlerExtR(options, Complain, this);
        TIFFOpenOptionsSetWarningHandlerExtR(options, Complain, this);
        m_tiff.reset(TIFFClientOpenExt(
            "memory", mode, this, Read, Write, Seek, [](thandle_t) { return 0; },
            [](thandle_t file) -> toff_t { return Self(file).m_bytes.size(); }, Map, [](thandle_t, void*, toff_t) {},
            options));
        TIFFOpenOptionsFree(options);
        Check(Handle() != nullptr);
    }

    // The span points into m_bytes, so a later write that makes the vector grow can leave it
    // dangling.
    ByteSpan Strip() const
    {
        return ByteSpan(m_bytes).subspan(TIFFGetStrileOffset(Handle(), 0), TIFFGetStrileByteCount(Handle(), 0));
    }

    // The complaint is not cleared, even by Open, so once libtiff has complained, later checks
    // throw as well.
    void Check(bool succeeded) const
    {
        if (!succeeded || !m_complaint.empty())
            throw std::runtime_error("libtiff: " + m_complaint);
    }

private:
    static MemoryTiff& Self(thandle_t file) { return *static_cast<MemoryTiff*>(file); }

    // Keeps the format with its placeholders unfilled. Returning 1 stops libtiff from calling its
    // global handler too.
    static int Complain(TIFF*, void* file, const char*, const char* format, va_list)
    {
        Self(file).m_complaint = format;
        return 1;
    }

    static tmsize_t Read(thandle_t file, void* buffer, tmsize_t size)
    {
        MemoryTiff& self = Self(file);
        size = std::min(size, std::ssize(self.m_bytes) - self.m_position);
        std::copy_n(self.m_bytes.begin() + self.m_position, size, static_cast<std::uint8_t*>(buffer));
        self.m_position += size;
        return size;
    }

    static tmsize_t Write(thandle_t file, void* buffer, tmsize_t size)
    {
        MemoryTiff& self = Self(file);
        // Writing inside the file keeps its length: with 100 bytes, 4 written at 8 leave 100,
        // while 4 written at 98 give 102.
        self.m_bytes.resize(std::max(std::ssize(self.m_bytes), self.m_position + size));
        std::copy_n(static_cast<const std::uint8_t*>(buffer), size, self.m_bytes.begin() + self.m_position);
        self.m_position += size;
        return size;
    }

    static toff_t Seek(thandle_t file, toff_t offset, int whence)
    {
        MemoryTiff& self = Self(file);
        const tmsize_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.m_position : std::ssize(self.m_bytes);
        // toff_t is unsigned, so the cast brings back a negative offset from the current position
        // or the end.
        self.m_position = from + static_cast<tmsize_t>(offset);
        return self.m_position;
    }

    // Lets libtiff read straight from m_bytes, which must not be resized while it is mapped.
    static int Map(thandle_t file, void** base, toff_t* size)
    {
        *base = Self(file).m_bytes.data();
        *size = Self(file).m_bytes.size();
        return 1;
    }

    Bytes m_bytes;
    tmsize_t m_position = 0;
    std::string m_complaint;
    // Declared last so that it is destroyed first: closing the file calls back into the members
    // above.
    std::unique_ptr<TIFF, decltype(&TIFFClose)> m_tiff{nullptr, TIFFClose};
};

namespace {

/// To libtiff a set bit is black.
Bytes Inverted(Bytes bits)
{
    std::ranges::transform(bits, bits.begin(), std::bit_not<std::uint8_t>());
    return bits;
}

} // namespace

TiffEncoder::TiffEncoder(const PagePixels& page, CodingMode mode, bool fill)
    : m_file(std::make_unique<MemoryTiff>(mode, page.Width(), page.Height())), m_inverted(Inverted(page.Bits()))
{
    // This tag belongs to the Group 3 codec, so it can be set only after MemoryTiff has chosen the
    // compression.
    if (fill)
        TIFFSetField(m_file->Handle(), TIFFTAG_GROUP3OPTIONS, GROUP3OPT_FILLBITS);
}

TiffEncoder::~TiffEncoder() = default;

ByteSpan TiffEncoder::Encode()
{
    m_file->Check(TIFFWriteEncodedStrip(m_file->Handle(), 0, m_inverted.data(), std::ssize(m_inverted)) > 0);
    return m_file->Strip();
}

TiffDecoder::TiffDecoder(ByteSpan coded, CodingMode mode, int width, int height)
    : m_file(std::make_unique<MemoryTiff>(mode, width, height)), m_width(width),
      m_inverted(static_cast<std::size_t>((width + 7) / 8) * height)
{
    // TIFFWriteRawStrip takes a pointer to writable data, hence the copy.
    Bytes strip = ToBytes(coded);
    m_file->Check(TIFFWriteRawStrip(m_file->Handle(), 0, strip.data(), std::ssize(strip)) > 0);
    m_file->Open("r");
}

TiffDecoder::~TiffDecoder() = default;

void TiffDecoder::DecodeStrip()
{
    const tmsize_t size = std::ssize(m_inverted);
    // A strip that decodes to fewer bytes than the whole page counts as a failure.
    m_file->Check(TIFFReadEncodedStrip(m_file->Handle(), 0, m_inverted.data(), size) == size);
}

PagePixels TiffDecoder::Page()
{
    DecodeStrip();
    return {m_width, Inverted(m_inverted)};
}

} // namespace kvx::test
