#include "print/PrintDialog.h"

#include "platform/print/PaperSize.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/Printers.h"
#include "platform/window/GuiThread.h"
#include "print/PrintInfo.h"
#include "print/PrinterDefaults.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <memory>

namespace kvx {
namespace {

/// What the print dialog is given: all but a printer context.
void CopyRequest(const CPrintDialogSettings& from, CPrintDialogSettings& to)
{
    to.flags = from.flags;
    to.minPage = from.minPage;
    to.maxPage = from.maxPage;
    to.fromPage = from.fromPage;
    to.toPage = from.toPage;
    to.device = from.device;
    to.port = from.port;
    to.outputFile = from.outputFile;
    to.devMode = from.devMode;
}

/// What the dialog is to offer.
struct Offer {
    bool range = true;
    bool file = true;
};

/// Starts Qt's printer on the printer defaults, or on a PDF file when no queue exists. Qt would silently take the
/// default queue for a name that it does not know, so only a listed one is named.
void StartFromDefaults(QPrinter& printer, bool anyQueue)
{
    const std::optional<PrinterDefaults> defaults = GetPrinterDefaults();
    if (defaults && FindPrinterQueue(defaults->device)) {
        printer.setPrinterName(defaults->device);
        printer.setPageSize(PaperOf(defaults->mode));
        printer.setPageOrientation(OrientationOf(defaults->mode));
        printer.setCopyCount(std::max(defaults->mode.copies, 1));
    } else if (!anyQueue) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
}

DevMode ModeOf(const QPrinter& printer)
{
    DevMode mode;
    const QPageSize paper = printer.pageLayout().pageSize();
    mode.paper = paper.windowsId();
    mode.paperSize = TenthsOfMillimetre(paper);
    mode.orientation =
        printer.pageLayout().orientation() == QPageLayout::Landscape ? DevMode::Landscape : DevMode::Portrait;
    mode.copies = std::max(printer.copyCount(), 1);
    return mode;
}

/// Runs the dialog; on OK `printer` holds what the user chose, and a chosen queue becomes the printer defaults.
bool Run(QWidget* owner, QPrinter& printer, const Offer& offer, CPrintDialogSettings* range)
{
    const bool anyQueue = !ListPrinterQueues().empty();
    StartFromDefaults(printer, anyQueue);

    QPrintDialog dialog(&printer, owner);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (offer.file || !anyQueue)
        options |= QAbstractPrintDialog::PrintToFile;
    if (offer.range)
        options |= QAbstractPrintDialog::PrintPageRange;
    if (range) {
        dialog.setMinMax(static_cast<int>(FirstPrintPage), static_cast<int>(LastPrintPage));
        if (range->fromPage != FirstPrintPage || range->toPage != LastPrintPage) {
            dialog.setFromTo(static_cast<int>(range->fromPage), static_cast<int>(range->toPage));
            dialog.setPrintRange(QAbstractPrintDialog::PageRange);
        }
    }
    // After the range: setting it turns the choice of a page range on, which a caller may not want offered.
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    if (printer.outputFormat() == QPrinter::NativeFormat)
        if (const std::optional<PrinterQueue> queue = FindPrinterQueue(printer.printerName()))
            SetPrinterDefaults({queue->name, queue->makeAndModel, QString::fromLatin1(CupsPort), ModeOf(printer)});
    return true;
}

} // namespace

bool RunPrintDialog(QWidget* owner, CPrintInfo& info)
{
    if (!IsGuiThread()) {
        // The dialog works on information of its own: a stopped worker goes on while it may still be open.
        auto asked = std::make_shared<CPrintInfo>();
        CopyRequest(info.dialog, asked->dialog);
        asked->preview = info.preview;
        const bool confirmed = RunOnGuiThread<bool>(
            [asked, owner = QPointer<QWidget>(owner)] { return RunPrintDialog(owner, *asked); }, false);
        if (!confirmed || CurrentStop().stop_requested())
            return false;
        info.dialog = std::move(asked->dialog);
        return true;
    }

    CPrintDialogSettings& settings = info.dialog;
    const bool offerFile = (settings.flags & PrintDialogFlag::HidePrintToFile) == 0 || ListPrinterQueues().empty();
    QPrinter printer(QPrinter::HighResolution);
    if (!Run(owner, printer, {(settings.flags & PrintDialogFlag::NoPageNums) == 0, offerFile}, &settings))
        return false;

    settings.devMode = ModeOf(printer);
    if (printer.printRange() == QPrinter::PageRange) {
        settings.fromPage = static_cast<unsigned>(std::max(printer.fromPage(), 1));
        settings.toPage = static_cast<unsigned>(std::max(printer.toPage(), printer.fromPage()));
    } else {
        settings.fromPage = FirstPrintPage;
        settings.toPage = LastPrintPage;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        settings.flags |= PrintDialogFlag::PrintToFile;
        settings.device.clear();
        settings.port.clear();
        settings.outputFile = printer.outputFileName();
        settings.printerDC = CPrinterDC::ForFile(settings.outputFile, settings.devMode);
    } else {
        settings.flags &= ~PrintDialogFlag::PrintToFile;
        settings.device = printer.printerName();
        settings.port = QString::fromLatin1(CupsPort);
        settings.outputFile.clear();
        settings.printerDC = CPrinterDC::ForPrinter(settings.device, settings.devMode);
    }
    return settings.printerDC != nullptr;
}

bool RunPrintSetupDialog(QWidget* owner)
{
    return RunOnGuiThread<bool>(
        [owner = QPointer<QWidget>(owner)] {
            QPrinter printer(QPrinter::HighResolution);
            return Run(owner, printer, {false, false}, nullptr);
        },
        false);
}

} // namespace kvx
