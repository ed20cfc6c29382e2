#pragma once

#include <QDialog>

class QLabel;

namespace kvx {

/// The dialog that is up while a document prints: what prints, on which printer or into which file, a status line,
/// and Cancel, which sets the user-abort flag. It is shown without a loop of its own, as the page loop goes on; while
/// the user-interface thread prints it is application-modal, so that the only input the loop lets through is its
/// Cancel. On the user-interface thread only.
class CPrintingDialog : public QDialog {
    Q_OBJECT

public:
    /// Clears the user-abort flag.
    CPrintingDialog(QWidget* owner, const QString& document, const QString& device, const QString& destination);

    /// The page loops write "Printing page 3" there.
    void SetStatusText(const QString& text);
    [[nodiscard]] QString StatusText() const;

    void reject() override;

private:
    QLabel* m_status;
};

} // namespace kvx
