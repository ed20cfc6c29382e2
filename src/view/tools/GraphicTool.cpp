#include "view/tools/GraphicTool.h"

#include "annot/AnnotList.h"
#include "annot/pictures/GraphBox.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "view/views/BaseView.h"

namespace kvx {

AnnotPtr CGraphicTool::MakeObject() const
{
    return std::make_shared<CGraphBox>();
}

void CGraphicTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CapturePress(view, point);
    m_created.reset();
    if (!view.HasCapture() || !view.CurrentPage())
        return;
    CClientDC dc(view);
    CPoint p = ClientToPage(view, dc, point);
    view.SnapPoint(p);
    StartObject(view, *MakeObject(), p);
}

void CGraphicTool::OnLButtonUp(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    if (!view.HasCapture())
        return;
    const bool dragged = point != g_DownPoint;
    if (!dragged)
        DropObject(view);
    EndSelectDrag(view, point);
    // The box is on the page before its picture is chosen, so the sheet opens over it.
    if (dragged && view.CurrentPage()->GetSelectionList().GetCount() == 1)
        view.GetDocument()->OnGraphicAttribute();
}

} // namespace kvx
