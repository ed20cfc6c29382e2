#include "ocr/frame/OcrView.h"

#include "ocr/frame/OcrFrame.h"
#include "view/frames/ButtonScrollBar.h"

namespace kvx {

COcrFrame* COcrView::GetOcrFrame() const
{
    return dynamic_cast<COcrFrame*>(GetParentFrame());
}

QScrollBar* COcrView::GetScrollBarCtrl(Qt::Orientation axis) const
{
    const COcrFrame* frame = GetOcrFrame();
    if (!frame)
        return CGroup3View::GetScrollBarCtrl(axis);
    const FrameMode mode = frame->GetMode();
    if (axis == Qt::Vertical) {
        if (mode == FrameMode::Text || mode == FrameMode::Region || !frame->GetButtonScrollBar())
            return nullptr;
        return frame->GetBtnScroll();
    }
    return mode == FrameMode::Text ? nullptr : frame->GetHorzScroll();
}

} // namespace kvx
