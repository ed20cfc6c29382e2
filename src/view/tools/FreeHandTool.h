#pragma once

#include "view/tools/BoxTool.h"

namespace kvx {

/// Draws a stroke that follows the pointer, one point for every move with the button down.
class CFreeHandTool : public CBoxTool {
public:
    CFreeHandTool() : CBoxTool(DrawShape::FreeHand) {}

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point) override;

protected:
    [[nodiscard]] CursorId GetToolCursor() const override { return CursorId::Freehand; }
};

} // namespace kvx
