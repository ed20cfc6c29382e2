#pragma once

#include "platform/window/Dialog.h"

class QLineEdit;

namespace kvx {

/// Asks for the range of pages to recognise. The caller sets the four fields, pages counted from 1, and reads the
/// range after OK: From is at least 1 and To at most the page count, but From is not compared with To, so a range
/// whose From lies above its To is taken as it is and recognises nothing.
class CSelectPagesDlg : public CDialog {
    Q_OBJECT

public:
    explicit CSelectPagesDlg(QWidget* owner = nullptr);

    int m_nTotalPages = 0;
    int m_nCurrentPage = 0;
    int m_nFromPage = 0;
    int m_nToPage = 0;

    /// The boxes, for the user's typing: the read-only two, then From and To.
    [[nodiscard]] QLineEdit& TotalBox() const { return *m_total; }
    [[nodiscard]] QLineEdit& CurrentBox() const { return *m_current; }
    [[nodiscard]] QLineEdit& FromBox() const { return *m_from; }
    [[nodiscard]] QLineEdit& ToBox() const { return *m_to; }

protected:
    void OnInitDialog() override;
    [[nodiscard]] bool OnOK() override;

private:
    QLineEdit* m_total;
    QLineEdit* m_current;
    QLineEdit* m_from;
    QLineEdit* m_to;
};

} // namespace kvx
