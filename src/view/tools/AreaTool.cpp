#include "view/tools/AreaTool.h"

#include "doc/fax/Group3Doc.h"
#include "platform/window/ClientDC.h"
#include "view/views/Group3View.h"

#include <algorithm>

namespace kvx {

namespace {

/// The corner of the largest square from `anchor` towards `corner` that the page holds. The height follows the
/// width, as with a box's corner, and both shrink where the page ends.
CPoint Square(CPoint anchor, CPoint corner, CSize page)
{
    const int dx = corner.x < anchor.x ? -1 : 1;
    const int dy = corner.y < anchor.y ? -1 : 1;
    const int room = dy < 0 ? anchor.y : page.cy - 1 - anchor.y;
    const int side = std::min(std::abs(corner.x - anchor.x), std::max(room, 0));
    return {anchor.x + dx * side, anchor.y + dy * side};
}

} // namespace

void CBitBoxTool::OnLButtonDown(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    CapturePress(view, point);
    auto* faxView = dynamic_cast<CGroup3View*>(&view);
    if (!faxView || !view.HasCapture())
        return;
    CClientDC dc(view);
    const CPoint p = ClientToPage(view, dc, point);
    CBitBox* box = faxView->GetBitBox();
    if (box && box->PtInRect(p)) {
        box->Normalize();
        const CRect rect = box->GetRect();
        if (!box->HasFloatingBits()) {
            // The page keeps its bits until the block is fixed; the view shows the place that they leave as white.
            CBitmap bits = faxView->CreateBitmapFromBlocks(rect);
            if (bits.IsNull())
                return;
            box->SetFloatingBits(std::make_unique<CFloatingBits>(std::move(bits), rect, true));
            faxView->InvalidateBitBox(rect);
        }
        // Measured at every press, so that an earlier grab limits nothing.
        m_grab = p - rect.TopLeft();
        g_DragMode = DragMode::Move;
        g_AnchorPoint = p;
        return;
    }
    if (box)
        faxView->FixBitsInPlace(true, false);
    faxView->StartBitBox(p);
    g_DragMode = DragMode::Resize;
    g_AnchorPoint = p;
}

void CBitBoxTool::OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point)
{
    auto* faxView = dynamic_cast<CGroup3View*>(&view);
    const CBasePage* page = view.CurrentPage();
    if (!faxView || !page)
        return;
    g_LastPoint = point;
    CClientDC dc(view);
    const CPoint q = ClientToPage(view, dc, point);
    CBitBox* box = faxView->GetBitBox();
    if (!view.HasCapture() || !box) {
        SetCursor(box && box->PtInRect(q) ? CursorId::MoveImageArea : CursorId::ImageArea);
        return;
    }
    const CSize size = page->GetPageSize();
    const CRect before = box->GetRect();
    if (g_DragMode == DragMode::Resize && !box->HasFloatingBits()) {
        SetCursor(CursorId::ImageArea);
        CPoint c{std::clamp(q.x, 0, std::max(size.cx - 1, 0)), std::clamp(q.y, 0, std::max(size.cy - 1, 0))};
        if (keys.shift)
            c = Square(g_AnchorPoint, c, size);
        box->SetPosition({g_AnchorPoint.x, g_AnchorPoint.y, c.x, c.y});
        faxView->InvalidateBitBox(before);
    } else if (g_DragMode == DragMode::Move && box->HasFloatingBits()) {
        // The block stays on the page: its bits would be lost beyond the edges.
        const CSize extent = before.Size();
        const CPoint wanted = q - m_grab;
        const CPoint kept{std::clamp(wanted.x, 0, std::max(size.cx - 1 - extent.cx, 0)),
                          std::clamp(wanted.y, 0, std::max(size.cy - 1 - extent.cy, 0))};
        SetCursor(kept == wanted ? CursorId::MoveImageArea : CursorId::OutsidePage);
        box->SetPosition({kept.x, kept.y, kept.x + extent.cx, kept.y + extent.cy});
        faxView->InvalidateBitBox(before);
        g_AnchorPoint = q;
    }
}

void CBitBoxTool::OnLButtonUp(CBaseView& view, MouseKeys /*keys*/, CPoint point)
{
    auto* faxView = dynamic_cast<CGroup3View*>(&view);
    CBitBox* box = faxView ? faxView->GetBitBox() : nullptr;
    if (box && view.HasCapture()) {
        if (box->HasFloatingBits()) {
            if (point != g_DownPoint)
                faxView->MarkImageModified();
        } else if (point != g_DownPoint && box->GetRect().left != box->GetRect().right &&
                   box->GetRect().top != box->GetRect().bottom) {
            box->Normalize();
            faxView->InvalidateBitBox(box->GetRect());
        } else {
            faxView->DeleteBitBox();
        }
    }
    g_DragMode = DragMode::Idle;
    ReleasePress(view, point);
}

} // namespace kvx
