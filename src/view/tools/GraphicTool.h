#pragma once

#include "view/tools/BoxTool.h"

namespace kvx {

/// Draws a graphic box, then opens its properties so that its picture file can be chosen.
class CGraphicTool : public CBoxTool {
public:
    CGraphicTool() : CBoxTool(DrawShape::Graphic) {}

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint /*point*/) override {}
    void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point) override;

protected:
    [[nodiscard]] AnnotPtr MakeObject() const override;
    [[nodiscard]] CursorId GetToolCursor() const override { return CursorId::Graphic; }
};

} // namespace kvx
