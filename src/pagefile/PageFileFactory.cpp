#include "pagefile/PageFileFactory.h"

namespace kvx {

// Until the classes of the other formats are in, only native files have an object.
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
