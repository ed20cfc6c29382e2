#include "view/tools/StampTool.h"

#include "annot/AnnotList.h"
#include "annot/pictures/Stamp.h"
#include "doc/BaseDoc.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "platform/window/MessageBox.h"
#include "res/Strings.h"
#include "view/views/BaseView.h"

namespace kvx {

bool CStampTool::LoadStampImage(QWidget* owner)
{
    m_owner = owner;
    if (!m_pImage)
        m_pImage = std::make_unique<CGrphImage>();
    else
        m_pImage->Close();
    if (!m_strStampFile.isEmpty() && m_pImage->Open(m_strStampFile))
        return true;
    MessageBox(Str::CouldNotCreateImage.Format(m_strStampFile), {.owner = owner});
    return false;
}

CSize CStampTool::GetImageSize() const
{
    return m_pImage ? m_pImage->GetSize() : CSize{0, 0};
}

void CStampTool::HideOutline(CBaseView& view)
{
    if (m_rectOutline.IsEmpty())
        return;
    CClientDC dc(view);
    dc.DrawFocusRect(m_rectOutline);
    m_rectOutline = {};
}

void CStampTool::TrackOutline(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    if (point == LastPosition)
        point = m_lastPoint;
    HideOutline(view);
    m_lastPoint = point;
    const CSize image = GetImageSize();
    if (image.cx <= 0 || image.cy <= 0 || point == CPoint{-1, -1})
        return;
    const CSize shown = view.DocToClient(image);
    view.PaintNow();
    m_rectOutline = CRect::FromSize(point, {std::abs(shown.cx), std::abs(shown.cy)});
    CClientDC dc(view);
    dc.DrawFocusRect(m_rectOutline);
}

void CStampTool::OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point)
{
    SetCursor(CursorId::Stamp);
    TrackOutline(view, keys, point);
    TrackSelect(view, keys, point);
}

void CStampTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CBasePage* page = view.CurrentPage();
    const CSize image = GetImageSize();
    if (!page || image.cx <= 0 || image.cy <= 0) {
        // A stamp whose picture could not be read has nothing to place.
        HideOutline(view);
        CWnd::ReleaseCapture();
        MakeSelectCurrent(view);
        return;
    }
    CapturePress(view, point);
    if (!view.HasCapture()) {
        MessageBeep();
        return;
    }
    CClientDC dc(view);
    bool clamped = false;
    CPoint p = ClampToPage(view, dc, point, *page, &clamped);
    view.SnapPoint(p);
    const bool fits = p.x + image.cx > 0 && p.x + image.cx < page->GetWidth() && p.y + image.cy > 0 &&
                      p.y + image.cy < page->GetHeight();
    if (clamped || !fits) {
        MessageBeep();
        return;
    }

    CWnd::ReleaseCapture();
    HideOutline(view);
    const auto stamp = std::make_shared<CStamp>();
    CAnnotList& selection = page->GetSelectionList();
    selection.ClearSelection(view);
    PrepareNewObject(*stamp, view, p);
    stamp->SetBorder(Border::None);
    stamp->SetShade(Shade::Transparent);
    stamp->SetLine(LineCode::Single);
    stamp->SetArrow(Arrow::None);
    stamp->SetScaling(Scaling::Fit);
    stamp->SetFileName(m_strStampFile);
    stamp->LoadGraphic();
    stamp->SetRect(p.x, p.y, p.x + image.cx, p.y + image.cy);
    stamp->SaveOrigRect();
    page->GetAnnotList().AddTail(stamp);
    selection.AddTail(*stamp);
    stamp->NotifyModified();
    stamp->Invalidate();
    g_DragMode = DragMode::Idle;
    view.OnToolsSelect();
    view.ShowSelectionStatus();
}

} // namespace kvx
