#include "view/tools/ImageStroke.h"

#include "doc/fax/Group3Doc.h"
#include "platform/window/ClientDC.h"
#include "view/views/Group3View.h"

namespace kvx {

CGroup3View* BeginImageStroke(CBaseView& view, CPoint point, CPoint& pagePoint)
{
    CAnnotTool::CapturePress(view, point);
    auto* faxView = dynamic_cast<CGroup3View*>(&view);
    if (!faxView || !view.HasCapture())
        return nullptr;
    CClientDC dc(view);
    pagePoint = CAnnotTool::ClientToPage(view, dc, point);
    g_DragMode = DragMode::Stroke;
    const CSize size = faxView->GetDocument()->GetCurrentPageSize();
    if (pagePoint.x < 0 || pagePoint.y < 0 || pagePoint.x >= size.cx || pagePoint.y >= size.cy) {
        // Nothing is drawn here, but the stroke goes on from the page's edge once the pointer moves onto the page.
        if (const CBasePage* page = view.CurrentPage())
            g_AnchorPoint = CAnnotTool::ClampToPage(view, dc, point, *page);
        return nullptr;
    }
    g_AnchorPoint = pagePoint;
    return faxView;
}

} // namespace kvx
