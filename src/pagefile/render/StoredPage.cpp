/*
 * Finds out what kind of file a path names and reads one page from it, still coded, together with
 * what is needed to decode it. GetFileType() decides which reader ReadStoredPage() calls, and that
 * reader opens the file anew for itself. Each failure on the way ends in an empty result without a
 * reason.
 */
#include "pagefile/render/StoredPage.h"

#include "pagefile/image/PageBits.h"
#include "pagefile/native/FXFile.h"
#include "pagefile/pcx/PcxHeader.h"
#include "support/PathUtilities.h"

#include <algorithm>
#include <array>

namespace kvx {

namespace {

constexpr std::array<std::uint8_t, 2> NativeMagic{0x0B, 0x23};

ImageFileType TypeByExtension(const QString& path)
{
    const QString extension = GetFileExtension(path).toLower();
    if (extension == "pcx")
        return ImageFileType::Pcx;
    if (QStringList{"fxd", "fxs", "fxr", "fxm"}.contains(extension))
        return ImageFileType::Native;
    return extension == "bmp" || extension == "dib" ? ImageFileType::Bmp : ImageFileType::None;
}

std::optional<StoredPage> ReadNativePage(const QString& path, int index)
{
    FXFile file(path);
    file.SetCurrentPage(index);
    if (index < 0 || !file.Open() || !file.ReadPageHeader())
        return std::nullopt;
    const CFaxPageHeader& header = file.GetPageHeader();
    // The coded data is read from where ReadPageHeader() leaves the file, so nothing may move the
    // position in between.
    std::optional<Bytes> data = file.ReadBytes(header.GetDataLength());
    if (!data)
        return std::nullopt;
    return StoredPage{{std::move(*data), header.GetCodingMode(), header.GetWidth(), header.GetLines()},
                      header.GetFine() == 0};
}

std::optional<StoredPage> ReadPcxPage(const QString& path)
{
    CFile file;
    std::array<std::uint8_t, PcxHeader::Size> start{};
    const auto header = file.Open(path) && file.ReadExact(start) ? PcxHeader::Parse(start) : std::nullopt;
    // Just one bit per pixel in a single plane gets through, as the result goes to a one-bit
    // bitmap.
    if (!header || header->manufacturer != PcxHeader::Manufacturer || header->bitsPerPixel > 1 || header->planes > 1)
        return std::nullopt;

    // The header's edges name the last column and row: a right edge of 1727 makes a width of 1728.
    const int width = header->right + 1;
    std::optional<Bytes> data = file.ReadBytes(file.GetRemaining());
    if (!data)
        return std::nullopt;
    return StoredPage{{std::move(*data), CodingMode::Pcx, width, header->bottom + 1, header->GetRowBytes()}};
}

} // namespace

ImageFileType GetFileType(const QString& path)
{
    CFile file;
    if (!file.Open(path))
        return ImageFileType::None;
    // Zeroed, because a file shorter than two bytes leaves part of it unfilled; `text` covers just
    // the bytes that were read.
    std::array<std::uint8_t, 2> start{};
    const QByteArrayView text = AsChars(ByteSpan(start.data(), file.Read(start)));

    if (start[0] == NativeMagic[0] || start[1] == NativeMagic[1])
        return ImageFileType::Native;
    // A known extension outweighs the marks tested below, so a file named .bmp is a BMP even if it
    // starts with the PCX byte.
    if (const ImageFileType type = TypeByExtension(path); type != ImageFileType::None)
        return type;
    if (start[0] == PcxHeader::Manufacturer)
        return ImageFileType::Pcx;
    return text.startsWith("BM") ? ImageFileType::Bmp : ImageFileType::None;
}

std::optional<StoredPage> ReadStoredPage(const QString& path, int index)
{
    switch (GetFileType(path)) {
    case ImageFileType::Native:
        return ReadNativePage(path, index);
    case ImageFileType::Pcx:
        return ReadPcxPage(path);
    default:
        return std::nullopt;
    }
}

} // namespace kvx
