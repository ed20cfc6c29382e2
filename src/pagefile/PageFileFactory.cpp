#include "pagefile/PageFileFactory.h"

#include "pagefile/bmp/BMPFile.h"
#include "pagefile/pcx/DCXFile.h"
#include "pagefile/tiff/TIFFile.h"

namespace kvx {

std::unique_ptr<FXFile> MakePageFile(FileKind kind, const QString& path)
{
    switch (kind) {
    case FileKind::Pcx:
        return std::make_unique<PCXFile>(path);
    case FileKind::Dcx:
        return std::make_unique<DCXFile>(path);
    case FileKind::Bmp:
        return std::make_unique<BMPFile>(path);
    case FileKind::Tiff:
        return std::make_unique<TIFFile>(path);
    case FileKind::Native:
    case FileKind::NativeMultiPage:
        return std::make_unique<FXFile>(path);
    // An encoded file cannot be viewed, and what is not recognised is for the caller to try as a native file.
    case FileKind::EncodedBft:
    case FileKind::Unknown:
    case FileKind::None:
    case FileKind::Cover:
    case FileKind::Text:
        break;
    }
    return nullptr;
}

} // namespace kvx
