#include "cover/CoverView.h"

#include "doc/BaseDoc.h"
#include "platform/gdi/DC.h"
#include "print/HeaderBand.h"
#include "print/PrintHandler.h"
#include "print/PrintJob.h"
#include "print/PrintPreview.h"
#include "print/setup/PageSetupSheet.h"
#include "res/Strings.h"
#include "view/frames/BaseFrame.h"

#include <algorithm>

namespace kvx {
namespace {

/// A sheet is mapped at least this many lines high, so that a cover of less than half of it keeps its own size in
/// the upper part of the sheet instead of being stretched over all of it.
constexpr int LeastSheetHeight = 2175;

/// The logical size of the cover's sheet: the cover's width, and its height or more.
CSize SheetExtent(CSize cover)
{
    return {cover.cx, std::max(cover.cy, LeastSheetHeight)};
}

/// A stored alignment of the header or footer as a format that breaks words and stops tabs.
DrawTextFormat BandTextFormat(int alignment)
{
    const DrawTextFormat align = alignment == AlignRight ? DT_RIGHT : alignment == AlignCentre ? DT_CENTER : DT_LEFT;
    return align | DT_WORDBREAK | DT_TABSTOP;
}

/// The footer as it prints on the cover's one sheet: its first "@P" is that sheet's number.
QString FooterText(const QString& footer)
{
    QString text = footer;
    ReplacePageNumberToken(text, 1);
    return text;
}

} // namespace

bool CCoverView::DoDraw(CDC& dc, const CRect& target, bool /*printing*/)
{
    const CBasePage* page = CurrentPage();
    if (!page)
        return false;
    const CAnnotList& objects = page->GetAnnotList();
    if (objects.IsEmpty())
        return true;
    const CSize size = page->GetPageSize();
    const CRect source = CRect::FromSize({0, 0}, size);
    // A target more than twice the cover's height takes it at its own size, from its top left corner; any other is
    // filled with it.
    const bool scaled = target.Height() / 2.0 < size.cy;
    objects.DrawScaled(dc, scaled ? target : CRect::FromSize(target.TopLeft(), size), source);
    return true;
}

void CCoverView::OnFilePrint()
{
    CBaseDoc* document = GetDocument();
    if (!document || document->IsEmpty())
        return;
    // What is being typed or drawn is part of the cover as shown, which is what prints.
    document->FinishEdits();

    CPrintJob job;
    job.SetMapping(MappingToPrintableArea, SheetExtent(DocSize()));
    if (!job.StartDoc(Str::AppTitle, this))
        return;
    if (!job.StartPage()) {
        job.EndDoc();
        return;
    }
    CDC& dc = job.GetPrinterDC();
    const CRect page = job.GetRect(JobRect::Page);

    CPrintHeaderBand band;
    bool header = false;
    if (!m_strHeader.isEmpty()) {
        if (!m_layout.m_strFaceName.isEmpty()) {
            band.SetFont(m_layout.m_strFaceName, m_layout.m_nPointSize);
            band.CreateFonts(dc);
        }
        header = FillHeaderBand(m_layout.m_strHeader, m_layout.m_nHeaderColumns, m_layout.m_nHeaderRows, band);
        if (header) {
            CRect top = page;
            top.bottom = top.top + band.GetHeight(dc);
            job.SetBandRect(top, true);
        }
    }
    const QString footer = FooterText(m_strFooter);
    if (!footer.isEmpty())
        job.SetBandRect(job.CalcTextRect(footer), false);

    if (header)
        band.Draw(dc, job.GetRect(JobRect::Header));
    // With a band above or below, the cover goes between them, as in the preview, not under them.
    (void)DoDraw(dc, header || !footer.isEmpty() ? job.GetRect(JobRect::Body) : page, true);
    if (!footer.isEmpty())
        job.DrawText(footer, job.GetRect(JobRect::Footer), BandTextFormat(m_nFooterAlign));
    job.EndPage();
    job.EndDoc();
}

void CCoverView::OnFilePageSetup()
{
    if (!m_strHeader.isEmpty()) {
        m_layout.m_strHeader = m_strHeader;
        m_layout.m_nHeaderAlign = m_nHeaderAlign;
    }
    if (!m_strFooter.isEmpty()) {
        m_layout.m_strFooter = m_strFooter;
        m_layout.m_nFooterAlign = m_nFooterAlign;
    }
    CPrintPageSetupSheet sheet(this);
    sheet.SetPageMask(PageSetupPage::Header | PageSetupPage::Footer);
    sheet.m_pLayout = &m_layout;
    if (!sheet.DoModal())
        return;
    sheet.ApplyToLayout(m_layout);
    m_strHeader = m_layout.m_strHeader;
    m_nHeaderAlign = m_layout.m_nHeaderAlign;
    m_strFooter = m_layout.m_strFooter;
    m_nFooterAlign = m_layout.m_nFooterAlign;
}

void CCoverView::OnFilePrintPreview()
{
    const CBaseDoc* document = GetDocument();
    if (!document || document->IsEmpty())
        return;
    GetDocument()->FinishEdits();
    auto* frame = dynamic_cast<CBaseFrame*>(GetParentFrame());
    if (frame)
        frame->ShowHVScrollBars(false);
    StartPrintPreview(*this);
    // A preview that could not be made leaves the designer as it was.
    if (frame && !frame->IsInPreviewMode())
        frame->ShowHVScrollBars(true);
}

bool CCoverView::OnPreparePrinting(CPrintInfo& info)
{
    // The cover is one sheet.
    if (info.preview)
        info.dialog.maxPage = 1;
    return CBaseView::OnPreparePrinting(info);
}

void CCoverView::OnPrepareDC(CDC& dc, CPrintInfo& info)
{
    if (!info.preview) {
        CBaseView::OnPrepareDC(dc, info);
        return;
    }
    // The preview's sheet is mapped as the printed one, so that it shows the cover where it prints.
    dc.SetWindowOrg({0, 0});
    dc.SetViewportOrg({0, 0});
    dc.SetWindowExt(SheetExtent(DocSize()));
    dc.SetViewportExt(dc.DeviceSize());
}

void CCoverView::OnPrint(CDC& dc, CPrintInfo& info)
{
    if (!info.preview)
        return;
    CPrintJob job;
    // The preview's printer is in the information, so the sheet asks for none.
    if (!job.BeginPrinting(info, dc) || !job.StartPage())
        return;
    // In the preview the header is plain text; only on paper is it the band of labels and values.
    const QString footer = FooterText(m_strFooter);
    if (!m_strHeader.isEmpty())
        job.SetBandRect(job.CalcTextRect(m_strHeader), true);
    if (!footer.isEmpty())
        job.SetBandRect(job.CalcTextRect(footer), false);
    if (!m_strHeader.isEmpty())
        job.DrawText(m_strHeader, job.GetRect(JobRect::Header), BandTextFormat(m_nHeaderAlign));
    (void)DoDraw(dc, job.GetRect(JobRect::Body), true);
    if (!footer.isEmpty())
        job.DrawText(footer, job.GetRect(JobRect::Footer), BandTextFormat(m_nFooterAlign));
    job.EndPage();
    job.EndDoc();
}

void CCoverView::OnEndPrintPreview(CDC& dc, CPrintInfo& info, CPoint point, CPrintPreviewView& preview)
{
    // The frame's preview mode gives back its menu, bars and keys as they were.
    CBaseView::OnEndPrintPreview(dc, info, point, preview);
    if (auto* frame = dynamic_cast<CBaseFrame*>(GetParentFrame())) {
        frame->ShowHVScrollBars(true);
        frame->RecalcLayout();
        frame->SetMessageText(Str::Ready);
        frame->repaint();
    }
}

} // namespace kvx
