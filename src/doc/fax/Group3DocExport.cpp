#include "doc/fax/Group3Doc.h"

#include "doc/PageView.h"
#include "doc/dialogs/ExportFileDialog.h"
#include "doc/pages/TextPage.h"
#include "pagefile/PageContent.h"
#include "pagefile/PageFileFactory.h"
#include "pagefile/export/ExportFile.h"

#include <QDir>
#include <QFileInfo>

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

void CGroup3Doc::OnFileExport()
{
    // The area is taken before the page is saved, which ends the view's edits.
    std::optional<CRect> area;
    if (const auto* view = dynamic_cast<const IFaxView*>(GetBitView()))
        area = view->GetSelectedArea();
    if (!UpdatePageBeforeChange())
        return;
    // As Save As does, the dialog starts beside the file, wherever the program was started.
    const QString folder = GetPathName().isEmpty() ? QString() : QFileInfo(GetPathName()).absolutePath();
    const std::optional<ExportRequest> request =
        AskForExport(GetMyDangFrame(), GetTotalPages(), GetCurrentPageNumber(), area, folder);
    if (request)
        Export(*request);
}

bool CGroup3Doc::Export(const ExportRequest& request)
{
    CPage* current = GetCurrentPage();
    if (!current || IsEmpty())
        return false;
    FinishEdits();

    // Never over a file of the document, which would then hold only what the export writes.
    if (request.area) {
        const QString path = ExportPath(request, 1);
        return CheckNotInUse(path) &&
               CheckExported(ExportArea(path, request.format, *request.area, current->GetImageList()), path);
    }

    const int first = std::clamp(request.firstPage, 0, GetTotalPages() - 1);
    const int last = std::clamp(request.lastPage, first, GetTotalPages() - 1);
    bool exported = true;
    // The files are numbered by their place in the range, so a page that is skipped leaves a gap.
    for (int index = first, counter = 1; index <= last; ++index, ++counter) {
        CPage& page = *GetPage(index);
        if (dynamic_cast<CTextPage*>(&page))
            continue;
        const QString path = ExportPath(request, counter);
        if (!CheckNotInUse(path)) {
            exported = false;
            break;
        }
        if (FileExistsNoOverwrite(path, true))
            continue;
        const PageExport outcome = ExportPage(page, request, path);
        // A page that cannot be read has told the user so, and the others are still worth having.
        exported = exported && outcome == PageExport::Written;
        if (outcome == PageExport::Failed)
            break;
    }
    UpdateAllViews();
    return exported;
}

CGroup3Doc::PageExport CGroup3Doc::ExportPage(CPage& page, const ExportRequest& request, const QString& path)
{
    PageExport outcome = PageExport::Unreadable;
    // A page whose layer could not all be read is exported with the objects that were, as it is shown.
    VisitPage(page, [&](bool /*complete*/) {
        if (!page.HasImage())
            return false;
        const auto file = MakePageFile(request.format, path);
        const PageResult result = file ? file->CreateWithPage({page.GetImageList(), &page.GetAnnotList(), request.merge,
                                                               CodingModeOf(request.format)})
                                       : PageResult::CreateFailed;
        outcome = CheckExported(result, path) ? PageExport::Written : PageExport::Failed;
        return outcome == PageExport::Written;
    });
    return outcome;
}

bool CGroup3Doc::CheckExported(PageResult result, const QString& path) const
{
    if (result == PageResult::Ok || result == PageResult::Declined)
        return true;
    VERRErrorMessage(result, path);
    return false;
}

} // namespace kvx
