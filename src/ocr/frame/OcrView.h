#pragma once

#include "view/views/Group3View.h"

namespace kvx {

class COcrFrame;
class COcrJob;

/// The viewer's page view, in the upper pane of its frame: the fax page view, which borrows the frame's scroll bars
/// only in the modes in which the frame shows them. In region mode the mouse draws, selects, moves and resizes the
/// job's regions, which are drawn over the page; in text mode a press puts the text view's caret on the text
/// recognised there, and the right button offers the zoom.
class COcrView : public CGroup3View {
    Q_OBJECT

public:
    COcrView();

    /// The frame when it is the viewer's split frame, else null.
    [[nodiscard]] COcrFrame* GetOcrFrame() const;

    /// In the split frame: the zoom strip's bar upright, unless the frame shows text with the page or regions on it,
    /// and the page tab bar across, unless it shows text with the page. Without a bar of the frame's the view uses its
    /// own. In any other frame, the fax page view's rule.
    [[nodiscard]] QScrollBar* GetScrollBarCtrl(Qt::Orientation axis) const override;

    /// On the way back to the page: the view's own bars go back to the start and hide, for the frame's take over.
    void ResetScrollBars();

protected:
    /// In text mode the frame's title takes the page form, and the view takes no focus of its own.
    void OnActivateView(bool activate) override;
    void OnDraw(CDC& dc) override;
    void OnLButtonDown(MouseKeys keys, CPoint point) override;
    void OnLButtonUp(MouseKeys keys, CPoint point) override;
    void OnLButtonDblClk(MouseKeys keys, CPoint point) override;
    void OnMouseMove(MouseKeys keys, CPoint point) override;
    void OnRButtonDown(MouseKeys keys, CPoint point) override;
    void OnSize(CSize size) override;

private:
    [[nodiscard]] bool InMode(int mode) const;
    /// The frame's job in region mode, told the page's size on the screen; null in the other modes.
    [[nodiscard]] COcrJob* RegionJob() const;
    void UpdateCursor(CPoint point);
    void ShowZoomMenu(CPoint point);
};

} // namespace kvx
