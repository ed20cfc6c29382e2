#pragma once

#include "platform/window/Dialog.h"
#include "view/imaging/Despeckle.h"

class QRadioButton;

namespace kvx {

class CGroup3View;

/// Asks for the area and the degree of a cleanup, and runs it on OK.
class CCleanupDlg : public CDialog {
    Q_OBJECT

public:
    explicit CCleanupDlg(CGroup3View& view);

    /// Whether the pass ran on OK: it does not where the area lies off the page or the page has no image.
    [[nodiscard]] bool Cleaned() const { return m_cleaned; }

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;

private:
    CGroup3View& m_view;
    QRadioButton* m_entirePage;
    QRadioButton* m_visiblePortion;
    QRadioButton* m_selectedArea;
    QRadioButton* m_light;
    QRadioButton* m_medium;
    QRadioButton* m_heavy;
    bool m_cleaned = false;
};

} // namespace kvx
