#pragma once

#include "pagefile/render/PageCodec.h"

#include <QString>

namespace kvx {

/// What the page renderer takes a file for. It cannot draw a BMP file.
enum class ImageFileType { None = 0, Bmp = 1, Native = 2, Pcx = 3 };

/// Goes by the file's first bytes and its extension. None for a file that cannot be opened.
[[nodiscard]] ImageFileType GetFileType(const QString& path);

/// A page as its file holds it.
struct StoredPage {
    CodedPage coded;
    bool doubleRows = false; ///< A page of standard resolution: each line stands for two.
};

/// Reads page `index` of a native file, or the one page of a black and white PCX file.
[[nodiscard]] std::optional<StoredPage> ReadStoredPage(const QString& path, int index);

} // namespace kvx
