/*
 * Turns one item of a file set into fax pages: cover data is rasterised into a temporary file,
 * anything else is left to CPictureConverter.
 */
#include "cover/CoverDataConverter.h"

#include "cover/CoverRasterizer.h"
#include "platform/files/File.h"
#include "res/Strings.h"

namespace kvx {

namespace {

bool BeginsAsCoverData(const QString& path)
{
    const QByteArray start = QByteArray(Str::CoverFileEntry.text) + '=';
    CFile file;
    if (!file.Open(path))
        return false;
    const std::optional<Bytes> bytes = file.ReadBytes(start.size());
    return bytes && AsChars(*bytes) == start;
}

} // namespace

std::vector<TempFile> CCoverDataConverter::Convert(const QString& prefix, const FileSetItem& item,
                                                   const QString& dataDirectory)
{
    const QString path = FindItemFile(item.name, dataDirectory);
    // The type is tested first, so an item listed as a cover skips the look at its first bytes.
    if (item.type != FileSetType::Cover && !BeginsAsCoverData(path))
        return CPictureConverter().Convert(prefix, item, dataDirectory);

    std::vector<TempFile> pages;
    TempFile page = TempFile::Create();
    if (page && RasterizeCover(path, page.Path(), nullptr))
        pages.push_back(std::move(page));
    // Empty when no temporary file could be made or the rasteriser failed.
    return pages;
}

} // namespace kvx
