#pragma once

#include "platform/memory/Bytes.h"

#include <QString>

namespace kvx {

/// What a file holds, and so which class reads it.
enum class FileKind {
    None = 0,
    Native = 1, ///< A native fax file of one page.
    Pcx = 2,
    Dcx = 3,
    Cover = 5,
    EncodedBft = 6, ///< A binary file transfer, which cannot be viewed.
    NativeMultiPage = 7,
    Text = 8,
    Bmp = 9,
    Tiff = 10,
    Unknown = 255, ///< Not recognised, or not readable.
};

/// Whether pages of this kind keep annotation objects: the files of paint programs hold only the image.
[[nodiscard]] constexpr bool HoldsAnnotations(FileKind kind)
{
    return kind != FileKind::Pcx && kind != FileKind::Dcx && kind != FileKind::Bmp && kind != FileKind::Tiff;
}

/// The kind of a file that begins with these 128 bytes.
[[nodiscard]] FileKind FileKindOf(ByteSpan start);

/// The kind of the page image file at `path`. A cover page holds no image, and is Unknown here.
[[nodiscard]] FileKind GetFileKind(const QString& path);

} // namespace kvx
