#pragma once

#include "pagefile/FileKind.h"
#include "platform/Geometry.h"

#include <QString>

#include <optional>

namespace kvx {

/// What to export. The files are called prefix, a counter from 001, a dot and the extension.
struct ExportRequest {
    QString directory = {};
    QString prefix = {};
    QString extension = {};
    FileKind format = FileKind::Tiff; ///< Native, Pcx, Bmp or Tiff.
    int firstPage = 0;                ///< Counted from 0.
    int lastPage = 0;                 ///< Included.
    bool merge = false;               ///< Burn the annotations in.
    std::optional<CRect> area = {};   ///< This area of the current page, in the place of whole pages.
};

} // namespace kvx
