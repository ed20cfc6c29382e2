/*
 * Translates between a TiffHeader and the 272 bytes that stand before the rows. Parse() walks the
 * directory entry by entry and sorts its input three ways: nothing for bytes that are no such TIFF
 * or break off, a header marked unsupported for a TIFF laid out otherwise, and a supported one.
 * ToBytes() writes the fixed layout that Parse() accepts, with the resolutions between the
 * directory and the rows.
 */
#include "pagefile/tiff/TiffHeader.h"

#include "faxcodec/Engine.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"

namespace kvx {

namespace {

constexpr std::uint16_t Magic = 42;
constexpr std::uint32_t DirectoryOffset = 8;
constexpr std::uint32_t XResolutionOffset = 256;
// Each resolution is a rational of two 32-bit numbers, so X fills 256 to 263 and Y 264 to 271,
// which brings the rows to 272.
constexpr std::uint32_t YResolutionOffset = 264;
constexpr std::uint32_t Resolution = 200;

enum Tag : std::uint16_t {
    NewSubfileType = 254,
    SubfileType = 255,
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    FillOrder = 266,
    StripOffsets = 273,
    Orientation = 274,
    SamplesPerPixel = 277,
    RowsPerStrip = 278,
    StripByteCounts = 279,
    XResolution = 282,
    YResolution = 283,
    PlanarConfiguration = 284,
    T4Options = 292,
    ResolutionUnit = 296,
};

enum Type : std::uint16_t { Short = 3, Long = 4, Rational = 5 };

constexpr std::uint32_t CcittOneDimensional = 2;
constexpr std::uint32_t WhiteIsZero = 0;

// One directory entry of 12 bytes in the file. `value` holds the number itself, or for a Rational,
// which does not fit, the offset where it lies.
struct Entry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::uint32_t value;
};

/// A value is either of the two sizes of whole number, and one of them.
std::optional<std::uint32_t> SingleNumber(const Entry& entry)
{
    if (entry.count != 1)
        return std::nullopt;
    // In a little-endian file a Short lies in the first two of the four value bytes: C0 06 00 00
    // is 1728. The other two are ignored.
    if (entry.type == Short)
        return entry.value & 0xFFFF;
    if (entry.type == Long)
        return entry.value;
    return std::nullopt;
}

} // namespace

std::optional<TiffHeader> TiffHeader::Parse(ByteSpan bytes)
{
    ByteReader reader(bytes);
    // The tests run from left to right and each reads on, so their order is the order of the
    // bytes.
    if (reader.U8() != 'I' || reader.U8() != 'I' || reader.U16() != Magic)
        return std::nullopt;
    TiffHeader header;
    const std::uint32_t directory = reader.U32();
    if (!reader.Ok())
        return std::nullopt;
    // Whatever is laid out otherwise is told apart, and not read.
    if (directory != DirectoryOffset) {
        header.supported = false;
        return header;
    }
    const int count = reader.U16();
    // A directory that reaches the resolutions is laid out otherwise; one that the bytes cut short is no file at all.
    const std::size_t end = DirectoryOffset + sizeof(std::uint16_t) + std::size_t{12} * count + sizeof(std::uint32_t);
    // The directory ends at 14 + 12 * count: 20 entries end at 254 and fit, 21 end at 266 and do
    // not. With fewer than 272 bytes the reading goes on, and fails if the reader runs out.
    if (end > XResolutionOffset && bytes.size() >= static_cast<std::size_t>(Size)) {
        header.supported = false;
        return header;
    }
    // Each of these stays false if its tag never turns up, which makes the file unsupported at the
    // end.
    bool width = false;
    bool lines = false;
    bool length = false;
    bool compression = false;
    bool photometric = false;
    bool strip = false;
    std::uint32_t rowsPerStrip = 0;
    for (int index = 0; index < count && reader.Ok(); ++index) {
        // A braced list is evaluated in order, so tag, type and count are read as they follow each
        // other in the file.
        Entry entry{reader.U16(), reader.U16(), reader.U32(), 0};
        entry.value = reader.U32();
        const std::optional<std::uint32_t> number = SingleNumber(entry);
        // An entry without a single whole number compares unequal to any expected value.
        const auto is = [&number](std::uint32_t expected) { return number == expected; };
        switch (entry.tag) {
        case ImageWidth:
            width = number.has_value();
            header.width = number.value_or(0);
            break;
        case ImageLength:
            lines = number.has_value();
            header.lines = number.value_or(0);
            break;
        case StripByteCounts:
            length = number.has_value();
            header.dataLength = number.value_or(0);
            break;
        case Compression:
            compression = is(CcittOneDimensional);
            break;
        case Photometric:
            photometric = is(WhiteIsZero);
            break;
        case StripOffsets:
            // The rows must start right behind the header, where TIFFile goes to read them.
            strip = is(Size);
            break;
        case BitsPerSample:
        case SamplesPerPixel:
        case FillOrder:
        case PlanarConfiguration:
            // These four may be missing, since TIFF's default for each is 1; if present they must
            // say so.
            header.supported = header.supported && is(1);
            break;
        case RowsPerStrip:
            // Checked against the lines below, which may follow.
            header.supported = header.supported && number.has_value();
            rowsPerStrip = number.value_or(0);
            break;
        case T4Options:
            // The options belong to another coding, so anything but 0 is refused.
            header.supported = header.supported && is(0);
            break;
        default:
            break;
        }
    }
    // The offset of the next directory; other than 0 it means a further page.
    const std::uint32_t next = reader.U32();
    if (!reader.Ok())
        return std::nullopt;
    // A strip of at least as many rows as the page has lines means a single strip: 2200 rows for
    // 2200 lines pass, 100 do not. A value of 0 also stands for a missing entry.
    header.supported = header.supported && width && lines && length && compression && photometric && strip &&
                       header.lines <= MaxPageRows && next == 0 && (rowsPerStrip == 0 || rowsPerStrip >= header.lines);
    return header;
}

Bytes TiffHeader::ToBytes() const
{
    // TIFF wants the entries in ascending order of tag, so a new one must go in its place.
    // BitsPerSample is left to its default of 1.
    const Entry entries[] = {
        {SubfileType, Short, 1, 1},
        {ImageWidth, Short, 1, width},
        {ImageLength, Short, 1, lines},
        {Compression, Short, 1, CcittOneDimensional},
        {Photometric, Short, 1, WhiteIsZero},
        {FillOrder, Short, 1, 1},
        {StripOffsets, Long, 1, Size},
        {Orientation, Short, 1, 1},
        {SamplesPerPixel, Short, 1, 1},
        {RowsPerStrip, Long, 1, lines},
        {StripByteCounts, Long, 1, dataLength},
        {XResolution, Rational, 1, XResolutionOffset},
        {YResolution, Rational, 1, YResolutionOffset},
        {PlanarConfiguration, Short, 1, 1},
        {ResolutionUnit, Short, 1, 2}, // inches
    };
    ByteWriter writer;
    writer.Write(AsBytes(QByteArrayView("II")));
    writer.U16(Magic);
    writer.U32(DirectoryOffset);
    writer.U16(static_cast<std::uint16_t>(std::size(entries)));
    for (const Entry& entry : entries) {
        writer.U16(entry.tag);
        writer.U16(entry.type);
        writer.U32(entry.count);
        // The number goes into the first two value bytes and zeros fill the rest, as
        // SingleNumber() expects.
        if (entry.type == Short) {
            writer.U16(static_cast<std::uint16_t>(entry.value));
            writer.U16(0);
        } else {
            writer.U32(entry.value);
        }
    }
    // The 15 entries end at 10 + 15 * 12 = 190, so 66 zeros follow. The first four are the offset
    // of the next directory, and 0 there ends the list.
    writer.Zeros(XResolutionOffset - writer.Size());
    // Both resolutions are written as 200 / 1, which brings the length to 256 + 2 * 8 = 272, the
    // value of Size.
    for (int axis = 0; axis < 2; ++axis) {
        writer.U32(Resolution);
        writer.U32(1);
    }
    return writer.Take();
}

} // namespace kvx
