#pragma once

#include "doc/fax/Miniature.h"
#include "platform/docview/FrameWnd.h"

namespace kvx {

class CMiniView;

/// The small floating window of the miniature, without menu, sizing border or minimise and maximise boxes.
class CMiniFrame : public CFrameWnd, public IMiniFrame {
    Q_OBJECT

public:
    CMiniFrame();

    /// A quarter of the screen wide, and as high as the page's shape asks.
    void PlaceWindow(CPoint position, CSize pageSize) override;
    void RedrawMiniView() override;
    void UpdateVisibleRect() override;

    /// The client size that PlaceWindow gives a page of that size on a screen of that width.
    [[nodiscard]] static CSize ClientSizeFor(CSize pageSize, int screenWidth);

private:
    [[nodiscard]] CMiniView* View() const;
};

} // namespace kvx
