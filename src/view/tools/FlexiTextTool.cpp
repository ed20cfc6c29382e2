#include "view/tools/FlexiTextTool.h"

#include "annot/AnnotList.h"
#include "annot/text/TextBox.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "view/views/BaseView.h"

namespace kvx {

CSize CFlexiTextTool::NewBoxSize(int pointSize)
{
    // Text on a page is set at 196 pixels per inch.
    const int fontHeight = -MulDiv(-pointSize, 196, 72);
    return {7 * fontHeight, 3 * fontHeight / 2 + 10};
}

CRect CFlexiTextTool::GetControlRoom(const CBasePage& page, CBaseView& view, CDC& dc)
{
    view.OnPrepareDC(dc);
    const CRect shown = dc.DPtoLP(view.GetClientRect()).Normalized();
    return {std::max(shown.left, 0), std::max(shown.top, 0), std::min(shown.right, page.GetWidth()),
            std::min(shown.bottom, page.GetHeight())};
}

void CFlexiTextTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    // A press on a text box takes that box, so the point is snapped only for a new one.
    CPoint p;
    CBasePage* page = BeginPress(view, point, p, false);
    if (!page)
        return;
    CClientDC dc(view);
    CAnnotList& selection = page->GetSelectionList();
    if (CTextBox* box = page->GetAnnotList().TextBoxAt(p)) {
        selection.ClearSelection(view);
        selection.AddTail(*box);
        // Its place is kept now, so that Undo of what follows puts it back rather than shrinking it.
        selection.SaveOrigRects();
        m_nHandle = 0;
    } else {
        view.SnapPoint(p);
        const auto made = std::make_shared<CTextBox>();
        selection.ClearSelection(view);
        PrepareNewObject(*made, view, p);
        made->SetBorder(Border::None);
        made->SetLine(LineCode::Single);
        made->SetArrow(Arrow::None);
        const CSize size = NewBoxSize(made->GetPtSize());
        const int top = std::max(p.y - size.cy / 2, 0);
        made->SetRect(p.x, top, p.x + size.cx, top + size.cy);
        made->SaveOrigRect();
        made->SetControlBounds(GetControlRoom(*page, view, dc));
        page->GetAnnotList().AddTail(made);
        selection.AddTail(*made);
        made->NotifyModified();
        m_created = made;
        m_nHandle = 0;
    }
    g_DragMode = DragMode::Resize;
    view.PaintNow();
    DrawResizeTrack(view);
    selection.NotifyTextSelected(view);
    selection.SummarizeAttributes();
    NotifySelected(view, true);
}

void CFlexiTextTool::OnLButtonUp(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    if (!view.HasCapture())
        return;
    CAnnotList& selection = view.CurrentPage()->GetSelectionList();
    EndSelectDrag(view, point);
    if (auto* box = dynamic_cast<CTextBox*>(selection.GetHead()))
        box->BeginEditAt(view, point);
    EndSelectDrag(view, point);
}

void CFlexiTextTool::OnMouseMove(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint point)
{
    g_LastPoint = point;
    SetCursor(CursorId::IBeam);
}

} // namespace kvx
