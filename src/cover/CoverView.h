#pragma once

#include "print/PageLayout.h"
#include "view/views/BaseView.h"

#include <QString>

namespace kvx {

class CDC;

/// The view of the cover page designer: the editor view, which always shows the layer, with View Margin and the
/// cover's own printing, page setup and print preview (CoverViewPrint.cpp).
class CCoverView : public CBaseView {
    Q_OBJECT

public:
    CCoverView();
    ~CCoverView() override;

    /// Draws the current page's objects into `target`, scaled to it unless the target is more than twice the page's
    /// height. False when there is no page.
    bool DoDraw(CDC& dc, const CRect& target, bool printing);

    // Printing (CoverViewPrint.cpp)
    using CBaseView::OnPrepareDC;
    [[nodiscard]] bool OnPreparePrinting(CPrintInfo& info) override;
    void OnPrepareDC(CDC& dc, CPrintInfo& info) override;
    void OnPrint(CDC& dc, CPrintInfo& info) override;
    void OnEndPrintPreview(CDC& dc, CPrintInfo& info, CPoint point, CPrintPreviewView& preview) override;
    void OnFilePrintPreview() override;
    /// File Print: the cover on one sheet, with the header band and the footer of Page Setup.
    void OnFilePrint();
    /// File Page Setup: the Header and Footer pages of the sheet, on the view's layout.
    void OnFilePageSetup();

    QString m_strHeader;
    QString m_strFooter;
    int m_nHeaderAlign = AlignLeft;
    int m_nFooterAlign = AlignLeft;
    CPrintPageLayout m_layout;

protected:
    void LoadViewIniSettings() override;

private:
    /// View Margin: shows or hides the guides of the area that a fax machine reproduces.
    void OnShowMargin();
};

} // namespace kvx
