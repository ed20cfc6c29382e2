/*
 * Builds a dialog as a content area above a button box and runs it modally, with OK passing
 * through OnOK before the dialog may close; the two helpers report a bad field and put the user
 * back in it.
 */
#include "platform/window/Dialog.h"

#include "platform/window/MessageBox.h"
#include "platform/window/Modal.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace kvx {

CDialog::CDialog(const QString& title, QWidget* owner)
    : QDialog(owner), m_content(new QVBoxLayout),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_content, 1);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CDialog::reject);
    layout->addWidget(m_buttons);
}

bool CDialog::DoModal()
{
    // The buttons were made first but come last: joining the dialog again puts them at the end of the tab order.
    m_buttons->setParent(nullptr);
    layout()->addWidget(m_buttons);

    // Called here and not in the constructor, so that the override of a fully built derived class
    // runs, and runs again at each DoModal.
    OnInitDialog();
    return RunModalDialog(*this) == Accepted;
}

void CDialog::accept()
{
    if (OnOK())
        QDialog::accept();
}

void RefuseField(QWidget& field, const QString& message, const QString& title)
{
    MessageBox(message, {.title = title, .owner = field.window()});
    field.setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
}

// An empty result means the user has already been told, so the caller need not report it again.
std::optional<int> ReadInteger(QLineEdit& field, int min, int max, const QString& title)
{
    // Needed because toInt gives 0 for empty, non-numeric or overflowing text: with a range of 0
    // to 10, an empty field would otherwise pass as 0.
    bool isNumber = false;
    const int value = field.text().toInt(&isNumber);
    if (isNumber && value >= min && value <= max)
        return value;
    RefuseField(field, QStringLiteral("Please enter an integer between %1 and %2.").arg(min).arg(max), title);
    return std::nullopt;
}

} // namespace kvx
