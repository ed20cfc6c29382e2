/*
 * Decodes a PCX image into a QImage, either of 32-bit colour or with a colour table.
 * DecodePcxPicture() checks the header, UnpackLines() has the fax engine expand the run-length
 * data into separate planes, and one of two row functions merges the planes into pixels. The row
 * functions make no range checks and depend on those made before them.
 */
#include "pagefile/graphic/PcxPicture.h"

#include "faxcodec/Engine.h"
#include "pagefile/pcx/PcxHeader.h"
#include "platform/imaging/Picture.h"

#include <algorithm>

namespace kvx {

namespace {

constexpr std::size_t ColorBytes = 3;
/// A picture of 256 colours ends with this byte and its colours.
constexpr std::uint8_t PaletteMark = 0x0C;
constexpr std::size_t PaletteBytes = 256 * ColorBytes;
/// Two coded bytes stand for at most 63.
constexpr std::size_t MaxExpansion = 32;

bool IsTrueColor(const PcxHeader& header)
{
    // A fourth plane is accepted, but CopyTrueColorRow() does not read it.
    return header.bitsPerPixel == 8 && (header.planes == 3 || header.planes == 4);
}

bool IsIndexed(const PcxHeader& header)
{
    const int bits = header.bitsPerPixel;
    if (header.planes == 1)
        return bits == 1 || bits == 2 || bits == 4 || bits == 8;
    // With one bit per plane, 2 to 4 planes give 4, 8 or 16 colours.
    return bits == 1 && header.planes >= 2 && header.planes <= 4;
}

/// Each row's planes, one after the other. Empty unless the coded bytes hold them all.
Bytes UnpackLines(const PcxHeader& header, int height, ByteSpan coded)
{
    const int lineCount = height * header.planes;
    const std::size_t size = static_cast<std::size_t>(lineCount) * header.bytesPerLine;
    // Refuses before allocating when the input is too short to produce the size claimed: 1,000,000
    // bytes need at least 31,250 coded ones.
    if (size / MaxExpansion > coded.size())
        return {};

    // To the engine each line is a row of page bits, which it hands on unchanged.
    Bytes lines(size);
    EngineBlock block;
    block.inputCode = InputCode::Pcx;
    // The engine measures in pixels of one bit, so a line of bytes is eight times as wide to it.
    block.width = header.bytesPerLine * 8;
    block.height = lineCount;
    block.onePass = true;
    block.input = coded;
    block.output = lines;
    block.command = EngineCommand::SetUp;
    if (HS_RUN_DE_COMPRESSOR(block) != EngineResult::Done)
        return {};
    block.command = EngineCommand::Run;
    // The row count is compared as well, so that input that ends early does not pass as a complete
    // picture.
    const bool complete = HS_RUN_DE_COMPRESSOR(block) == EngineResult::Done && block.totalRows == lineCount;
    return complete ? std::move(lines) : Bytes{};
}

/// The file's colours. One that names none, as a fax page does, runs from black to white.
QList<QRgb> ReadColors(const PcxHeader& header, ByteSpan coded)
{
    // Called for indexed pictures only, where this is at most 256.
    const int count = 1 << (header.bitsPerPixel * header.planes);
    ByteSpan map;
    if (header.bitsPerPixel < 8)
        map = header.colorMap;
    else if (coded.size() > PaletteBytes && coded.last(PaletteBytes + 1).front() == PaletteMark)
        map = coded.last(PaletteBytes);

    QList<QRgb> colors;
    for (; colors.size() < count && !map.empty(); map = map.subspan(ColorBytes))
        colors.append(qRgb(map[0], map[1], map[2]));
    // A map whose entries are all the same colour counts as naming none, since the picture would
    // be invisible with it.
    if (!colors.isEmpty() && colors.count(colors.front()) < count)
        return colors;

    colors.clear();
    for (int index = 0; index < count; ++index) {
        // Four colours, for example, become 0, 85, 170 and 255.
        const int grey = index * 255 / (count - 1);
        colors.append(qRgb(grey, grey, grey));
    }
    return colors;
}

void CopyTrueColorRow(const PcxHeader& header, const std::uint8_t* planes, std::uint8_t* row, int width)
{
    // The planes of a row lie bytesPerLine apart, which may be more than the width because of
    // padding.
    const std::uint8_t* green = planes + header.bytesPerLine;
    const std::uint8_t* blue = green + header.bytesPerLine;
    for (int x = 0; x < width; ++x)
        reinterpret_cast<QRgb*>(row)[x] = qRgb(planes[x], green[x], blue[x]);
}

/// The first plane holds the lowest bits of each pixel's colour number.
void CopyIndexedRow(const PcxHeader& header, const std::uint8_t* planes, std::uint8_t* row, int width)
{
    const int bits = header.bitsPerPixel;
    std::fill_n(row, width, 0);
    for (int plane = 0; plane < header.planes; ++plane, planes += header.bytesPerLine) {
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel has the highest bits. With 2 bits, pixel 5 starts at bit 10: byte
            // 1, shifted right by 4.
            const int value = (planes[x * bits / 8] >> (8 - bits - x * bits % 8)) & ((1 << bits) - 1);
            // Several planes occur with one bit each only, so a pixel set in planes 0 and 2 gets
            // the number 5.
            row[x] = static_cast<std::uint8_t>(row[x] | value << plane);
        }
    }
}

} // namespace

QImage DecodePcxPicture(ByteSpan bytes)
{
    const std::optional<PcxHeader> header = PcxHeader::Parse(bytes);
    if (!header || header->manufacturer != PcxHeader::Manufacturer ||
        header->encoding != PcxHeader::RunLengthEncoding || !(IsTrueColor(*header) || IsIndexed(*header)))
        return {};

    // Both edges are inclusive, hence the 1.
    const int width = header->right - header->left + 1;
    const int height = header->bottom - header->top + 1;
    // The row must fit into bytesPerLine, or the row functions would read past the end of a plane.
    if (width <= 0 || height <= 0 || width * header->bitsPerPixel > header->bytesPerLine * 8 ||
        !IsPictureSizeAllowed({width, height}))
        return {};

    const ByteSpan coded = bytes.subspan(PcxHeader::Size);
    const Bytes lines = UnpackLines(*header, height, coded);
    if (lines.empty())
        return {};

    const bool trueColor = IsTrueColor(*header);
    QImage image(width, height, trueColor ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (!trueColor)
        image.setColorTable(ReadColors(*header, coded));
    const auto copyRow = trueColor ? CopyTrueColorRow : CopyIndexedRow;
    // One image row is a group of planes in `lines`, so the step covers all of them, a fourth one
    // included.
    const std::size_t rowBytes = std::size_t{header->bytesPerLine} * header->planes;
    for (int y = 0; y < image.height(); ++y)
        copyRow(*header, &lines[static_cast<std::size_t>(y) * rowBytes], image.scanLine(y), width);
    return image;
}

} // namespace kvx
