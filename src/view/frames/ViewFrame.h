#pragma once

#include "view/frames/BaseFrame.h"

namespace kvx {

class CGroup3View;

/// The frame of fax documents. It has two modes, each with its own menus, toolbars and status panes: in one the page
/// image is edited, in the other the annotations.
class CViewFrame : public CBaseFrame {
    Q_OBJECT

public:
    CViewFrame();

    /// Switches the frame and its page view to the other mode.
    void OnFrameAnnotShow();
    /// Leaves annotation mode, if the page view is in it.
    void OnFrameAnnotHide();

protected:
    explicit CViewFrame(const FrameTraits& traits);

    /// Starts in the mode that the settings name.
    void SetupMenu() override;
    /// Set up the menus and toolbars of a mode.
    virtual void SetPlainMenu();
    virtual void SetAnnotMenu();

    void OnUpdateAnnotSwitch(CCmdUI& ui);

    /// Stays open unless the document lets its page go.
    void OnClose() override;

private:
    [[nodiscard]] CGroup3View* FindGroup3View() const;
};

} // namespace kvx
