#include "view/preview/PreviewView.h"

#include "platform/window/Messaging.h"
#include "res/Commands.h"

namespace kvx {

CPreviewMView::CPreviewMView()
{
    m_bAnnot = false;
    // Through the frame, which asks about the pages and the decision.
    MapCommand(Cmd::FileExit, [this] { PostMessage(GetParentFrame(), WM_CLOSE); });
}

} // namespace kvx
