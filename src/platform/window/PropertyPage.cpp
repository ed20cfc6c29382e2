/*
 * Keeps a page's modified flag and raises it when one of the page's standard controls changes.
 */
#include "platform/window/PropertyPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include <utility>

namespace kvx {
namespace {

template <class Control, class... Args>
void MarkModifiedOn(CPropertyPage& page, void (Control::*signal)(Args...))
{
    // Finds nested controls too, but only those that exist now; one added later is not watched.
    for (const Control* control : page.findChildren<Control*>())
        QObject::connect(control, signal, &page, [&page] { page.SetModified(); });
}

} // namespace

CPropertyPage::CPropertyPage(const QString& title)
{
    setWindowTitle(title);
}

void CPropertyPage::SetModified(bool modified)
{
    // Signals only a real change, so repeated edits stay quiet.
    if (std::exchange(m_modified, modified) != modified)
        emit ModifiedChanged();
}

// Must follow the filling of the controls, since most of these signals also fire when code sets a
// value.
void CPropertyPage::WatchControls()
{
    MarkModifiedOn(*this, &QAbstractButton::toggled);
    MarkModifiedOn(*this, &QComboBox::currentIndexChanged);
    MarkModifiedOn(*this, &QLineEdit::textEdited);
    MarkModifiedOn(*this, &QListWidget::currentRowChanged);
    MarkModifiedOn(*this, &QSpinBox::valueChanged);
    MarkModifiedOn(*this, &QDoubleSpinBox::valueChanged);
}

} // namespace kvx
