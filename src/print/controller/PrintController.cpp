#include "platform/window/GuiThread.h"
#include "print/PrinterDefaults.h"
#include "print/PrinterList.h"
#include "print/UserAbort.h"
#include "print/controller/ControllerJob.h"

#include <kvxview/PrintController.h>

#include <mutex>

namespace kvx {

/// A print that OnFilePrint asked for, with the pages it prints and the windows that hear of it.
struct CControllerRun {
    /// Taken when the print is asked for, so that a manager set or cleared after that reaches the next request.
    std::shared_ptr<CPageManData> pages;
    CPrintNotifier notify;
    CPrintNotifier progress;
    QString documentName;
    bool ask = false;
};

struct CKvxPrint::Private {
    /// Made when a member first needs one, with a page count of 1.
    CFxPrintPageMan& Manager()
    {
        if (!manager) {
            own = std::make_unique<CFxPrintPageMan>();
            manager = own.get();
        }
        return *manager;
    }

    /// Runs on the worker: the print asked for, then each that was asked for while one ran, as long as they complete.
    void Work(CControllerRun run)
    {
        for (;;) {
            CControllerRequest request{
                .pages = run.pages, .progress = run.progress, .documentName = run.documentName, .ask = run.ask};
            int choice = 0;
            {
                // The printer is the one chosen when the print starts.
                const std::scoped_lock lock(mutex);
                if (!useDefault)
                    request.printer = chosen;
                choice = choices;
            }
            const int state = job.PrintPages(request);
            const bool completed = state == ControllerState::Completed;
            if (completed)
                run.notify.Post(PrintNotify::Done);
            const std::scoped_lock lock(mutex);
            // A chosen printer serves one document: the next goes to the default printer, unless the host has chosen
            // again meanwhile. A print that never started its document leaves the choice for the next.
            if (state != ControllerState::Preparing && choice == choices)
                useDefault = true;
            if (!completed || !remembered || CurrentStop().stop_requested()) {
                remembered.reset();
                busy = false;
                return;
            }
            run = std::move(*remembered);
            remembered.reset();
        }
    }

    /// Stops the print, drops what was asked for after it, and joins the worker.
    void Stop()
    {
        if (!worker.Joinable())
            return;
        {
            const std::scoped_lock lock(mutex);
            remembered.reset();
        }
        // The flag is the application's, so it is raised only for a print that has started its document. Should that
        // print end before it reads the flag, the next run clears it as it starts; this run's stop holds regardless.
        if (job.State() == ControllerState::Printing)
            SetUserAbort();
        worker.RequestStop();
        JoinWorker(worker);
    }

    std::unique_ptr<CFxPrintPageMan> own;
    CFxPrintPageMan* manager = nullptr;
    std::unique_ptr<CPrinterList> printers;
    CPrintControllerJob job;
    QString documentName;
    bool ask = false;

    /// Shared with the worker.
    std::mutex mutex;
    std::optional<CPrinterRecord> chosen;
    bool useDefault = true;
    /// Counts the host's choices of printer, so that a print does not undo one made while it ran.
    int choices = 0;
    std::optional<CControllerRun> remembered;
    /// A worker prints, or is about to.
    bool busy = false;

    /// Last, so that it is joined before the rest goes.
    CWorker worker;
};

CKvxPrint::CKvxPrint() : m_private(std::make_unique<Private>()) {}

CKvxPrint::~CKvxPrint()
{
    m_private->Stop();
}

void CKvxPrint::FaxFileSize(int pages)
{
    m_private->Manager().SetPageCount(pages);
}

void CKvxPrint::SetFxPrintPageInfo(CFxPrintPageMan* manager)
{
    // A print from the own manager, or one asked for from it, keeps what it reads until it ends.
    m_private->own.reset();
    m_private->manager = manager;
}

void CKvxPrint::SetPrnImageProc(KvxPrnImageProc callback, std::intptr_t userValue)
{
    m_private->Manager().SetImageProc(callback, userValue);
}

void CKvxPrint::SetDrawProc(KvxPrnDrawProc callback, std::intptr_t userValue, KVXPRN_DRAWMODE mode)
{
    m_private->Manager().SetDrawProc(callback, userValue, mode);
}

BOOL CKvxPrint::SetPrintImage(int sheet, const QImage& image, int ownsImages)
{
    return m_private->Manager().AddSheetImage(sheet, image, ownsImages);
}

int CKvxPrint::OnPageSetup(QWidget* parent, int pages, int fromSheet)
{
    CFxPrintPageMan& manager = m_private->Manager();
    manager.SetPageCount(pages);
    return manager.ShowPageSetupSheet(parent, fromSheet);
}

BOOL CKvxPrint::SetupPageLayout(int columns, int rows, int pagesPerSheet, int borders)
{
    return m_private->Manager().SetupLayout(columns, rows, pagesPerSheet, borders);
}

int CKvxPrint::GetPrinters()
{
    if (!m_private->printers)
        m_private->printers = std::make_unique<CPrinterList>();
    return m_private->printers->EnumPrinters(PrinterEnum::Local | PrinterEnum::Connections);
}

int CKvxPrint::GetPrinterNames(int index, QString& device, QString& driver, QString& port) const
{
    const CPrinterRecord* record = m_private->printers ? m_private->printers->GetAt(index) : nullptr;
    if (!record)
        return 0;
    device = record->m_strDevice;
    driver = record->m_strDriver;
    port = record->m_strPort;
    return 1;
}

BOOL CKvxPrint::GetDefPrinterName(QString& device) const
{
    const std::optional<PrinterDefaults> defaults = GetPrinterDefaults();
    if (!defaults)
        return FALSE;
    device = defaults->device;
    return TRUE;
}

int CKvxPrint::SetPrinterA(const QString& device)
{
    if (!m_private->printers || m_private->printers->GetCount() == 0)
        return 0;
    const bool isDefault = CPrinterList::IsDefaultPrinter(device);
    const CPrinterRecord* record = isDefault ? nullptr : m_private->printers->FindByDevice(device);
    if (!isDefault && !record)
        return 0;
    const std::scoped_lock lock(m_private->mutex);
    // The job keeps its own copy: the next GetPrinters refills the list.
    if (record)
        m_private->chosen = *record;
    m_private->useDefault = isDefault;
    ++m_private->choices;
    return 1;
}

int CKvxPrint::OnPrintSetup()
{
    return CPrinterList::ShowPrintSetup(nullptr) ? 1 : 0;
}

void CKvxPrint::ResetupPrinter(KVXPRN_PAGEORIENT orientation, int paper, int copies)
{
    CPrinterList::SetDefaultPrinterMode(orientation == KVXPRN_PORTRAIT ? DevMode::Portrait : DevMode::Landscape, paper,
                                        copies);
}

void CKvxPrint::OnFilePrint(const char* document, QWidget* notify, QWidget* progress, int ask)
{
    CFxPrintPageMan& manager = m_private->Manager();
    if (document)
        manager.SetDocumentName(QString::fromUtf8(document));
    m_private->ask = ask != 0;
    OnBeginPrintThread(notify, progress);
}

void CKvxPrint::OnPrintDone() {}

void CKvxPrint::OnKillPrint()
{
    m_private->Stop();
}

void CKvxPrint::OnBeginPrintThread(QWidget* notify, QWidget* progress)
{
    Private& self = *m_private;
    if (const QString name = self.Manager().GetDocumentName(); !name.isEmpty())
        self.documentName = name;
    CControllerRun run{CPrintControllerJob::DataOf(self.Manager()), CPrintNotifier(notify), CPrintNotifier(progress),
                       self.documentName, self.ask};
    {
        const std::scoped_lock lock(self.mutex);
        // The worker takes it up when the print that it runs completes.
        if (self.busy) {
            self.remembered = std::move(run);
            return;
        }
        self.busy = true;
    }
    self.worker.Start([&self, run = std::move(run)] { self.Work(run); });
}

} // namespace kvx
