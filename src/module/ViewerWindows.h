#pragma once

#include "platform/docview/FrameWnd.h"
#include "platform/docview/View.h"

#include <functional>
#include <memory>

namespace kvx {

/// The frame and the view of the viewer's template: the split viewer frame and its page view, unless a test puts
/// others here.
struct ViewerWindows {
    std::function<std::unique_ptr<CFrameWnd>()> makeFrame;
    std::function<std::unique_ptr<CView>()> makeView;
};

/// Takes effect for templates that InitJNView makes after the call.
void SetViewerWindows(ViewerWindows windows);
[[nodiscard]] const ViewerWindows& GetViewerWindows();

} // namespace kvx
