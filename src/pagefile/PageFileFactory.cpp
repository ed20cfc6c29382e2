#include "pagefile/PageFileFactory.h"

namespace kvx {

std::unique_ptr<FXFile> MakePageFile(FileKind kind, const QString& path)
{
    switch (kind) {
    case FileKind::Native:
    case FileKind::NativeMultiPage:
        return std::make_unique<FXFile>(path);
    default:
        return nullptr;
    }
}

} // namespace kvx
