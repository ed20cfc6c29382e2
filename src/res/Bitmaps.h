#pragma once

#include <QImage>

namespace kvx {

/// The pictures that windows draw themselves, by the ids that their owners choose them by.
enum class BitmapId : int {
    None = 0,
    PagePicture = 1187, ///< A sheet of paper with a few lines of text.
};

/// The picture drawn at `size`, laid over `background`; null for None or an empty size.
[[nodiscard]] QImage LoadBitmap(BitmapId id, QSize size, QRgb background);

} // namespace kvx
