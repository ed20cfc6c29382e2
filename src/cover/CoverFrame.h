#pragma once

#include "doc/PageFrame.h"
#include "view/frames/BaseFrame.h"

#include <optional>

namespace kvx {

/// The frame of the cover page designer: its command, alignment, drawing and font bars, its menu, and the closing
/// that hands the cover's path back to a host that waits for it.
class CCoverFrame : public CBaseFrame, public ICoverFrame {
    Q_OBJECT

public:
    CCoverFrame();
    ~CCoverFrame() override;

    [[nodiscard]] std::optional<int> RunNewCoverDialog() override;

protected:
    void OnClose() override;
};

} // namespace kvx
