#include "module/ViewerWindows.h"

#include "view/frames/ViewFrame.h"
#include "view/views/Group3View.h"

namespace kvx {
namespace {

ViewerWindows& Current()
{
    static ViewerWindows windows{[] { return std::make_unique<CViewFrame>(); },
                                 [] { return std::make_unique<CGroup3View>(); }};
    return windows;
}

} // namespace

void SetViewerWindows(ViewerWindows windows)
{
    Current() = std::move(windows);
}

const ViewerWindows& GetViewerWindows()
{
    return Current();
}

} // namespace kvx
