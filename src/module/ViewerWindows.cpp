/*
 * Holds one process-wide pair of factories for the frame and the view, filled with the OCR classes
 * on first use and replaced as a whole by SetViewerWindows.
 */
#include "module/ViewerWindows.h"

#include "ocr/frame/OcrFrame.h"
#include "ocr/frame/OcrView.h"

namespace kvx {
namespace {

ViewerWindows& Current()
{
    static ViewerWindows windows{[] { return std::make_unique<COcrFrame>(); },
                                 [] { return std::make_unique<COcrView>(); }};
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
