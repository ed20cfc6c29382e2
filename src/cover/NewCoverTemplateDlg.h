#pragma once

#include "platform/window/Dialog.h"

class QListWidget;

namespace kvx {

/// Lets the user choose what a new cover page starts from: a design of one's own, or one of the listed designs.
class CNewCoverTemplateDlg : public CDialog {
    Q_OBJECT

public:
    /// The first entry of the list, "Design your own".
    static constexpr int OwnDesign = 0;

    explicit CNewCoverTemplateDlg(QWidget* owner);

    int m_nTemplate = OwnDesign; ///< The entry chosen, counted from 0, after OK.

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;

private:
    QListWidget* m_list;
};

/// Asks for the design of a new cover page and then, in the cover wizard, how it should look. A design of one's own
/// opens as a new cover in the designer when the wizard ends with Done. False when the list was cancelled.
[[nodiscard]] bool NewCoverFromDesign();

} // namespace kvx
