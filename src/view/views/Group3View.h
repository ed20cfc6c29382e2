#pragma once

#include "view/frames/ViewFrame.h"
#include "view/views/BaseView.h"

#include "platform/gdi/Bitmap.h"

#include <vector>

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
    /// Reduces one band, the `slot`th of those in sight, into the grey buffer as the zoom asks. It takes 96 rows,
    /// whatever its lines; a band without its block shows light grey.
    int DisplayBlockAlias(int slot, const CBlock* block, int lines);

private:
    [[nodiscard]] CPage* CurrentFaxPage() const;
    /// Makes the grey buffer as wide as the page needs and at least `rows` high.
    void ReserveGreyRows(int rows);
    /// The rows that the bands cover, counted from the page's top: the last band is drawn whole in greys.
    [[nodiscard]] int CoveredHeight(const CPage& page) const;

    void OnViewInvertdisplay();
    void OnViewEnhanceview();
    void OnPageMove();

    /// The reduced band, in colour so that it is drawn pixel for pixel where the zoom matches the reduction.
    CBitmap m_aliasBits;
    std::vector<std::uint8_t> m_greyRow;
};

} // namespace kvx
