#pragma once

#include "view/tools/AnnotTool.h"

namespace kvx {

class CGroup3View;

/// Draws black lines straight into the page image of a fax page view.
class CPencilTool : public CAnnotTool {
public:
    /// The width code of the dotted line; 1, 2 and 3 draw one, two and four pixels wide.
    static constexpr int DottedWidth = 0;

    CPencilTool() : CAnnotTool(DrawShape::Pencil) {}

    /// DottedWidth, 1, 2 or 3.
    [[nodiscard]] int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point) override;

    /// One segment in page units; a segment that starts where it ends is a dot.
    static void DrawStroke(CGroup3View& view, CPoint from, CPoint to, int width);

private:
    /// Draws a piece of the stroke that the held button makes, into the page.
    void DrawSegment(CGroup3View& view, CPoint from, CPoint to) const;

    int m_width = 1;
};

} // namespace kvx
