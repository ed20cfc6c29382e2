#include "cover/CoverView.h"

// The cover's printing is made in its own file; until it is here, the designer prints nothing and previews as the
// editor view does.

namespace kvx {

bool CCoverView::DoDraw(CDC& /*dc*/, const CRect& /*target*/, bool /*printing*/)
{
    return CurrentPage() != nullptr;
}

bool CCoverView::OnPreparePrinting(CPrintInfo& info)
{
    return CBaseView::OnPreparePrinting(info);
}

void CCoverView::OnPrepareDC(CDC& dc, CPrintInfo& info)
{
    CBaseView::OnPrepareDC(dc, info);
}

void CCoverView::OnPrint(CDC& dc, CPrintInfo& info)
{
    CBaseView::OnPrint(dc, info);
}

void CCoverView::OnEndPrintPreview(CDC& dc, CPrintInfo& info, CPoint point, CPrintPreviewView& preview)
{
    CBaseView::OnEndPrintPreview(dc, info, point, preview);
}

void CCoverView::OnFilePrintPreview()
{
    CBaseView::OnFilePrintPreview();
}

void CCoverView::OnFilePrint() {}

void CCoverView::OnFilePageSetup() {}

} // namespace kvx
