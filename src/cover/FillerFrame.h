#pragma once

#include "platform/window/Modal.h"
#include "view/frames/BaseFrame.h"

#include <memory>

namespace kvx {

class CFillerDoc;

/// The frame of the cover page filler, with its font bar and its Send Fax / Cancel bar. While it is open the window
/// that it was opened over is disabled.
class CFillerFrame : public CBaseFrame {
    Q_OBJECT

public:
    CFillerFrame();
    ~CFillerFrame() override;

    /// Disables `owner`, which may be null, until the frame is destroyed.
    void SetOwner(QWidget* owner);
    /// Switches the face and size lists of the font bar on or off.
    void EnableFontControls(bool enable);

    void OnUpdateFrameTitle() override;

signals:
    /// The frame is being destroyed; `sent` tells whether its page was sent.
    void Finished(bool sent);

protected:
    void CreateAnnotBar() override;
    void SetupDocking() override;
    void CreateSpecialBar() override;
    void SetupMenu() override;
    /// Closes without asking, whether the user sent, cancelled or closed the window.
    void OnClose() override;
    void OnDestroy() override;

private:
    [[nodiscard]] CFillerDoc* FillerDocument() const;
    void OnFillerGo();
    void OnFillerCancel();
    void OnViewToolbar();
    [[nodiscard]] bool SendBarShown() const;
    void OnInsertTextFile();
    void OnHelpFinder();

    std::unique_ptr<CWindowDisabler> m_ownerDisabled;
};

} // namespace kvx
