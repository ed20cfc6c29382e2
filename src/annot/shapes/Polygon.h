#pragma once

#include "annot/shapes/FreeHand.h"

namespace kvx {

/// A closed, filled polygon with a handle on each vertex.
///
/// While it is being drawn, the handle after the last is the vertex still to be placed. That point is kept as the top
/// left of the rectangle until RecalcBounds finishes the polygon.
class CPolygon : public CFreeHand {
public:
    explicit CPolygon(const CRect& rect = {}, IAnnotDocument* document = nullptr, LineCode line = KeepDefaultLine,
                      Border border = KeepDefaultBorder, Shade shade = KeepDefaultShade);

    [[nodiscard]] AnnotType GetType() const override { return AnnotType::Polygon; }

    [[nodiscard]] bool HitTest(CPoint point) const override;
    [[nodiscard]] bool IsNearLastPoint(CPoint point, CSize tolerance) const;
    [[nodiscard]] int GetHandleCount() const override { return GetPointCount(); }
    [[nodiscard]] CPoint GetHandle(int handle) const override;
    void MoveHandleTo(int handle, CPoint point, IAnnotView& view) override;

    void Draw(CDC& dc, const QWidget* window, DrawFlags flags) const override;
    void DrawXorOutline(CDC& dc) const override;
    /// The rubber band from the first vertex through the one to be placed to the last.
    void DrawXorTrack(CDC& dc) const override;
    /// The two edges that meet at a vertex, counted from 0. A second call removes them.
    void DrawVertexXor(CDC& dc, int index) const;
    /// Draws the newest edge in the view with the polygon's own pen.
    void DrawLastSegment(IAnnotView& view) const;

protected:
    void SetHandle(int handle, CPoint point) override;
    [[nodiscard]] int GetPropertyStartPage() const override { return 1; }
};

} // namespace kvx
