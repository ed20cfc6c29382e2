#pragma once

#include "view/tools/BoxTool.h"

namespace kvx {

class CBasePage;
class CDC;

/// Types text where it is clicked: into the text box or field under the pointer, or else into a new box of one line
/// that grows with its text.
class CFlexiTextTool : public CBoxTool {
public:
    CFlexiTextTool() : CBoxTool(DrawShape::FlexiText) {}

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint /*point*/) override {}
    void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point) override;

    /// The part of the page, in page units, that the window shows: as far as a new box may grow.
    [[nodiscard]] static CRect GetControlRoom(const CBasePage& page, CBaseView& view, CDC& dc);
    /// The size of a new box for text of a point size: seven letters wide and a line and a half high.
    [[nodiscard]] static CSize NewBoxSize(int pointSize);

protected:
    [[nodiscard]] CursorId GetToolCursor() const override { return CursorId::IBeam; }
};

} // namespace kvx
