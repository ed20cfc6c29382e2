#pragma once

#include "view/frames/BaseFrame.h"

namespace kvx {

class CTextBox;

/// What the viewer frame needs of the view that shows the page image: it switches the annotations with the frame.
class IAnnotSwitchView {
public:
    [[nodiscard]] virtual bool AnnotationIsVisible() const = 0;
    /// Shows the annotations if they are hidden and hides them if they are shown, makes Select the tool and redraws.
    virtual void OnAnnotationShow() = 0;

protected:
    ~IAnnotSwitchView() = default;
};

/// The frame of fax documents. It has two modes, each with its own menus, toolbars and status panes: in one the page
/// image is edited, in the other the annotations.
class CViewFrame : public CBaseFrame, public IFaxFrame {
    Q_OBJECT

public:
    CViewFrame();

    /// Switches the frame and its page view to the other mode.
    void OnFrameAnnotShow();
    /// Leaves annotation mode, if the page view is in it.
    void OnFrameAnnotHide() override;
    void PreviewHideAnnot() override { OnFrameAnnotHide(); }
    /// Switches through one of the two above.
    void OnFrameAnnotChange();

protected:
    explicit CViewFrame(const FrameTraits& traits);

    void CreateToolBar() override;
    void CreateAnnotBar() override;
    void SetupToolbarTitles() override;
    /// Starts in the mode that the settings name.
    void SetupMenu() override;
    /// Set up the menus and toolbars of a mode.
    virtual void SetPlainMenu();
    virtual void SetAnnotMenu();

    void OnUpdateAnnotSwitch(CCmdUI& ui);

    /// Stays open unless the document lets its page go.
    void OnClose() override;
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] IAnnotSwitchView* FindAnnotView() const;
    /// The text box that is the only object selected on the current page, if there is one.
    [[nodiscard]] CTextBox* SelectedTextBox() const;
    void ShowAnnotationBars(bool show);
};

} // namespace kvx
