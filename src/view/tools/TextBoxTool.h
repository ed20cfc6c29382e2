#pragma once

#include "view/tools/BoxTool.h"

namespace kvx {

class CAnnotList;
class CFillBox;
class CTextBox;

/// Draws a text box and starts typing in it where the button was released.
class CTextBoxTool : public CBoxTool {
public:
    CTextBoxTool() : CBoxTool(DrawShape::TextBox) {}

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point) override;

protected:
    explicit CTextBoxTool(DrawShape id) : CBoxTool(id) {}

    [[nodiscard]] AnnotPtr MakeObject() const override;
    [[nodiscard]] CursorId GetToolCursor() const override { return CursorId::TextBox; }
    /// Whatever the kind needs before it goes on the page.
    virtual void PrepareBox(CTextBox& /*box*/, CAnnotList& /*layer*/) const {}
};

/// Draws a field of a cover page, named with letters that no other field of the page has.
class CFillBoxTool : public CTextBoxTool {
public:
    /// Names run A to Z, then AA to AZ, AAA to AAZ and so on, up to this many letters.
    static constexpr int MaxNameLength = 37;
    static constexpr const char* NamesExhausted = "MAXNAMES";

    CFillBoxTool() : CTextBoxTool(DrawShape::FillBox) {}

    /// Gives the box the first name that no fill box of the layer has, whatever the case.
    static void AssignFieldName(CFillBox& box, const CAnnotList& layer);

protected:
    [[nodiscard]] AnnotPtr MakeObject() const override;
    void PrepareBox(CTextBox& box, CAnnotList& layer) const override;
};

} // namespace kvx
