#pragma once

#include "view/frames/ViewFrame.h"
#include "view/views/BaseView.h"

namespace kvx {

class CGroup3Doc;

/// The view of fax pages: it draws the page image band by band, plain, inverted or in greys, and switches the
/// annotation layer on and off with its frame.
class CGroup3View : public CBaseView, public IFaxView, public IAnnotSwitchView {
    Q_OBJECT

public:
    CGroup3View();

    /// The document if it is a fax document; null for any other.
    [[nodiscard]] CGroup3Doc* GetFaxDocument() const;

    /// The page has been turned: the scroll sizes take its new size.
    void SetPageSize(CSize size) override;

    [[nodiscard]] bool AnnotationIsVisible() const override { return CBaseView::AnnotationIsVisible(); }
    /// Shows or hides the annotation layer; hiding it ends the selection. Select becomes the tool.
    void OnAnnotationShow() override;

protected:
    /// The bands of the page, light grey beside it, and the annotation layer when it is shown.
    void OnDraw(CDC& dc) override;

private:
    void MapDisplayCommands();
    void DrawMargins(CDC& dc, CSize page, CPoint scrolled, const CRect& client);
    void OnViewInvertdisplay();
    void OnViewEnhanceview();
    void OnPageMove();
};

} // namespace kvx
