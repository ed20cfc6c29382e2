#pragma once

#include "annot/Annot.h"
#include "view/tools/SelectTool.h"

namespace kvx {

/// Draws a box: the press makes it with no size, and dragging moves its first handle while the opposite corner stays.
/// The base of the tools that make an object by dragging.
class CBoxTool : public CSelectTool {
public:
    CBoxTool() : CSelectTool(DrawShape::Rect) {}

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point) override;

protected:
    explicit CBoxTool(DrawShape id) : CSelectTool(id) {}

    [[nodiscard]] virtual AnnotPtr MakeObject() const;
    [[nodiscard]] virtual CursorId GetToolCursor() const { return CursorId::Box; }

    /// Starts a press of a tool that makes objects: the current page, and the pressed point in page units, snapped to
    /// the grid unless `snap` is false. Null while the view has no page or has not taken the mouse.
    CBasePage* BeginPress(CBaseView& view, CPoint point, CPoint& pagePoint, bool snap = true);
    /// Puts a new object on the page, as the one selected object, and starts dragging its first handle.
    void StartObject(CBaseView& view, CAnnot& object, CPoint pagePoint);
    /// Takes the object of a click that did not move off the page again.
    void DropObject(CBaseView& view);
    /// The mouse move of the drawing tools: the move or resize step, or the select tool's move.
    void TrackStep(CBaseView& view, MouseKeys keys, CPoint point, CursorId resizeCursor);

    /// Set while a polygon's pointer is beyond the page.
    bool m_bOutside = false;
    /// The object that the last press made; it goes when the click did not move.
    std::weak_ptr<CAnnot> m_created;
};

} // namespace kvx
