/*
 * Links the view to print preview: a command starts it, preparing and ending are passed on to the
 * print functions, and the view itself sets up the device context.
 */
#include "doc/BaseDoc.h"
#include "platform/gdi/DC.h"
#include "print/PrintPreview.h"
#include "res/Commands.h"
#include "view/views/BaseView.h"

namespace kvx {

void CBaseView::MapPrintPreviewCommands()
{
    MapCommand(Cmd::FilePrintPreview, &CBaseView::OnFilePrintPreview, [this] {
        const CBaseDoc* document = GetDocument();
        // A view without a document, or with an empty one, has nothing to preview.
        return document && !document->IsEmpty();
    });
}

bool CBaseView::OnPreparePrinting(CPrintInfo& info)
{
    return DoPreparePrinting(*this, info);
}

void CBaseView::OnPrepareDC(CDC& dc, CPrintInfo&)
{
    // A sheet has the screen's scale, and no scroll position.
    dc.SetWindowOrg({0, 0});
    SetupWindowDC(dc);
}

void CBaseView::OnEndPrintPreview(CDC&, CPrintInfo&, CPoint, CPrintPreviewView& preview)
{
    EndPrintPreview(*this, preview);
}

void CBaseView::OnFilePrintPreview()
{
    StartPrintPreview(*this);
}

} // namespace kvx
