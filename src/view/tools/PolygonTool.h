#pragma once

#include "view/tools/BoxTool.h"

#include <QPointer>

namespace kvx {

class CPolygon;

/// Builds a polygon click by click. A click on its last corner, or a double click, ends it; its closing edge runs
/// back to the first corner. The mouse stays captured between the clicks.
class CPolygonTool : public CBoxTool {
public:
    CPolygonTool() : CBoxTool(DrawShape::Polygon) {}

    void OnLButtonDown(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(CBaseView& view, MouseKeys keys, CPoint point) override;
    void OnLButtonUp(CBaseView& /*view*/, MouseKeys /*keys*/, CPoint /*point*/) override {}
    void OnMouseMove(CBaseView& view, MouseKeys keys, CPoint point) override;
    void EndDrawing() override;

    /// The polygon that is being built in the view, if it is still on the view's page; otherwise what the tool
    /// kept of one is dropped.
    [[nodiscard]] CPolygon* GetPolygon(CBaseView& view);

protected:
    [[nodiscard]] CursorId GetToolCursor() const override { return CursorId::Freehand; }

private:
    void Finish(CBaseView& view, CPolygon& polygon);

    std::weak_ptr<CAnnot> m_polygon;
    QPointer<CBaseView> m_view;
};

} // namespace kvx
