#pragma once

#include <QDialog>
#include <QDialogButtonBox>

#include <optional>

class QLineEdit;
class QVBoxLayout;

namespace kvx {

/// A modal dialog with OK and Cancel. A derived class adds its controls to Content() in its constructor.
class CDialog : public QDialog {
    Q_OBJECT

public:
    CDialog(const QString& title, QWidget* owner);

    /// Shows the dialog until it is closed. Returns whether that was with OK.
    [[nodiscard]] virtual bool DoModal();

    void accept() final;

protected:
    /// Runs just before the dialog is shown: the place to fill the controls from the fields.
    virtual void OnInitDialog() {}
    /// Checks the controls and takes their values. Returning false keeps the dialog open.
    [[nodiscard]] virtual bool OnOK() { return true; }

    /// The area above the buttons.
    [[nodiscard]] QVBoxLayout& Content() const { return *m_content; }
    /// For a dialog that needs other buttons. Those with the accept role run OnOK, those with the reject role cancel.
    [[nodiscard]] QDialogButtonBox& Buttons() const { return *m_buttons; }

private:
    QVBoxLayout* m_content;
    QDialogButtonBox* m_buttons;
};

/// Tells the user what is wrong with a field, then gives it the focus with its text selected. The box bears `title`,
/// or the application's name when it is empty.
void RefuseField(QWidget& field, const QString& message, const QString& title = {});

/// The whole number in a field. One that is missing or out of range is refused with the standard message, in a box
/// that bears `title` as RefuseField's does.
[[nodiscard]] std::optional<int> ReadInteger(QLineEdit& field, int min, int max, const QString& title = {});

} // namespace kvx
