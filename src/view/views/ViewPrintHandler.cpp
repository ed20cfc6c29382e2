#include "view/views/ViewPrintHandler.h"

#include "doc/fax/Group3Doc.h"
#include "doc/pages/TextPage.h"
#include "pagefile/render/PageImage.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "print/HeaderBand.h"
#include "print/PrintJob.h"
#include "res/Strings.h"

#include <algorithm>
#include <cstdint>

namespace kvx {

FirstPageSize MeasureFirstPage(CGroup3Doc& document)
{
    FirstPageSize first;
    CPage* page = document.GetPage(0);
    if (!page)
        return first;
    CSize size = page->GetPageSize();
    if (size.cx <= 0 || size.cy <= 0) {
        first.readable = document.VisitPage(*page, [&](bool /*complete*/) {
            size = page->GetPageSize();
            return page->HasImage();
        });
    }
    if (size.cx > 0 && size.cy > 0)
        first.size = size;
    return first;
}

CRect DrawDocumentPage(CPrintJob& job, CGroup3Doc& document, int index, const CRect& cell,
                       const PageCellOptions& options)
{
    CDC& dc = job.GetPrinterDC();
    CRect drawn = cell;
    CPage* page = document.GetPage(index);
    // A text page has no image to print; its cell stays empty, as does that of a page that cannot be read.
    if (page && !options.unreadable && !dynamic_cast<CTextPage*>(page)) {
        document.VisitPage(*page, [&](bool /*complete*/) {
            if (!page->HasImage())
                return false;
            const CDLImageList& image = page->GetImageList();
            const CBitmap bits = image.CopyArea(image.GetBounds());
            if (bits.IsNull())
                return false;
            // The page keeps its own proportions on paper, whatever the cell's and the mapping's are: they are
            // fitted in device pixels, where the printer's resolution across and down is known.
            const CSize size = page->GetPageSize();
            const CRect deviceCell = dc.LPtoDP(cell).Normalized();
            CRect fitted = CPrintJob::FitPageRect(dc, size, deviceCell);
            if (options.atTop)
                fitted += CSize{0, deviceCell.top - fitted.top};
            drawn = dc.DPtoLP(fitted);
            (void)job.DrawBitmap(dc, drawn, {}, bits, true);
            // The objects are in the page's own pixels, so the page's rectangle is laid onto the image.
            if (options.annotations && page->HasObjects())
                page->GetAnnotList().DrawScaled(dc, drawn, CRect::FromSize({0, 0}, size));
            return true;
        });
    }
    if (options.borders)
        job.DrawFrame(drawn.Inflated(1, 1));
    return drawn;
}

CViewPrintHandler::~CViewPrintHandler() = default;

bool CViewPrintHandler::PrintPages(const QString& documentName)
{
    auto* document = static_cast<CGroup3Doc*>(m_pPageData);
    if (!document || document->GetTotalPages() == 0)
        return false;

    const FirstPageSize firstPage = MeasureFirstPage(*document);
    m_job.SetMapping(MappingToPrintableArea, firstPage.size);
    m_job.m_bShowPrintingDialog = m_bShowPrintingDialog;
    const PageCellOptions options{.annotations = m_bAnnotations, .borders = m_bBorders, .atTop = CellsPerSheet() == 1};
    const int pages = std::min(m_nPageCount, document->GetTotalPages());
    return PrintSheets(documentName, pages, [&](CDC&, int cell, int page) {
        if (cell == 0 && m_job.m_bShowPrintingDialog)
            m_job.SetStatusText(Str::PrintingPage.Format(m_nSheetNumber));
        CRect body = m_job.GetRect(JobRect::Body);
        body.top += 2;
        PageCellOptions pageOptions = options;
        pageOptions.unreadable = page == 0 && !firstPage.readable;
        DrawDocumentPage(m_job, *document, page, GetCellRect(cell, body), pageOptions);
        // Between pages the printing dialog's Cancel gets its turn.
        return m_job.PrintAbortProc() && !IsAborted();
    });
}

} // namespace kvx
