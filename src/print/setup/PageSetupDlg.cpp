/*
 * Hosts the sheet layout controls in a dialog that copies the caller's layout into them on
 * opening. From then on the controls alone hold the choices, and m_pLayout is not written here;
 * SaveToLayout reads the controls into whichever layout it is given.
 */
#include "print/setup/PageSetupDlg.h"

#include "print/PageLayout.h"
#include "print/PrinterList.h"
#include "print/setup/SheetLayoutControls.h"
#include "res/strings/Print.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvx {

CPageSetupDlg::CPageSetupDlg(QWidget* parent)
    : CDialog(Str::PageSetupTitle, parent), m_controls(new CSheetLayoutControls), m_printer(new QLabel)
{
    auto* setup = new QPushButton(tr("&Setup..."));
    auto* printerLine = new QHBoxLayout;
    printerLine->addWidget(new QLabel(tr("Printer:")));
    printerLine->addWidget(m_printer, 1);
    auto* setupLine = new QHBoxLayout;
    setupLine->addStretch();
    setupLine->addWidget(setup);
    m_controls->BelowPaper().addLayout(printerLine);
    m_controls->BelowPaper().addLayout(setupLine);
    Content().addWidget(m_controls);

    connect(setup, &QPushButton::clicked, this, &CPageSetupDlg::OnSetup);
}

CPageSetupDlg::~CPageSetupDlg() = default;

void CPageSetupDlg::LoadFromLayout()
{
    // Without a layout the controls keep the values they already have.
    if (!m_pLayout)
        return;
    m_controls->m_nColumns = m_pLayout->m_nColumns;
    m_controls->m_nRows = m_pLayout->m_nRows;
    m_controls->m_bBorders = m_pLayout->m_bBorders;
    m_controls->m_bAnnotations = m_pLayout->m_bAnnotations;
}

void CPageSetupDlg::SaveToLayout(CPrintPageLayout& layout) const
{
    layout.m_nColumns = m_controls->m_nColumns;
    layout.m_nRows = m_controls->m_nRows;
    layout.m_nPagesPerSheet = m_controls->m_nRows * m_controls->m_nColumns;
    layout.m_bBorders = m_controls->m_bBorders;
    layout.m_bAnnotations = m_controls->m_bAnnotations;
}

void CPageSetupDlg::OnInitDialog()
{
    LoadFromLayout();
    // Runs after the load, so that the controls start from the layout's choices.
    m_controls->Initialise();
    ShowPrinter();
}

void CPageSetupDlg::ShowPrinter()
{
    QString device, driver, port;
    // When the names can't be had, the label is cleared rather than left naming an earlier
    // printer.
    m_printer->setText(CPrinterList::GetDefaultNames(device, driver, port) ? tr("%1 on %2").arg(device, port)
                                                                           : QString());
}

void CPageSetupDlg::OnSetup()
{
    // On false, the paper and the printer's name stay as they were.
    if (!CPrinterList::ShowPrintSetup(this))
        return;
    m_controls->UpdatePaper();
    ShowPrinter();
}

} // namespace kvx
