#pragma once

#include "platform/docview/View.h"

namespace kvx {

class CGroup3Doc;
class CScrollView;

/// The whole current page of a fax document, scaled to fit, with the part that its page view shows marked in red.
/// Dragging the mark scrolls the page view. It only reads the page.
class CMiniView : public CView {
    Q_OBJECT

public:
    /// Maps page pixels onto the client area so that the whole page fits, anchored at the top left corner.
    void OnPrepareDC(CDC& dc) override;

    /// The window extent for a client area of that size: the page, widened or lengthened to the client's shape.
    [[nodiscard]] static CSize CalcWindowExtent(CSize page, CSize client);

    /// The part of the page that the page view shows, in page pixels.
    [[nodiscard]] const CRect& GetVisibleRect() const { return m_rectVisible; }

    /// The page view has scrolled or zoomed.
    void MoveVisibleRect();
    /// The page has changed.
    void RedrawAll();

protected:
    void OnDraw(CDC& dc) override;
    void OnInitialUpdate() override;
    void OnLButtonDown(MouseKeys keys, CPoint point) override;
    void OnMouseMove(MouseKeys keys, CPoint point) override;
    void OnLButtonUp(MouseKeys keys, CPoint point) override;

private:
    [[nodiscard]] CGroup3Doc* GetMainDoc() const;
    [[nodiscard]] CScrollView* GetMainView() const;
    [[nodiscard]] CSize PageSize() const;
    void DrawPage(CDC& dc, const CRect& area) const;
    void ComputeVisibleRect();
    [[nodiscard]] CPoint ToPage(CPoint client);
    static void GiveFocusBack(CScrollView* view);

    CRect m_rectVisible;
    CPoint m_ptLast;
};

} // namespace kvx
