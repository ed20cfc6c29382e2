#pragma once

#include "view/tools/AnnotTool.h"

namespace kvx {

class CBaseDoc;

/// Selects by click and by band, moves the selection, resizes the one selected object by a handle, and drags the
/// page while the annotations are hidden. Its move and resize steps are the drag engine of the drawing tools.
class CSelectTool : public CAnnotTool {
public:
    CSelectTool() : CAnnotTool(DrawShape::Select) {}
    explicit CSelectTool(DrawShape id) : CAnnotTool(id) {}

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonUp(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point) override;

    /// One step of moving the selection. Returns whether the point had to be kept on the page.
    bool MoveStep(CBaseView& view, MouseKeys keys, CPoint point);
    /// One step of dragging the held handle of the first selected object. Returns the same.
    bool ResizeStep(CBaseView& view, MouseKeys keys, CPoint point);
    /// The cursor while no button is down: that of the handle under the pointer.
    void SetHandleCursor(CBaseView& view, CPoint point, CBasePage& page);
    /// One step of dragging the page, which follows the pointer as far as the scroll range allows.
    void PanPage(CBaseView& view, MouseKeys keys, CPoint point, CBaseDoc& document);

protected:
    /// The select tool's release: ends its band, move or resize step and releases the capture. The drawing tools end
    /// their drags with it, whatever the tools between them do with a release.
    void EndSelectDrag(CBaseView& view, CPoint point);
    /// The select tool's pointer move: a band, move or resize step, a step of dragging the page, or the cursor of the
    /// handle under the pointer.
    void TrackSelect(CBaseView& view, MouseKeys keys, CPoint point);
    /// Moves the selection to `pagePoint` and returns where the drag goes on from.
    CPoint MoveSelection(CBaseView& view, CPoint pagePoint, CPoint clientPoint);
    void ResizeSelected(CBaseView& view, MouseKeys keys, CPoint pagePoint);
    /// Shows the track of the object being resized, or hides it again.
    static void DrawResizeTrack(CBaseView& view);

    /// The handle that the drag holds; 0 for none.
    int m_nHandle = 0;

    /// Shows the dotted band between two client points, or hides it again.
    static void DrawBand(CBaseView& view, CPoint from, CPoint to);

private:
    /// Selects the object under the pointer and starts moving the selection. False when the click only took the
    /// object out of the selection, so that nothing is dragged.
    bool SelectAt(CBaseView& view, MouseKeys keys, CPoint clientPoint, CPoint pagePoint);
    static void FinishDrag(CBaseView& view);
};

} // namespace kvx
