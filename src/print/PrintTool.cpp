#include "print/PrintTool.h"

#include "platform/window/Messaging.h"
#include "print/PrintHandler.h"
#include "print/UserAbort.h"
#include "print/setup/PageSetupDlg.h"

namespace kvx {

CPrintTool::~CPrintTool()
{
    JoinRun(true);
    if (m_bOwnsHandler)
        delete m_pHandler;
}

void CPrintTool::SetPrinter(const std::optional<QString>& device, const std::optional<QString>& driver,
                            const std::optional<QString>& port)
{
    if (device)
        m_strDevice = *device;
    if (driver)
        m_strDriver = *driver;
    if (port)
        m_strPort = *port;
}

int CPrintTool::PageSetup(QWidget* parent)
{
    if (!IsWindow(parent))
        return 0;
    m_layout.m_nPagesPerSheet = m_nColumns * m_nRows;
    m_layout.m_nColumns = m_nColumns;
    m_layout.m_nRows = m_nRows;
    m_layout.m_bBorders = m_bBorders;
    m_layout.m_bAnnotations = m_bAnnotations;
    m_layout.m_nPageCount = m_nPageCount;
    if (!m_strHeader.isEmpty())
        m_layout.m_strHeader = m_strHeader;
    if (!m_strFooter.isEmpty())
        m_layout.m_strFooter = m_strFooter;

    CPageSetupDlg dialog(parent);
    dialog.m_pLayout = &m_layout;
    if (!dialog.DoModal())
        return PageSetupCancelled;
    // The dialog offers no header or footer, so the tool takes back only what it chose.
    dialog.SaveToLayout(m_layout);
    m_nColumns = m_layout.m_nColumns;
    m_nRows = m_layout.m_nRows;
    m_bBorders = m_layout.m_bBorders;
    m_bAnnotations = m_layout.m_bAnnotations;
    return PageSetupOk;
}

bool CPrintTool::Print(QWidget* notify, const QString& documentName, void* pageData, bool threaded)
{
    return Run(notify, documentName, pageData, threaded);
}

bool CPrintTool::Run(QWidget* notify, const QString& documentName, void* pageData, bool threaded)
{
    // The worker of the last run cannot end while its dialog or box that this call comes from is open.
    if (!pageData || !m_pHandler || m_printingHere || IsServingCallOf(m_worker))
        return false;
    // The worker of the last run may still be reading the handler and the parameters; what it asks meanwhile is the
    // user's.
    JoinRun(false);

    CPrintHandler& handler = *m_pHandler;
    handler.m_strDevice = m_strDevice;
    handler.m_strDriver = m_strDriver;
    handler.m_strPort = m_strPort;
    handler.m_bPortrait = m_bPortrait;
    handler.m_strFaceName = m_strFaceName;
    handler.m_nPointSize = m_nPointSize;

    m_params.pageCount = m_nPageCount;
    m_params.columns = m_nColumns;
    m_params.rows = m_nRows;
    m_params.header = m_strHeader;
    m_params.footer = m_strFooter;
    m_params.borders = m_bBorders;
    m_params.annotations = m_bAnnotations;
    m_params.headerAlign = m_nHeaderAlign;
    m_params.footerAlign = m_nFooterAlign;
    m_params.headerColumns = m_nHeaderColumns;
    m_params.headerRows = m_nHeaderRows;
    m_params.handler = &handler;
    m_params.pageData = pageData;
    m_params.notifyWindow = notify;
    if (!documentName.isNull())
        m_params.documentName = documentName;

    // The notifier is opened here, where its window lives; the run only posts through it.
    handler.m_hWndNotify = notify;
    handler.OpenNotifier();

    m_running = true;
    if (!threaded) {
        handler.m_runStop = {};
        RunInline(m_params);
        m_running = false;
        return true;
    }

    m_worker.Start([this, params = m_params] {
        GiveHandler(params);
        CPrintHandler& worker = *params.handler;
        worker.m_runStop = CurrentStop();
        worker.CopyPrinterToJob();
        const bool printed = worker.PrintPages(params.documentName);
        // Past the end message the tool may be gone: the message goes through a copy of the notifier.
        const CPrintNotifier notifier = worker.Notifier();
        m_running = false;
        notifier.Post(printed ? PrintNotify::Done : PrintNotify::Failed);
    });
    return true;
}

void CPrintTool::GiveHandler(const CPrintRunParams& params)
{
    CPrintHandler& handler = *params.handler;
    handler.m_hWndNotify = params.notifyWindow;
    handler.m_nPageCount = params.pageCount;
    handler.m_nColumns = params.columns;
    handler.m_nRows = params.rows;
    handler.m_bBorders = params.borders;
    handler.m_bAnnotations = params.annotations;
    handler.m_strHeader = params.header;
    handler.m_strFooter = params.footer;
    handler.m_nHeaderAlign = params.headerAlign;
    handler.m_nFooterAlign = params.footerAlign;
    handler.m_nHeaderColumns = params.headerColumns;
    handler.m_nHeaderRows = params.headerRows;
    handler.m_pPageData = params.pageData;
    handler.ComputeSheetCount();
}

void CPrintTool::RunInline(const CPrintRunParams& params)
{
    GiveHandler(params);
    CPrintHandler& handler = *params.handler;
    handler.CopyPrinterToJob();
    m_printingHere = true;
    const bool printed = handler.PrintPages(params.documentName);
    m_printingHere = false;
    handler.Notifier().Post(printed ? PrintNotify::Done : PrintNotify::Failed);
}

void CPrintTool::Cancel()
{
    // A run here stops at its next abort test, from an event that its loop let through; a worker at its stop. The
    // flag is the application's, so it is set only while this job prints: set otherwise, it would cancel other jobs
    // until the next one starts.
    if (m_printingHere && m_pHandler && m_pHandler->m_job.IsPrinting())
        SetUserAbort();
    JoinRun(true);
}

void CPrintTool::JoinRun(bool stop)
{
    if (stop)
        m_worker.RequestStop();
    JoinWorker(m_worker);
}

} // namespace kvx
