#include "module/ViewerWindows.h"

namespace kvx {
namespace {

ViewerWindows& Current()
{
    static ViewerWindows windows;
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
