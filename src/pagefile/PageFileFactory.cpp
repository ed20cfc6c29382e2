#include "pagefile/PageFileFactory.h"

#include "pagefile/bmp/BMPFile.h"
#include "pagefile/pcx/DCXFile.h"
#include "pagefile/tiff/TIFFile.h"

namespace kvx {

std::unique_ptr<FXFile> MakePageFile(FileKind kind, const QString& path)
{
    switch (kind) {
    case FileKind::Native:
    case FileKind::NativeMultiPage:
        return std::make_unique<FXFile>(path);
    case FileKind::Pcx:
        return std::make_unique<PCXFile>(path);
    case FileKind::Dcx:
        return std::make_unique<DCXFile>(path);
    case FileKind::Bmp:
        return std::make_unique<BMPFile>(path);
    case FileKind::Tiff:
        return std::make_unique<TIFFile>(path);
    // A file of no known kind, the older form among them, is opened by the document as a native one.
    case FileKind::None:
    case FileKind::Cover:
    case FileKind::EncodedBft:
    case FileKind::Text:
    case FileKind::Unknown:
        break;
    }
    return nullptr;
}

} // namespace kvx
