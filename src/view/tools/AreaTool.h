#pragma once

#include "view/tools/AnnotTool.h"

namespace kvx {

/// Marks a rectangle of the page image, and drags the bits under it as a floating block that reaches the page only
/// when it is fixed.
class CBitBoxTool : public CAnnotTool {
public:
    CBitBoxTool() : CAnnotTool(DrawShape::BitBox) {}

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint /*point*/) override {}

private:
    /// Where the drag of the bits grabbed the area, from its top left corner.
    CSize m_grab{0, 0};
};

} // namespace kvx
