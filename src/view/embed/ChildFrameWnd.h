#pragma once

#include "platform/docview/FrameWnd.h"

namespace kvx {

class CViewFxs;

/// The frame inside the embedded viewer: no menu, no bars, the view filling it. Double clicks and right-button
/// presses in its view go to the viewer, which tells its host, and start nothing in the view.
class CChildFrameWnd : public CFrameWnd {
    Q_OBJECT

public:
    CChildFrameWnd();

protected:
    [[nodiscard]] bool IsEmbedded() const override { return true; }
    [[nodiscard]] bool OnCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] CViewFxs* Viewer() const;
};

} // namespace kvx
