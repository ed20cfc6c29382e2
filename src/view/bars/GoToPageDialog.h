#pragma once

#include "platform/window/Dialog.h"

class QLabel;

namespace kvx {

/// Asks for the number of the page to show. Set the fields, call DoModal, and read m_nPage after OK.
class CGoToPageDialog : public CDialog {
    Q_OBJECT

public:
    explicit CGoToPageDialog(QWidget* owner);

    int m_nPage = 0;   ///< Counted from 1. It may come back beyond the document's last page.
    QString m_strInfo; ///< The line above the field.

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;

private:
    QLabel* m_info;
    QLineEdit* m_page;
};

} // namespace kvx
