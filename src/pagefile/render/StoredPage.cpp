#include "pagefile/render/StoredPage.h"

#include "pagefile/image/PageBits.h"
#include "pagefile/native/FXFile.h"
#include "platform/memory/ByteReader.h"
#include "support/PathUtilities.h"

#include <array>

namespace kvx {

namespace {

constexpr std::array<std::uint8_t, 2> NativeMagic{0x0B, 0x23};
constexpr std::uint8_t PcxMagic = 0x0A;

constexpr std::size_t PcxHeaderSize = 128;
constexpr std::size_t PcxBitsPerPixelAt = 3;
constexpr std::size_t PcxWindowEndAt = 8;
constexpr std::size_t PcxPlanesAt = 65;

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
    std::optional<Bytes> data = file.ReadBytes(header.GetDataLength());
    if (!data)
        return std::nullopt;
    return StoredPage{{std::move(*data), header.GetCodingMode(), header.GetWidth(), header.GetLines()},
                      header.GetFine() == 0};
}

std::optional<StoredPage> ReadPcxPage(const QString& path)
{
    CFile file;
    std::array<std::uint8_t, PcxHeaderSize> header{};
    if (!file.Open(path) || !file.ReadExact(header) || header[0] != PcxMagic)
        return std::nullopt;

    ByteReader fields(header);
    fields.Seek(PcxWindowEndAt);
    const int width = fields.U16() + 1;
    const int lines = fields.U16() + 1;
    fields.Seek(PcxPlanesAt);
    const bool coloured = fields.U8() > 1 || header[PcxBitsPerPixelAt] > 1;
    const int bytesPerRow = std::max<int>(fields.U16(), BytesPerRow(width));

    std::optional<Bytes> data = coloured ? std::nullopt : file.ReadBytes(file.GetRemaining());
    if (!data)
        return std::nullopt;
    return StoredPage{{std::move(*data), CodingMode::Pcx, width, lines, bytesPerRow}};
}

} // namespace

ImageFileType GetImageFileType(const QString& path)
{
    CFile file;
    if (!file.Open(path))
        return ImageFileType::None;
    std::array<std::uint8_t, 2> start{};
    const QByteArrayView text = AsChars(ByteSpan(start.data(), file.Read(start)));

    if (start[0] == NativeMagic[0] || start[1] == NativeMagic[1])
        return ImageFileType::Native;
    if (const ImageFileType type = TypeByExtension(path); type != ImageFileType::None)
        return type;
    if (start[0] == PcxMagic)
        return ImageFileType::Pcx;
    return text.startsWith("BM") ? ImageFileType::Bmp : ImageFileType::None;
}

std::optional<StoredPage> ReadStoredPage(const QString& path, int index)
{
    switch (GetImageFileType(path)) {
    case ImageFileType::Native:
        return ReadNativePage(path, index);
    case ImageFileType::Pcx:
        return ReadPcxPage(path);
    default:
        return std::nullopt;
    }
}

} // namespace kvx
