#include "doc/fax/ItemConverter.h"

#include "pagefile/PageContent.h"
#include "pagefile/PageFileFactory.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "pagefile/image/PageBits.h"
#include "platform/files/Paths.h"
#include "support/PathUtilities.h"

#include <QImageReader>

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

/// The picture as a page of fax width, in black and white, or nothing when it cannot be read or is too long.
std::optional<TempFile> PictureToPage(const QString& path)
{
    // Fine resolution has a little fewer lines than dots to the inch.
    constexpr double LinesPerDot = 196.0 / 204.0;
    constexpr int MostLines = 65535;

    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    const double lines = picture.height() * (double(FaxWidth) / picture.width()) * LinesPerDot;
    if (lines < 1 || lines > MostLines)
        return std::nullopt;
    const QImage page =
        picture.scaled(FaxWidth, static_cast<int>(lines), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::DiffuseDither);

    // A one-bit bitmap is a page file already; the native copy is made from that.
    TempFile bitmap = TempFile::Create();
    if (!bitmap || !page.save(bitmap.Path(), "BMP") || GetFileKind(bitmap.Path()) != FileKind::Bmp)
        return std::nullopt;
    return CopyPage(FileKind::Bmp, bitmap.Path(), 0);
}

ItemConverterMaker& FaxItemConverterMaker()
{
    static ItemConverterMaker make;
    return make;
}

} // namespace

QString FindItemFile(const QString& item, const QString& dataDirectory)
{
    if (!FileExists(item) && !HasPathSeparator(item) && !dataDirectory.isEmpty())
        return PrependDirectory(item, dataDirectory);
    return item;
}

void SetFaxItemConverter(ItemConverterMaker make)
{
    FaxItemConverterMaker() = std::move(make);
}

std::unique_ptr<IItemConverter> MakeFaxItemConverter()
{
    const ItemConverterMaker& make = FaxItemConverterMaker();
    return make ? make() : std::make_unique<CPictureConverter>();
}

CPictureConversion::CPictureConversion(const FileSetItem& item, const QString& dataDirectory)
    : m_path(FindItemFile(item.name, dataDirectory))
{
    m_kind = GetFileKind(m_path);
    if (!HoldsPages(m_kind)) {
        // A picture is one page, when it can be read at all.
        m_pageCount = QImageReader(m_path).canRead() ? 1 : 0;
        return;
    }
    const auto file = MakePageFile(m_kind, m_path);
    m_pageCount = file ? file->GetPageCount() : 0;
}

std::optional<TempFile> CPictureConversion::ConvertPage(int index) const
{
    if (index < 0 || index >= m_pageCount)
        return std::nullopt;
    return HoldsPages(m_kind) ? CopyPage(m_kind, m_path, index) : PictureToPage(m_path);
}

std::vector<TempFile> CPictureConverter::Convert(const QString&, const FileSetItem& item, const QString& dataDirectory)
{
    const CPictureConversion conversion(item, dataDirectory);
    std::vector<TempFile> pages;
    for (int index = 0; index < conversion.GetPageCount(); ++index) {
        if (std::optional<TempFile> page = conversion.ConvertPage(index))
            pages.push_back(std::move(*page));
    }
    return pages;
}

} // namespace kvx
