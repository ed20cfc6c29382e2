#pragma once

#include "platform/window/PropertyPage.h"

namespace kvx {

class CSheetLayoutControls;

/// The Layout page of the page setup sheet: frames around the pages, printing of annotations, and the rows and
/// columns of pages on a sheet, chosen in the pages-per-sheet picker, beside a preview of the sheet in the shape of
/// the default printer's paper.
class CPageSetupLayoutPage : public CPropertyPage {
    Q_OBJECT

public:
    CPageSetupLayoutPage();
    ~CPageSetupLayoutPage() override;

    [[nodiscard]] CSheetLayoutControls& Controls() const { return *m_controls; }

    // What the page was loaded with and, after the user left it, what it chose.
    bool m_bBorders = true;
    bool m_bAnnotations = false;
    /// The printer's paper is upright. The printer decides it whenever its paper can be queried.
    bool m_bPortrait = true;
    int m_nColumns = 1;
    int m_nRows = 1;

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnKillActive() override;

private:
    CSheetLayoutControls* m_controls;
};

} // namespace kvx
