#pragma once

#include "platform/Geometry.h"

#include <Qt>

#include <cstdint>

namespace kvx {

class CDC;

/// A rectangle shown with an outline and, when it can be resized, eight square handles on its edges; it tells which
/// part of it a point hits, which cursor goes with that part, and carries a resize drag by a handle. A drag is a
/// state that the window's mouse handling drives: BeginResize on the press, ResizeTo on each move, EndResize on the
/// release. All coordinates are device pixels of one window.
class CRectTracker {
public:
    /// Style bits; combine them.
    enum Style : std::uint32_t {
        SolidLine = 1,
        DottedLine = 2,
        HatchedBorder = 4,
        ResizeInside = 8,   ///< handles inside the rectangle
        ResizeOutside = 16, ///< handles outside it
        HatchInside = 32,
    };

    /// What a point hits; the corners and edges are the handles.
    enum Hit : int {
        HitNothing = -1,
        HitTopLeft = 0,
        HitTopRight = 1,
        HitBottomRight = 2,
        HitBottomLeft = 3,
        HitTop = 4,
        HitRight = 5,
        HitBottom = 6,
        HitLeft = 7,
        HitMiddle = 8,
    };

    static constexpr int DefaultHandleSize = 7;

    CRectTracker() = default;
    CRectTracker(const CRect& rect, std::uint32_t style) : m_rect(rect), m_style(style) {}

    /// The rectangle; normalised when a drag ends.
    CRect m_rect;
    std::uint32_t m_style = 0;
    /// The side of a handle in pixels.
    int m_handleSize = DefaultHandleSize;

    /// The outline and, when the style asks for them, the handles, in black; the outline dotted or solid.
    void Draw(CDC& dc) const;
    /// The rectangle with its handles and outline: what Draw touches.
    [[nodiscard]] CRect GetTrueRect() const;
    /// The part of the tracker at `point`. Handles come only with a resize style.
    [[nodiscard]] Hit HitTest(CPoint point) const;
    /// The cursor of a part: diagonal arrows on the corners, straight ones on the edges, the four-way one in the
    /// middle. False for nothing.
    [[nodiscard]] static bool CursorOf(Hit hit, Qt::CursorShape& shape);

    /// Starts a drag of the handle at `point`. False when the point is on no handle; nothing starts then.
    bool BeginResize(CPoint point);
    /// Moves the dragged handle so that it follows `point`. With a context, the outline drawn before is erased and
    /// the new one drawn as focus rectangles.
    void ResizeTo(CPoint point, CDC* dc = nullptr);
    /// Ends the drag, erasing the outline with a context. True when the rectangle changed.
    bool EndResize(CDC* dc = nullptr);
    [[nodiscard]] bool IsResizing() const { return m_dragHit != HitNothing; }

private:
    [[nodiscard]] CRect HandleRect(Hit hit) const;

    Hit m_dragHit = HitNothing;
    CPoint m_dragAnchor;
    CRect m_dragStartRect;
    CRect m_drawnOutline;
    bool m_outlineShown = false;
};

} // namespace kvx
