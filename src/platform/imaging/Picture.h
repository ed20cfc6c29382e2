#pragma once

#include "platform/memory/Bytes.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <vector>

/// \file
/// The picture formats that Qt and its installed plug-ins read. A format is told by content, never by a file's name.

namespace kvx {

/// No picture is read whose file, or whose pixels, take more bytes than this.
inline constexpr std::int64_t MaxPictureBytes = std::int64_t{256} * 1024 * 1024;

/// Whether so many pixels, in full colour, keep within that limit.
[[nodiscard]] constexpr bool IsPictureSizeAllowed(QSize size)
{
    return std::int64_t{size.width()} * size.height() <= MaxPictureBytes / std::int64_t{sizeof(QRgb)};
}

/// A kind of picture file.
struct PictureFormat {
    QString name;           ///< Such as "JPEG".
    QStringList extensions; ///< In lower case and without the dot; the usual one first.
};

/// A decoded picture file.
struct Picture {
    QImage image; ///< Null when the bytes were no picture.
    PictureFormat format;
};

/// The formats that DecodePicture() knows, sorted by name.
[[nodiscard]] std::vector<PictureFormat> InstalledPictureFormats();

/// The first picture in the bytes of a file, turned upright if a camera asks for that.
[[nodiscard]] Picture DecodePicture(ByteSpan bytes);

/// The bytes of a PNG file; empty for a null image.
[[nodiscard]] Bytes EncodePng(const QImage& image);

/// A copy in which every pixel of one colour is transparent.
[[nodiscard]] QImage WithColorKey(const QImage& image, QRgb key);

} // namespace kvx
