#pragma once

#include "view/frames/ViewFrame.h"
#include "view/views/BaseView.h"

#include <QImage>

namespace kvx {

class CBlock;
class CGroup3Doc;
class CPage;

/// The view of fax pages: it draws the page image band by band, plainly, inverted or, reduced, in greys, and shows
/// the annotation layer over it when that is switched on.
class CGroup3View : public CBaseView, public IFaxView, public IAnnotSwitchView {
    Q_OBJECT

public:
    CGroup3View();
    ~CGroup3View() override;

    [[nodiscard]] CGroup3Doc* GetDocument() const;

    // IFaxView
    /// Takes the size of a page that has been turned.
    void SetPageSize(CSize size) override;

    // IAnnotSwitchView
    [[nodiscard]] bool AnnotationIsVisible() const override { return m_bAnnot; }
    /// Switches the annotation layer; hiding it ends the editing of text and empties the selection.
    void OnAnnotationShow() override;

    /// Makes the grey buffer for the page's width, if there is none yet.
    void StartupAntiAliasing();
    void ShutDownAntiAliasing();
    /// Whether the page is drawn in greys at the present zoom: not at 100% and not at a zoom rectangle.
    [[nodiscard]] bool DrawsInGrey() const;

    void UpdateRelatedWindows() override;

protected:
    void OnDraw(CDC& dc) override;
    /// Draws the bands that meet the clip box, in page units. Returns the page row below the last one drawn.
    virtual int OnDisplayScreen(CDC& dc, const CRect& clip);

    /// One band of `lines` rows at page row `y`, from `x0` to `x1`.
    void DisplayBlock(CDC& dc, int y, const CBlock& block, int lines, int x0, int x1) const;
    /// One band in greys, reduced as the zoom asks; it takes 96 rows, whatever its lines.
    int DisplayBlockAlias(CDC& dc, int y, const CBlock& block, int lines);

private:
    [[nodiscard]] CPage* CurrentFaxPage() const;
    /// The rows that the bands cover, counted from the page's top: the last band is drawn whole in greys.
    [[nodiscard]] int CoveredHeight(const CPage& page) const;

    void OnViewInvertdisplay();
    void OnViewEnhanceview();
    void OnPageMove();

    QImage m_aliasImage;
};

} // namespace kvx
