#pragma once

#include "view/frames/ViewFrame.h"

namespace kvx {

/// The viewer frame of the preview before sending, with a Send Fax / Cancel bar. Closing it records the user's
/// decision in the preview state.
class CPreviewFrame : public CViewFrame {
    Q_OBJECT

public:
    CPreviewFrame();

    void OnSendFax();
    void OnCancelFax();

protected:
    void CreateToolBar() override;
    /// Gives the Send Fax / Cancel bar its captions, and makes it read-only.
    void CreateSpecialBar() override;
    /// Always starts with the plain menu, whatever the last session had.
    void SetupMenu() override;
    void SetPlainMenu() override;
    void SetAnnotMenu() override;
    void OnClose() override;

private:
    void RenameExit();
    void OnUpdatePreviewSwitch(CCmdUI& ui, bool annotation) const;
    /// Builds the list that replaces the host's when pages went to new files. False when it cannot be made.
    [[nodiscard]] bool ClosePreview();

    /// Send Fax or Cancel has decided, so closing asks nothing more.
    bool m_closingByCommand = false;
};

} // namespace kvx
