#include "doc/fax/ItemConverter.h"

#include "pagefile/PageContent.h"
#include "pagefile/PageFileFactory.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "platform/files/Paths.h"
#include "support/PathUtilities.h"

namespace kvx {
namespace {

bool HoldsPages(FileKind kind)
{
    switch (kind) {
    case FileKind::Native:
    case FileKind::NativeMultiPage:
    case FileKind::Pcx:
    case FileKind::Dcx:
    case FileKind::Bmp:
    case FileKind::Tiff:
        return true;
    default:
        return false;
    }
}

/// Page `index` of `source` as a native file of its own, or nothing when it cannot be read or written.
std::optional<TempFile> CopyPage(FileKind kind, const QString& source, int index)
{
    const auto file = MakePageFile(kind, source);
    if (!file)
        return std::nullopt;
    file->SetCurrentPage(index);
    CBlockList pool;
    CDLImageList image;
    CodingMode coding = CodingMode::Group3;
    if (file->LoadPage(pool, image, coding) != PageResult::Ok)
        return std::nullopt;

    TempFile copy = TempFile::Create();
    const auto target = MakePageFile(FileKind::Native, copy.Path());
    if (!copy || !target || target->CreateWithPage({image, nullptr, false, CodingMode::Group3}) != PageResult::Ok)
        return std::nullopt;
    return copy;
}

} // namespace

std::vector<TempFile> CPictureConverter::Convert(const QString&, const QString& item, const QString& dataDirectory)
{
    QString path = item;
    if (!FileExists(path) && !HasPathSeparator(path) && !dataDirectory.isEmpty())
        path = PrependDirectory(item, dataDirectory);
    const FileKind kind = GetFileKind(path);
    if (!HoldsPages(kind))
        return {};

    const auto file = MakePageFile(kind, path);
    const int count = file ? file->GetPageCount() : 0;
    std::vector<TempFile> pages;
    for (int index = 0; index < count; ++index) {
        if (std::optional<TempFile> page = CopyPage(kind, path, index))
            pages.push_back(std::move(*page));
    }
    return pages;
}

} // namespace kvx
