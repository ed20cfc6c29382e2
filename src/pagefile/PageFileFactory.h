#pragma once

#include "pagefile/native/FXFile.h"

#include <memory>

namespace kvx {

/// The object that reads and writes page images of this kind at `path`; null for a kind that holds none.
[[nodiscard]] std::unique_ptr<FXFile> MakePageFile(FileKind kind, const QString& path);

} // namespace kvx
