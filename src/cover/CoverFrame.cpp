#include "cover/CoverFrame.h"

#include "res/Settings.h"

namespace kvx {
namespace {

const FrameTraits CoverTraits{IniSection::CoverPageDesigner, IniSection::DefaultCover, IniSection::CoverToolbars};

} // namespace

CCoverFrame::CCoverFrame() : CBaseFrame(CoverTraits)
{
    // The cover is nothing but its layer of objects.
    SetAnnotMode(true);
}

CCoverFrame::~CCoverFrame() = default;

std::optional<int> CCoverFrame::RunNewCoverDialog()
{
    return std::nullopt;
}

void CCoverFrame::OnClose()
{
    CBaseFrame::OnClose();
}

} // namespace kvx
