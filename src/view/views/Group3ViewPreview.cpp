#include "doc/fax/Group3Doc.h"
#include "platform/gdi/DC.h"
#include "print/HeaderBand.h"
#include "print/PageLayout.h"
#include "print/PrintHandler.h"
#include "print/PrintJob.h"
#include "print/PrintPreview.h"
#include "print/PrintTool.h"
#include "res/Strings.h"
#include "view/frames/BaseFrame.h"
#include "view/frames/ButtonScrollBar.h"
#include "view/frames/DLLScrollBar.h"
#include "view/views/Group3View.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace kvx {
namespace {

/// The pages a sheet holds: the tool's grid, or one page without a tool.
std::int64_t CellsPerSheet(const CPrintTool* tool)
{
    return tool ? std::int64_t{std::max(tool->m_nColumns, 1)} * std::max(tool->m_nRows, 1) : 1;
}

/// The frame's page tab and button scroll bars that are shown.
std::vector<QPointer<QWidget>> ShownScrollBars(const CBaseFrame& frame)
{
    std::vector<QPointer<QWidget>> shown;
    for (QWidget* bar :
         {static_cast<QWidget*>(frame.GetDLLScrollBar()), static_cast<QWidget*>(frame.GetButtonScrollBar())}) {
        if (bar && !bar->isHidden())
            shown.emplace_back(bar);
    }
    return shown;
}

void ShowAgain(std::vector<QPointer<QWidget>>& bars)
{
    for (const QPointer<QWidget>& bar : std::exchange(bars, {})) {
        if (bar)
            bar->show();
    }
}

DrawTextFormat FooterFormat(int alignment)
{
    const DrawTextFormat align = alignment == 2 ? DT_RIGHT : alignment == 1 ? DT_CENTER : DT_LEFT;
    return DT_WORDBREAK | DT_EXPANDTABS | align;
}

} // namespace

void CGroup3View::OnFilePrintPreview()
{
    CGroup3Doc* document = GetDocument();
    if (!document || document->IsEmpty())
        return;
    // The sheets show the pages as the view shows them, with what is being typed or moved.
    document->FinishEdits();
    // Measured once for all the sheets: a first page that cannot be read is told of once.
    m_previewFirstPage = MeasureFirstPage(*document);
    document->HideMiniature();
    auto* frame = dynamic_cast<CBaseFrame*>(GetParentFrame());
    if (frame) {
        m_previewScrollBars = ShownScrollBars(*frame);
        frame->ShowHVScrollBars(false);
    }
    StartPrintPreview(*this);
    // A preview that could not be made leaves the view as it was.
    if (frame && !frame->IsInPreviewMode()) {
        ShowAgain(m_previewScrollBars);
        document->MakeMiniatureVisible();
    }
}

bool CGroup3View::OnPreparePrinting(CPrintInfo& info)
{
    if (info.preview) {
        const CGroup3Doc* document = GetDocument();
        const std::int64_t pages = document ? document->GetTotalPages() : 0;
        const std::int64_t cells = CellsPerSheet(m_pPrintLayout.get());
        info.dialog.maxPage = static_cast<unsigned>((pages + cells - 1) / cells);
    }
    return DoPreparePrinting(*this, info);
}

void CGroup3View::OnPrepareDC(CDC& dc, CPrintInfo& info)
{
    if (!info.preview) {
        CBaseView::OnPrepareDC(dc, info);
        return;
    }
    dc.SetWindowOrg({0, 0});
    dc.SetViewportOrg({0, 0});
    dc.SetWindowExt(DocSize());
    dc.SetViewportExt(dc.DeviceSize());
}

void CGroup3View::OnPrint(CDC& dc, CPrintInfo& info)
{
    if (info.preview)
        DoPreview(dc, info);
}

void CGroup3View::DoPreview(CDC& dc, CPrintInfo& info)
{
    CGroup3Doc* document = GetDocument();
    if (!document)
        return;
    CPrintJob job;
    job.SetMapping(MappingToPrintableArea, m_previewFirstPage.size);
    // The preview's printer is in the information, so no sheet asks for one.
    if (!job.BeginPrinting(info, dc) || !job.StartPage())
        return;

    const CPrintTool* tool = m_pPrintLayout.get();
    const int columns = tool ? std::max(tool->m_nColumns, 1) : 1;
    const int rows = tool ? std::max(tool->m_nRows, 1) : 1;
    const std::unique_ptr<CPrintHeaderBand> band =
        tool ? MakeHeaderBand(tool->m_strHeader, tool->m_nHeaderColumns, tool->m_nHeaderRows, tool->m_strFaceName,
                              tool->m_nPointSize, {}, &dc)
             : nullptr;
    const bool footer = tool && !tool->m_strFooter.isEmpty();
    SetSheetBands(job, dc, band.get(), footer ? tool->m_strFooter : QString());

    // The end is left out, as in printing.
    const std::int64_t cells = CellsPerSheet(tool);
    const std::int64_t first = (std::int64_t{info.currentPage} - 1) * cells;
    const std::int64_t end = std::min(first + cells, std::int64_t{document->GetTotalPages()});
    const PageCellOptions options{.annotations = true, .borders = tool && tool->m_bBorders, .atTop = cells == 1};
    for (std::int64_t index = first; index < end; ++index) {
        const auto cell = static_cast<int>(index - first);
        if (cell == 0 && band)
            band->Draw(dc, job.GetRect(JobRect::Header));
        CRect body = job.GetRect(JobRect::Body);
        body.top += 2;
        PageCellOptions pageOptions = options;
        pageOptions.unreadable = index == 0 && !m_previewFirstPage.readable;
        DrawDocumentPage(job, *document, static_cast<int>(index), CPrintJob::GetCellRect(cell, columns, rows, body),
                         pageOptions);
    }
    if (footer && end > first) {
        // The preview's footer counts pages: it shows the first page on the sheet.
        QString text = tool->m_strFooter;
        ReplacePageNumberToken(text, static_cast<int>(first + 1));
        job.DrawText(text, job.GetRect(JobRect::Footer), FooterFormat(tool->m_nFooterAlign));
    }
    job.EndPage();
    job.EndDoc();
}

void CGroup3View::OnEndPrintPreview(CDC&, CPrintInfo&, CPoint, CPrintPreviewView& preview)
{
    EndPrintPreview(*this, preview);
    if (auto* frame = dynamic_cast<CBaseFrame*>(GetParentFrame())) {
        ShowAgain(m_previewScrollBars);
        frame->RecalcLayout();
        frame->SetMessageText(Str::Ready);
        frame->repaint();
    }
    if (CGroup3Doc* document = GetDocument())
        document->MakeMiniatureVisible();
}

} // namespace kvx
