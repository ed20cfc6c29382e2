#pragma once

#include "ocr/engine/OcrZone.h"
#include "platform/Geometry.h"
#include "platform/window/RectTracker.h"

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

namespace kvx {

class CDC;
class CScrollView;
class CRegionTypeBar;
class IRegionFrame;

/// The regions of a page that the user draws for recognition, in page pixels, and their handling on the page view:
/// a rubber band draws a new one, a press inside one selects it and moves it, a handle of the selected one resizes it.
/// Regions never overlap; touching edges count as overlap.
///
/// A drag is a state of the page view's mouse handling on the view's capture: RegionMouseDown starts it, and the view
/// passes its moves and the release on while IsRegionDragging. A capture lost in between ends the drag as a release
/// at the last point. Everything runs on the user-interface thread.
class COcrRegions {
public:
    /// What the mouse does in region mode, for the whole module.
    enum class Tool : int {
        Select = 0,
        Draw = 1,   ///< new regions are drawn
        Move = 2,   ///< while a region is moved
        Resize = 3, ///< while a region is resized
    };

    COcrRegions() = default;
    ~COcrRegions();
    COcrRegions(const COcrRegions&) = delete;
    COcrRegions& operator=(const COcrRegions&) = delete;

    /// The frame that gives the bar and the current page, and the page view; either may be null. Both are watched, so
    /// a deleted one counts as none.
    void SetFrame(IRegionFrame* frame);
    void SetView(CScrollView* view);
    [[nodiscard]] CScrollView* GetView() const { return m_view; }

    /// The size of the page image in pixels. Returns cx.
    int SetPageSize(int cx, int cy);
    /// The page's size on screen at the view's zoom; the page view sets it before drawing and mouse handling. Where a
    /// component is not positive, the coordinate maps use the view's total size.
    void SetDisplaySize(int cx, int cy);

    // Coordinate maps between page pixels and the view's client area. Without a page size, a display size and a
    // view, they leave the value as it is.
    [[nodiscard]] CRect PageToView(const CRect& rect) const;
    [[nodiscard]] CPoint PageToViewPoint(CPoint point) const;
    [[nodiscard]] CRect ViewToPage(const CRect& rect) const;
    [[nodiscard]] CPoint ViewToPagePoint(CPoint point) const;
    /// Keeps a point of the view inside the displayed page, when the page view gave its size.
    [[nodiscard]] CPoint ClampToDisplay(CPoint point) const;

    /// A press of the left button at a point of `view`'s client area: starts a band, a move or a resize, or changes
    /// the selection. False when it did nothing.
    bool RegionMouseDown(int x, int y, CScrollView* view);
    /// A move while a drag runs; ends the drag as a release when the view lost its capture.
    void RegionMouseMove(int x, int y);
    /// The release that ends a drag. False when a moved region had to go back; true otherwise.
    bool RegionMouseUp(int x, int y);
    [[nodiscard]] bool IsRegionDragging() const { return m_drag != Drag::None; }
    /// The cursor for a point of the view's client area: the cross while drawing, a handle's over the selected
    /// region; none where the view sets its own.
    [[nodiscard]] std::optional<QCursor> SetRegionCursor(CPoint point) const;

    /// Draws region `which` with its number, or every region for -1; the page view calls it while it paints.
    void DrawRegions(CDC& dc, int which = -1) const;

    void DeleteSelectedRegion();
    [[nodiscard]] bool HasSelectedRegion() const { return m_selected >= 0; }
    [[nodiscard]] int GetSelectedIndex() const { return m_selected; }
    /// Gives the selected region the type chosen on the frame's bar. False without a region, a frame or a bar.
    bool ApplyRegionType();
    /// The bar's name of the selected region's type; empty without a region, a frame or a bar.
    [[nodiscard]] QString GetRegionTypeName() const;

    static void SetRegionTool(bool draw);
    [[nodiscard]] static bool IsRegionTool();
    [[nodiscard]] static Tool GetTool();

    [[nodiscard]] int GetRegionCount() const { return static_cast<int>(m_regions.size()); }
    /// Null outside 0 to count - 1.
    [[nodiscard]] const COcrZone* GetRegion(int index) const;
    /// The list as the engine takes it.
    [[nodiscard]] const std::vector<COcrZone>& GetRegions() const { return m_regions; }

private:
    enum class Drag { None, Band, Move, Resize };

    [[nodiscard]] IRegionFrame* Frame() const;
    [[nodiscard]] CRegionTypeBar* TypeBar() const;
    [[nodiscard]] CSize MapDisplaySize() const;
    [[nodiscard]] bool CanMap() const;
    /// Region rectangle `pageRect` after a drag has taken its view rectangle `from` to `to`.
    [[nodiscard]] CRect DraggedOnPage(const CRect& pageRect, const CRect& from, const CRect& to) const;
    [[nodiscard]] int HitTestRegion(CPoint pagePoint) const;
    [[nodiscard]] static bool RegionsOverlap(const CRect& a, const CRect& b);
    /// Whether `rect` may be the rectangle of region `self` (-1 for a new one).
    [[nodiscard]] bool IsRegionValid(const CRect& rect, int self) const;
    bool StartBand(CPoint pagePoint);
    bool TrackRegion(CPoint viewPoint);
    void SelectRegionObject(int index);
    void InvalidateRegion(int index) const;
    void RepaintViewRect(const CRect& viewRect) const;
    void DrawBand(const CRect& viewRect) const;
    void DrawRegion(CDC& dc, int index) const;
    void DrawRegionNumber(CDC& dc, int index) const;
    [[nodiscard]] CRectTracker SetupTracker(const CRect& viewRect, bool selected) const;
    void FinishDrag();
    bool EndBand();
    bool EndMove();
    bool EndResize();
    [[nodiscard]] bool ViewHasCapture() const;

    std::vector<COcrZone> m_regions;
    int m_selected = -1;
    IRegionFrame* m_frame = nullptr;
    QPointer<QObject> m_frameGuard;
    bool m_frameWatched = false;
    QPointer<CScrollView> m_view;
    CSize m_pageSize;
    CSize m_displaySize;

    Drag m_drag = Drag::None;
    CPoint m_dragStart;     ///< band: page point where it began
    CPoint m_dragLast;      ///< band: last page point; move: last view point
    CRect m_dragRect;       ///< band and move: the outline drawn now, in view coordinates
    CRect m_dragStartRect;  ///< move and resize: the region's view rectangle when the drag began
    CRectTracker m_tracker; ///< resize: the tracker being dragged
    bool m_lastResult = true;
};

} // namespace kvx
