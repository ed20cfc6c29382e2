#pragma once

#include "view/views/Group3View.h"

namespace kvx {

class COcrFrame;

/// The viewer's page view, in the upper pane of its frame: the fax page view, which borrows the frame's scroll bars
/// only in the modes in which the frame shows them.
class COcrView : public CGroup3View {
    Q_OBJECT

public:
    COcrView() = default;

    /// The frame when it is the viewer's split frame, else null.
    [[nodiscard]] COcrFrame* GetOcrFrame() const;

    /// In the split frame: the zoom strip's bar upright, unless the frame shows text with the page or regions on it,
    /// and the page tab bar across, unless it shows text with the page. Without a bar of the frame's the view uses its
    /// own. In any other frame, the fax page view's rule.
    [[nodiscard]] QScrollBar* GetScrollBarCtrl(Qt::Orientation axis) const override;
};

} // namespace kvx
