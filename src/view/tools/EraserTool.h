#pragma once

#include "view/tools/AnnotTool.h"

namespace kvx {

class CGroup3View;

/// Whitens the page image of a fax page view along the pointer's way with a square.
class CEraserTool : public CAnnotTool {
public:
    CEraserTool() : CAnnotTool(DrawShape::Erase) {}

    /// The half side of the square in page pixels: a code e whitens 2e + 1 pixels a side at every zoom.
    [[nodiscard]] int GetWidth() const { return m_size; }
    void SetWidth(int size) { m_size = size; }

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point) override;

    /// Whitens what the square covers while its centre goes from one page point to another.
    static void EraseAlong(CGroup3View& view, int size, CPoint from, CPoint to);

private:
    [[nodiscard]] CursorId SizeCursor() const;

    int m_size = 2;
};

} // namespace kvx
