/*
 * Builds the dialog shown during a print run and turns its dismissal into the user-abort flag.
 * Constructing it clears the flag, so it must exist before the run starts to poll; after that the
 * run only changes the status line, and reject carries the user's cancel back through the flag.
 */
#include "print/PrintingDialog.h"

#include "print/UserAbort.h"
#include "res/Icons.h"
#include "res/Strings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kvx {
namespace {

/// The printer of the desktop's theme.
constexpr const char* PrintingIcon = "document-print";
constexpr int IconSize = 32;

QLabel* CentredLine(const QString& text)
{
    // Made without a parent; the dialog takes ownership when the layout holding the label is
    // installed.
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextFormat(Qt::PlainText); // Document and file names are not markup.
    return label;
}

} // namespace

CPrintingDialog::CPrintingDialog(QWidget* owner, const QString& document, const QString& device,
                                 const QString& destination)
    : QDialog(owner), m_status(CentredLine({}))
{
    setWindowTitle(Str::AppTitle);
    // Closing only hides the dialog, so whoever created it can still set its status and must
    // destroy it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* icon = new QLabel;
    icon->setPixmap(LoadIcon(PrintingIcon).pixmap(IconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    lines->addWidget(CentredLine(Str::PrintingDialogPrinting));
    lines->addWidget(CentredLine(document));
    lines->addWidget(CentredLine(Str::PrintingDialogOnThe));
    lines->addWidget(CentredLine(device));
    lines->addWidget(CentredLine(destination));
    lines->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    lines->addWidget(m_status);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(lines, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, Qt::Horizontal);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintingDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The dialog keeps to its size hint: it grows with a longer status text, and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ClearUserAbort();
}

void CPrintingDialog::SetStatusText(const QString& text)
{
    m_status->setText(text);
}

QString CPrintingDialog::StatusText() const
{
    return m_status->text();
}

// Escape and the window's close button end here as well as Cancel, so each of them stops the run.
void CPrintingDialog::reject()
{
    SetUserAbort();
    QDialog::reject();
}

} // namespace kvx
