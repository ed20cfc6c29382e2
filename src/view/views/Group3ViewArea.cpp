/*
 * Copies, clears, inverts, moves, pastes and undoes parts of the current page's bits. The shared
 * state is `m_pBitBox`, the selection, which may carry floating bits that are not yet written to
 * the page. The commands settle such bits with FixBitsInPlace before they read or change the page;
 * clear, invert and paste end with MarkImageModified. The box's right column and bottom row belong
 * to it, so its width is right - left + 1.
 */
#include "doc/fax/Group3Doc.h"
#include "pagefile/image/DLImageList.h"
#include "platform/window/WaitCursor.h"
#include "view/views/Group3View.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kvx {

bool CBitBox::PtInRect(CPoint point) const
{
    // A box dragged up or to the left has its corners swapped, hence the normalizing. The edges
    // count as inside, so a box from (5, 5) to (5, 5) still contains its one point.
    const CRect rect = m_rect.Normalized();
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

CBitBox& CGroup3View::StartBitBox(CPoint pagePoint)
{
    // The previous box goes without being written to the page. A caller that wants its floating
    // bits kept calls FixBitsInPlace first, as OnEditPasteBits does.
    DeleteBitBox();
    m_pBitBox = std::make_unique<CBitBox>(CRect{pagePoint.x, pagePoint.y, pagePoint.x, pagePoint.y});
    return *m_pBitBox;
}

void CGroup3View::DeleteBitBox()
{
    if (!m_pBitBox)
        return;
    // Both rectangles are copied out before the reset, because they are needed once the box is
    // gone. With the pointer already null, InvalidateBitBox repaints just the rectangle it is
    // handed.
    const CRect before = m_pBitBox->GetRect();
    const bool floating = m_pBitBox->HasFloatingBits();
    const CRect source = m_pBitBox->GetBitsRect();
    m_pBitBox.reset();
    InvalidateBitBox(before);
    if (floating)
        InvalidateBitBox(source);
}

std::optional<CRect> CGroup3View::GetSelectedArea() const
{
    if (!m_pBitBox)
        return std::nullopt;
    return m_pBitBox->GetRect().Normalized();
}

void CGroup3View::InvalidateBitBox(const CRect& before)
{
    // The outline lies on the rectangle's edges, and its right column and bottom row belong to the area.
    const auto widen = [](const CRect& rect) {
        const CRect r = rect.Normalized();
        // Edges at 10 and 20 give 8 to 23 with the end left out, which is two pixels beyond the
        // outline on either side.
        return CRect{r.left - 2, r.top - 2, r.right + 3, r.bottom + 3};
    };
    InvalidatePageRect(widen(before));
    if (m_pBitBox)
        InvalidatePageRect(widen(m_pBitBox->GetRect()));
}

bool CGroup3View::HandleSelectedScreenArea(AreaEdit edit, const CRect& rect)
{
    CPage* page = CurrentFaxPage();
    if (!page || rect.left == rect.right || rect.top == rect.bottom)
        return false;
    const CWaitCursor wait;
    // Clipped to the page, so a box that hangs over the edge changes what lies inside, and one
    // wholly outside changes nothing and gives false.
    const CRect area = rect.Normalized().Intersected(page->GetImageList().GetBounds());
    if (area.IsEmpty())
        return false;
    const PageResult result = page->GetImageList().EditArea(GetDocument()->GetBlockList(), edit, area);
    InvalidatePageRect(area);
    return result == PageResult::Ok;
}

void CGroup3View::EraseIntersection(const CRect& from, const CRect& to)
{
    // Clears what `from` covers and `to` does not. From (0, 0, 10, 10) to (4, 3, 14, 13) the
    // common part is (4, 3, 10, 10), so the strips (0, 0, 10, 3) and (0, 3, 4, 10) become white
    // and the other two are empty.
    const CRect source = from.Normalized();
    const CRect common = source.Intersected(to.Normalized());
    if (common.IsEmpty()) {
        HandleSelectedScreenArea(AreaEdit::Clear, source);
        return;
    }
    // What the new place leaves of the old one: the strips above and below it, then those beside it.
    const CRect strips[] = {
        {source.left, source.top, source.right, common.top},
        {source.left, common.bottom, source.right, source.bottom},
        {source.left, common.top, common.left, common.bottom},
        {common.right, common.top, source.right, common.bottom},
    };
    for (const CRect& strip : strips)
        if (!strip.IsEmpty())
            HandleSelectedScreenArea(AreaEdit::Clear, strip);
}

CBitmap CGroup3View::CreateBitmapFromBlocks(const CRect& rect, int* result) const
{
    const CPage* page = CurrentFaxPage();
    const CRect r = rect.Normalized();
    // The edges are inclusive here and the copy's end is not, hence the + 1: a box from 10 to 19
    // gives 10 columns.
    CBitmap bits = page ? page->GetImageList().CopyArea({r.left, r.top, r.right + 1, r.bottom + 1}) : CBitmap{};
    if (result)
        *result = !page ? BitsFailed : bits.IsNull() ? NoBitmap : BitsDone;
    return bits;
}

int CGroup3View::MoveSelectedScreenArea(const CRect& from, const CRect& to, bool eraseOld)
{
    int result = BitsFailed;
    // The bits are taken before anything is written, so the two places may overlap. Erasing comes
    // last and spares the overlap, which by then holds the moved bits.
    const CBitmap bits = CreateBitmapFromBlocks(from, &result);
    CPage* page = CurrentFaxPage();
    if (result != BitsDone || !page)
        return result;
    const CRect target = to.Normalized();
    if (page->GetImageList().PasteBitmap(GetDocument()->GetBlockList(), bits, target.TopLeft()) != PageResult::Ok)
        return BitsFailed;
    InvalidatePageRect({target.left, target.top, target.left + bits.Width(), target.top + bits.Height()});
    if (eraseOld)
        EraseIntersection(from, to);
    return BitsDone;
}

void CGroup3View::MarkImageModified()
{
    CPage* page = CurrentFaxPage();
    if (!page)
        return;
    page->SetImageModified(true);
    // The miniature shows the page's bits too, and must not keep what was erased.
    GetDocument()->RedrawMiniature();
}

// Commands of the image. The annotation layer's own are the base view's.

void CGroup3View::OnEditBitsCopy()
{
    if (!m_pBitBox)
        return;
    // Floating bits count as where they are: the page under them is not what the user sees.
    FixBitsInPlace(false, false);
    const CBitmap bits = CreateBitmapFromBlocks(m_pBitBox->GetBitsRect());
    if (bits.IsNull())
        return;
    const CWaitCursor wait;
    QGuiApplication::clipboard()->setImage(bits.ToImage());
}

void CGroup3View::OnEditBitsClear()
{
    if (!m_pBitBox)
        return;
    // A block that still floats is written down first, which also whitens the place it was lifted
    // from. The box survives the call, as its rectangle is needed for the clearing.
    FixBitsInPlace(false, false);
    HandleSelectedScreenArea(AreaEdit::Clear, m_pBitBox->GetRect());
    DeleteBitBox();
    MarkImageModified();
}

void CGroup3View::OnEditBitsCut()
{
    // Copy has to come first: Clear whitens the pixels and removes the box that Copy reads.
    OnEditBitsCopy();
    OnEditBitsClear();
}

void CGroup3View::OnEditInvert()
{
    if (!m_pBitBox)
        return;
    FixBitsInPlace(false, false);
    HandleSelectedScreenArea(AreaEdit::Invert, m_pBitBox->GetRect());
    DeleteBitBox();
    MarkImageModified();
}

void CGroup3View::OnEditDuplicate()
{
    // The box must outlive this call, since OnEditBitsCopy does nothing without one. The copy
    // travels through the clipboard and replaces what was there.
    FixBitsInPlace(true, false);
    OnEditBitsCopy();
    OnEditPasteBits();
}

void CGroup3View::OnEditBitsUndo()
{
    CPage* page = CurrentFaxPage();
    if (!page)
        return;
    // Floating bits are written to the page before the undo, so that no block is left hovering
    // over an image that has changed beneath it.
    if (m_pBitBox)
        FixBitsInPlace(false, true);
    page->UndoImage();
    GetDocument()->UpdateAllViews(nullptr);
    GetDocument()->RedrawMiniature();
}

void CGroup3View::OnEditPasteBits()
{
    CPage* page = CurrentFaxPage();
    if (!page)
        return;
    // The old selection ends here even if the clipboard turns out to hold no picture.
    FixBitsInPlace(true, true);
    const QImage picture = QGuiApplication::clipboard()->image();
    if (picture.isNull())
        return;
    // Whatever is not white is black; a transparent part counts as the white that it lies on.
    CBitmap bits = CBitmap::FromImage(picture);
    if (!bits.IsMono())
        bits = bits.ToMono();
    if (bits.IsNull())
        return;
    const CPoint at = ScrollPositionInPage();
    // The last column and row are inclusive: a picture 100 wide at x = 40 spans 40 to 139. The
    // size is read here because `bits` is moved from below.
    const CRect rect{at.x, at.y, at.x + bits.Width() - 1, at.y + bits.Height() - 1};
    CBitBox& box = StartBitBox(at);
    box.SetPosition(rect);
    box.SetFloatingBits(std::make_unique<CFloatingBits>(std::move(bits), rect, false));
    InvalidateBitBox(rect);
    // A paste that is never dragged is an edit all the same.
    MarkImageModified();
    // Set directly, because OnTool would fix the new box in place and delete it at once.
    g_CurrentDrawShape = DrawShape::BitBox;
}

} // namespace kvx
