#include "doc/fax/Group3Doc.h"

#include "doc/pages/TextPage.h"
#include "pagefile/PageContent.h"
#include "pagefile/PageFileFactory.h"
#include "pagefile/export/ExportFile.h"

#include <QDir>

#include <algorithm>

namespace kvx {
namespace {

/// How each export format codes its pages.
CodingMode CodingModeOf(FileKind format)
{
    switch (format) {
    case FileKind::Pcx:
        return CodingMode::Pcx;
    case FileKind::Bmp:
        return CodingMode::BmpRows;
    case FileKind::Tiff:
        return CodingMode::TiffRows;
    default:
        return CodingMode::Group3;
    }
}

QString ExportPath(const ExportRequest& request, int counter)
{
    return QDir(request.directory)
        .filePath(request.prefix + QString::asprintf("%03d", counter) + '.' + request.extension);
}

} // namespace

bool CGroup3Doc::Export(const ExportRequest& request)
{
    CPage* current = GetCurrentPage();
    if (!current || IsEmpty())
        return false;
    FinishEdits();

    if (request.area) {
        const QString path = ExportPath(request, 1);
        return CheckExported(ExportArea(path, request.format, *request.area, current->GetImageList()), path);
    }

    const int first = std::clamp(request.firstPage, 0, GetTotalPages() - 1);
    const int last = std::clamp(request.lastPage, first, GetTotalPages() - 1);
    bool exported = true;
    // The files are numbered by their place in the range, so a page that is skipped leaves a gap.
    for (int index = first, counter = 1; index <= last && exported; ++index, ++counter) {
        CPage& page = *GetPage(index);
        if (dynamic_cast<CTextPage*>(&page))
            continue;
        const QString path = ExportPath(request, counter);
        if (FileExistsNoOverwrite(path, true))
            continue;
        exported = ExportPage(page, request, path);
    }
    UpdateAllViews();
    return exported;
}

bool CGroup3Doc::ExportPage(CPage& page, const ExportRequest& request, const QString& path)
{
    return VisitPage(page, [&](bool complete) {
        // A page that cannot be read has told the user so.
        if (!complete)
            return false;
        const auto file = MakePageFile(request.format, path);
        if (!file)
            return CheckExported(PageResult::CreateFailed, path);
        const PageContent content{page.GetImageList(), &page.GetAnnotList(), request.merge,
                                  CodingModeOf(request.format)};
        return CheckExported(file->CreateWithPage(content), path);
    });
}

bool CGroup3Doc::CheckExported(PageResult result, const QString& path) const
{
    if (result == PageResult::Ok || result == PageResult::Declined)
        return true;
    VERRErrorMessage(result, path);
    return false;
}

} // namespace kvx
