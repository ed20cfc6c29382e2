#pragma once

#include "view/tools/SelectTool.h"

namespace kvx {

/// Zooms the view to a rectangle dragged on the page, one of at least MinimumSize page units each way.
class CZoomTool : public CSelectTool {
public:
    static constexpr int MinimumSize = 100;

    CZoomTool() : CSelectTool(DrawShape::Zoom) {}

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint /*point*/) override {}
    void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point) override;
};

} // namespace kvx
