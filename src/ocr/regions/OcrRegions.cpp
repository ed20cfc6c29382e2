/*
 * Keeps the list of regions in page pixels and turns mouse events on the page view into new,
 * moved, resized or selected ones. A press picks the kind of drag and takes the capture, moves
 * only redraw an outline or the tracker, and FinishDrag passes the end to the handler that changes
 * the list. Points and rectangles cross between page and view through one pair of maps, which
 * depend on page size, display size and scroll position, so these must be current before mouse
 * handling or drawing. The selected index is -1 or a valid index, and the tool is shared by all
 * instances.
 */
#include "ocr/regions/OcrRegions.h"

#include "ocr/regions/RegionFrame.h"
#include "ocr/regions/RegionTypes.h"
#include "platform/docview/ScrollView.h"
#include "platform/gdi/DC.h"
#include "platform/window/ClientDC.h"
#include "res/Cursors.h"
#include "view/toolbars/RegionTypeBar.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace kvx {
namespace {

// What the mouse does in region mode is the same in every frame and outlives the jobs.
COcrRegions::Tool g_regionTool = COcrRegions::Tool::Select;

constexpr QRgb NumberColor = qRgb(255, 0, 0);
constexpr int NumberOffset = 2;

// The product is formed in 64 bits because 100000 * 30000 already exceeds an int. The division
// drops the fraction: with a page 1700 wide shown at 850, page x 101 maps to 50, and 50 maps back
// to 100. Callers must rule out a zero denominator, which CanMap does.
int Scale(int value, int numerator, int denominator)
{
    return static_cast<int>(static_cast<std::int64_t>(value) * numerator / denominator);
}

} // namespace

COcrRegions::~COcrRegions()
{
    // The capture must not outlive the drag state that goes with this object.
    if (m_view && m_view->HasCapture())
        CWnd::ReleaseCapture();
}

void COcrRegions::SetFrame(IRegionFrame* frame)
{
    m_frame = frame;
    // A frame that is a window is watched, so that its deletion counts as none.
    m_frameGuard = dynamic_cast<QObject*>(frame);
    // A null guard alone could mean a deleted window or a frame that never was a QObject. This
    // flag tells them apart, so Frame() drops only the former.
    m_frameWatched = m_frameGuard != nullptr;
}

IRegionFrame* COcrRegions::Frame() const
{
    return m_frameWatched && !m_frameGuard ? nullptr : m_frame;
}

CRegionTypeBar* COcrRegions::TypeBar() const
{
    IRegionFrame* frame = Frame();
    return frame ? frame->GetRegionTypeBar() : nullptr;
}

void COcrRegions::SetView(CScrollView* view)
{
    m_view = view;
}

int COcrRegions::SetPageSize(int cx, int cy)
{
    m_pageSize = {cx, cy};
    return cx;
}

void COcrRegions::SetDisplaySize(int cx, int cy)
{
    m_displaySize = {cx, cy};
}

CSize COcrRegions::MapDisplaySize() const
{
    if (m_displaySize.cx > 0 && m_displaySize.cy > 0)
        return m_displaySize;
    return m_view ? m_view->GetTotalSize() : CSize{};
}

bool COcrRegions::CanMap() const
{
    const CSize display = MapDisplaySize();
    return m_view && m_pageSize.cx != 0 && m_pageSize.cy != 0 && display.cx != 0 && display.cy != 0;
}

CPoint COcrRegions::PageToViewPoint(CPoint point) const
{
    if (!CanMap())
        return point;
    // Scaling comes before the scroll offset, which is in display pixels: with a page 1700 wide
    // shown at 850 and scrolled by 100, page x 600 gives 300 - 100 = 200. ViewToPagePoint undoes
    // it in reverse order, (200 + 100) * 1700 / 850 = 600.
    const CSize display = MapDisplaySize();
    const CPoint position = m_view->GetScrollPosition();
    return {Scale(point.x, display.cx, m_pageSize.cx) - position.x,
            Scale(point.y, display.cy, m_pageSize.cy) - position.y};
}

CRect COcrRegions::PageToView(const CRect& rect) const
{
    return CRect::FromCorners(PageToViewPoint(rect.TopLeft()), PageToViewPoint(rect.BottomRight()));
}

CPoint COcrRegions::ViewToPagePoint(CPoint point) const
{
    if (!CanMap())
        return point;
    const CSize display = MapDisplaySize();
    const CPoint position = m_view->GetScrollPosition();
    return {Scale(point.x + position.x, m_pageSize.cx, display.cx),
            Scale(point.y + position.y, m_pageSize.cy, display.cy)};
}

CRect COcrRegions::ViewToPage(const CRect& rect) const
{
    return CRect::FromCorners(ViewToPagePoint(rect.TopLeft()), ViewToPagePoint(rect.BottomRight()));
}

CRect COcrRegions::DraggedOnPage(const CRect& pageRect, const CRect& from, const CRect& to) const
{
    // Each edge moves by the view pixels that it was dragged, at the page's scale. Mapping the dragged rectangle back
    // as a whole would round every edge down, so that even one that did not move would land up to a view pixel off.
    const bool maps = CanMap();
    const CSize display = MapDisplaySize();
    // With a page 1700 wide shown at 500, a left edge at page x 101 dragged by 10 view pixels
    // moves by 34 to 135. An edge that was not dragged adds 0 and keeps its exact value.
    const auto x = [&](int by) { return maps ? Scale(by, m_pageSize.cx, display.cx) : by; };
    const auto y = [&](int by) { return maps ? Scale(by, m_pageSize.cy, display.cy) : by; };
    return CRect{pageRect.left + x(to.left - from.left), pageRect.top + y(to.top - from.top),
                 pageRect.right + x(to.right - from.right), pageRect.bottom + y(to.bottom - from.bottom)}
        .Normalized();
}

CPoint COcrRegions::ClampToDisplay(CPoint point) const
{
    if (m_displaySize.cx > 0 && m_displaySize.cy > 0) {
        // The last pixel is size - 1: on a display 850 wide, x 900 becomes 849.
        point.x = std::min(point.x, m_displaySize.cx - 1);
        point.y = std::min(point.y, m_displaySize.cy - 1);
    }
    return point;
}

bool COcrRegions::ViewHasCapture() const
{
    return m_view && m_view->HasCapture();
}

bool COcrRegions::RegionMouseDown(int x, int y, CScrollView* view)
{
    if (IsRegionDragging())
        return false;
    if (view)
        m_view = view;
    if (!m_view)
        return false;
    const CPoint point = ViewToPagePoint({x, y});
    // The draw tool comes before the hit test, so a press inside an existing region also starts a
    // band; EndBand then refuses one that overlaps.
    if (g_regionTool == Tool::Draw)
        return StartBand(ViewToPagePoint(ClampToDisplay({x, y})));
    // One press both selects a region and begins to drag it. The handles lie inside the rectangle,
    // so a press on one passes this test too.
    if (const int hit = HitTestRegion(point); hit >= 0) {
        SelectRegionObject(hit);
        return TrackRegion({x, y});
    }
    // A press on empty page counts as handled only if it cleared a selection.
    if (m_selected >= 0) {
        SelectRegionObject(-1);
        return true;
    }
    return false;
}

void COcrRegions::RegionMouseMove(int x, int y)
{
    if (!IsRegionDragging())
        return;
    if (!ViewHasCapture()) {
        FinishDrag();
        return;
    }
    switch (m_drag) {
    case Drag::Band: {
        // The band is held as two page points and its outline is computed anew from them. Drawing
        // the old outline a second time erases it, so each DrawBand must be paired with one for
        // the same rectangle.
        const CPoint point = ViewToPagePoint(ClampToDisplay({x, y}));
        DrawBand(m_dragRect);
        m_dragRect = PageToView(CRect::FromCorners(m_dragStart, point)).Normalized();
        DrawBand(m_dragRect);
        m_dragLast = point;
        break;
    }
    case Drag::Move:
        // Here the last point is in view pixels, and the outline shifts by the difference from it.
        // The region itself stays unchanged until EndMove.
        if (CPoint{x, y} != m_dragLast) {
            DrawBand(m_dragRect);
            m_dragRect += CPoint{x, y} - m_dragLast;
            DrawBand(m_dragRect);
            m_dragLast = {x, y};
        }
        break;
    case Drag::Resize: {
        CClientDC dc(*m_view);
        m_tracker.ResizeTo({x, y}, &dc);
        break;
    }
    case Drag::None:
        break;
    }
}

bool COcrRegions::RegionMouseUp(int x, int y)
{
    if (!IsRegionDragging())
        return false;
    // The release may come where no move was reported; it counts as the last one.
    RegionMouseMove(x, y);
    // The move just passed on may already have ended the drag because the capture was gone; ending
    // it again would be wrong, but its result still holds.
    if (IsRegionDragging())
        FinishDrag();
    return m_lastResult;
}

void COcrRegions::FinishDrag()
{
    // The state is cleared before the capture is released and the end handlers repaint, so a mouse
    // call arriving meanwhile finds no drag and cannot end it twice.
    const Drag drag = m_drag;
    m_drag = Drag::None;
    if (ViewHasCapture())
        CWnd::ReleaseCapture();
    switch (drag) {
    case Drag::Band:
        m_lastResult = EndBand();
        break;
    case Drag::Move:
        m_lastResult = EndMove();
        break;
    case Drag::Resize:
        m_lastResult = EndResize();
        break;
    case Drag::None:
        break;
    }
}

int COcrRegions::HitTestRegion(CPoint pagePoint) const
{
    for (int i = 0; i < GetRegionCount(); ++i) {
        if (m_regions[static_cast<std::size_t>(i)].m_rect.Contains(pagePoint))
            return i;
    }
    return -1;
}

bool COcrRegions::RegionsOverlap(const CRect& a, const CRect& b)
{
    // Edges that touch count as overlap.
    return !(b.right < a.left || a.right < b.left || a.top > b.bottom) && a.bottom >= b.top;
}

bool COcrRegions::IsRegionValid(const CRect& rect, int self) const
{
    for (int i = 0; i < GetRegionCount(); ++i) {
        // The region's own entry is skipped because EndMove and EndResize store the new rectangle
        // before they ask; it would otherwise collide with itself.
        if (i != self && RegionsOverlap(rect, m_regions[static_cast<std::size_t>(i)].m_rect))
            return false;
    }
    // Only a display size that the page view gave limits a region; the total size does not stand in here.
    if (m_displaySize.cx < 1 || m_displaySize.cy < 1)
        return true;
    // A corner that clamping would change lies beyond the display: at a width of 850, x 850
    // becomes 849 and the rectangle is refused. The rectangle must be normalized, so that this
    // corner is the far one.
    const CPoint corner = PageToView(rect).BottomRight();
    return ClampToDisplay(corner) == corner;
}

bool COcrRegions::StartBand(CPoint pagePoint)
{
    if (g_regionTool != Tool::Draw || CWnd::GetCapture())
        return false;
    // The view is not null here, since RegionMouseDown has checked it. The capture keeps moves and
    // the release coming when the pointer leaves the view.
    m_view->SetCapture();
    CWnd::SetMouseCursor(LoadCursor(CursorId::Cross, m_view->devicePixelRatioF()));
    m_drag = Drag::Band;
    m_dragStart = pagePoint;
    m_dragLast = pagePoint;
    m_dragRect = {};
    m_lastResult = true;
    return true;
}

bool COcrRegions::EndBand()
{
    DrawBand(m_dragRect);
    m_dragRect = {};
    // A plain click, or a band without width or height, adds no region.
    if (m_dragLast.x == m_dragStart.x || m_dragLast.y == m_dragStart.y)
        return true;

    COcrZone region(CRect::FromCorners(m_dragStart, m_dragLast).Normalized(), 0, COcrZone::JobValue,
                    COcrZone::GeneralType);
    // A bar can only come from an existing frame, so Frame() needs no check of its own inside.
    // Without a bar the region keeps the general type.
    if (CRegionTypeBar* bar = TypeBar()) {
        region.m_type = RegionTypeFromId(bar->GetRegionType());
        region.m_page = Frame()->GetCurrentPageNumber();
    }
    if (!IsRegionValid(region.m_rect, -1))
        return true;
    m_regions.push_back(region);
    // The selection changes before the former region is repainted, so that it is drawn without
    // handles. The new region is then drawn directly.
    const int previous = m_selected;
    m_selected = GetRegionCount() - 1;
    InvalidateRegion(previous);
    if (m_view) {
        CClientDC dc(*m_view);
        m_view->OnPrepareDC(dc);
        DrawRegion(dc, m_selected);
        DrawRegionNumber(dc, m_selected);
    }
    return true;
}

CRectTracker COcrRegions::SetupTracker(const CRect& viewRect, bool selected) const
{
    CRectTracker tracker(viewRect, CRectTracker::DottedLine | (selected ? CRectTracker::ResizeInside : 0U));
    if (m_view)
        tracker.m_handleSize = m_view->ToDevice(CRectTracker::DefaultHandleSize);
    return tracker;
}

bool COcrRegions::TrackRegion(CPoint point)
{
    if (m_selected < 0 || !m_view)
        return false;
    // The press's own point, not its page point mapped back, which the rounding of the maps would move.
    const CRect viewRect = PageToView(m_regions[static_cast<std::size_t>(m_selected)].m_rect);
    m_tracker = SetupTracker(viewRect, true);
    // Pending paints are carried out before the first outline appears; a later one would cover it,
    // and the erasing draw would leave marks.
    m_view->UpdateWindow();

    if (m_tracker.HitTest(point) == CRectTracker::HitMiddle) {
        g_regionTool = Tool::Move;
        if (CWnd::GetCapture())
            return false;
        m_view->SetCapture();
        m_drag = Drag::Move;
        m_dragRect = viewRect;
        m_dragStartRect = viewRect;
        m_dragLast = point;
        m_lastResult = true;
        return true;
    }
    if (!CWnd::GetCapture() && m_tracker.BeginResize(point)) {
        m_view->SetCapture();
        m_drag = Drag::Resize;
        m_dragStartRect = viewRect;
        m_lastResult = true;
    }
    return true;
}

bool COcrRegions::EndMove()
{
    DrawBand(m_dragRect);
    g_regionTool = Tool::Select;
    if (m_selected < 0)
        return true;
    COcrZone& region = m_regions[static_cast<std::size_t>(m_selected)];
    // A press that did not move leaves the region where it is, whatever the rounding of the maps.
    if (m_dragRect == m_dragStartRect)
        return true;
    const CRect moved = DraggedOnPage(region.m_rect, m_dragStartRect, m_dragRect);
    // A short drag can scale to nothing: with a page 500 wide shown at 1000, one view pixel is 1 *
    // 500 / 1000 = 0 page pixels.
    if (moved == region.m_rect)
        return true;
    const CRect old = region.m_rect;
    region.m_rect = moved;
    // A refused move puts the old rectangle back and is the one case in which a drag ends with
    // false.
    if (!IsRegionValid(moved, m_selected)) {
        region.m_rect = old;
        InvalidateRegion(m_selected);
        return false;
    }
    // Both places are repainted, the old one to remove the region and the new one to show it.
    RepaintViewRect(PageToView(old).Inflated(4, 4));
    InvalidateRegion(m_selected);
    return true;
}

bool COcrRegions::EndResize()
{
    std::optional<CClientDC> dc;
    if (m_view)
        dc.emplace(*m_view);
    // Before the end puts the edges in order: a handle dragged past the opposite edge carries its own edge there.
    const CRect dragged = m_tracker.m_rect;
    const bool changed = m_tracker.EndResize(dc ? &*dc : nullptr);
    // The drawing context is given up before the repaints below.
    dc.reset();
    if (!changed || m_selected < 0)
        return true;
    g_regionTool = Tool::Resize;
    COcrZone& region = m_regions[static_cast<std::size_t>(m_selected)];
    const CRect old = region.m_rect;
    region.m_rect = DraggedOnPage(old, m_dragStartRect, dragged);
    // A refused resize falls back to the old rectangle but, unlike a refused move, still returns
    // true.
    if (!IsRegionValid(region.m_rect, m_selected))
        region.m_rect = old;
    InvalidateRegion(m_selected);
    RepaintViewRect(PageToView(old).Inflated(2, 2));
    return true;
}

void COcrRegions::SelectRegionObject(int index)
{
    if (index == m_selected)
        return;
    const int previous = m_selected;
    // RepaintViewRect paints at once, so the index must be set before either region is repainted.
    // An index of -1 finds no region and paints nothing.
    m_selected = index;
    InvalidateRegion(previous);
    InvalidateRegion(index);
}

void COcrRegions::InvalidateRegion(int index) const
{
    if (const COcrZone* region = GetRegion(index))
        RepaintViewRect(PageToView(region->m_rect).Inflated(4, 4));
}

void COcrRegions::RepaintViewRect(const CRect& viewRect) const
{
    if (!m_view)
        return;
    m_view->InvalidateRect(viewRect.Normalized());
    m_view->UpdateWindow();
}

void COcrRegions::DrawBand(const CRect& viewRect) const
{
    if (!m_view || viewRect.Normalized().IsEmpty())
        return;
    CClientDC dc(*m_view);
    dc.DrawFocusRect(viewRect.Normalized());
}

std::optional<QCursor> COcrRegions::SetRegionCursor(CPoint point) const
{
    const qreal ratio = m_view ? m_view->devicePixelRatioF() : 1.0;
    if (g_regionTool == Tool::Draw)
        return LoadCursor(CursorId::Cross, ratio);
    const COcrZone* region = GetRegion(m_selected);
    if (!region)
        return std::nullopt;
    Qt::CursorShape shape{};
    if (!CRectTracker::CursorOf(SetupTracker(PageToView(region->m_rect), true).HitTest(point), shape))
        return std::nullopt;
    return QCursor(shape);
}

void COcrRegions::DrawRegions(CDC& dc, int which) const
{
    if (m_regions.empty() || which >= GetRegionCount() || which < -1)
        return;
    // With three regions, -1 runs over 0 to 2, while 1 draws index 1 alone.
    for (int i = which < 0 ? 0 : which; i < (which < 0 ? GetRegionCount() : which + 1); ++i) {
        DrawRegion(dc, i);
        DrawRegionNumber(dc, i);
    }
}

void COcrRegions::DrawRegion(CDC& dc, int index) const
{
    const COcrZone* region = GetRegion(index);
    if (!region)
        return;
    const CRect viewRect = PageToView(region->m_rect);
    if (viewRect.Normalized().IsEmpty())
        return;
    const CRectTracker tracker = SetupTracker(viewRect, index == m_selected);
    // The tracker draws in client pixels, whatever the context's mapping.
    const SavedDC saved(dc);
    // The clip box is read after the reset so that it is in client pixels like the tracker's
    // rectangle. The saved state restores the mapping on return.
    dc.ResetMapping();
    if (dc.GetClipBox().Intersects(tracker.GetTrueRect()))
        tracker.Draw(dc);
}

void COcrRegions::DrawRegionNumber(CDC& dc, int index) const
{
    const COcrZone* region = GetRegion(index);
    if (!region)
        return;
    // Unlike the tracker, the text is drawn in the context's own mapping, so the view rectangle is
    // converted to logical units first.
    const CRect logical = dc.DPtoLP(PageToView(region->m_rect).Normalized());
    const SavedDC saved(dc);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(NumberColor);
    dc.TextOut({logical.left + NumberOffset, logical.top + NumberOffset}, QString::number(index + 1));
}

void COcrRegions::DeleteSelectedRegion()
{
    if (m_selected < 0 || m_selected >= GetRegionCount())
        return;
    m_regions.erase(m_regions.begin() + m_selected);
    m_selected = -1;
    if (m_view) {
        // Later regions move down one index and so change their numbers: after index 1 of three
        // goes, the region numbered 3 shows 2. The whole view is therefore repainted.
        m_view->Invalidate();
        m_view->UpdateWindow();
    }
}

bool COcrRegions::ApplyRegionType()
{
    CRegionTypeBar* bar = TypeBar();
    if (!bar || m_selected < 0)
        return false;
    m_regions[static_cast<std::size_t>(m_selected)].m_type = RegionTypeFromId(bar->GetRegionType());
    return true;
}

QString COcrRegions::GetRegionTypeName() const
{
    CRegionTypeBar* bar = TypeBar();
    const COcrZone* region = GetRegion(m_selected);
    return bar && region ? bar->GetRegionTypeName(RegionTypeToId(region->m_type)) : QString();
}

void COcrRegions::SetRegionTool(bool draw)
{
    g_regionTool = draw ? Tool::Draw : Tool::Select;
}

bool COcrRegions::IsRegionTool()
{
    return g_regionTool == Tool::Draw;
}

COcrRegions::Tool COcrRegions::GetTool()
{
    return g_regionTool;
}

const COcrZone* COcrRegions::GetRegion(int index) const
{
    // The range check lets callers pass the selected index as it is, -1 included, and test the
    // pointer. The pointer leads into the vector, so adding or deleting a region can invalidate
    // it.
    return index >= 0 && index < GetRegionCount() ? &m_regions[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace kvx
