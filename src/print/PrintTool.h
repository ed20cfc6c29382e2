#pragma once

#include "platform/window/GuiThread.h"
#include "print/PageLayout.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <optional>

namespace kvx {

class CPrintHandler;

/// What a run hands to its page loop, which may read it on the worker.
struct CPrintRunParams {
    QPointer<QWidget> notifyWindow;
    QString documentName;
    int pageCount = 0;
    int columns = 1;
    int rows = 1;
    bool borders = false;
    bool annotations = false;
    QString header;
    int headerAlign = 1;
    QString footer;
    int footerAlign = 1;
    int headerColumns = 1;
    int headerRows = 1;
    CPrintHandler* handler = nullptr;
    void* pageData = nullptr;
};

/// Runs one print run of a page-printing engine: keeps the layout that the user or the host chose, hands it to the
/// handler and runs the handler's page loop, here or on a worker of its own. The window to notify hears the outcome
/// by WM_PRINTNOTIFY: Done when every page printed, Failed when the run failed or was stopped, each after the
/// PagePrinted of the pages printed. Used on the user-interface thread.
class CPrintTool {
public:
    CPrintTool() = default;
    /// Stops a run in progress and waits for its worker; deletes the handler when it owns it.
    ~CPrintTool();
    CPrintTool(const CPrintTool&) = delete;
    CPrintTool& operator=(const CPrintTool&) = delete;

    void SetPageCount(int count) { m_nPageCount = count; }
    /// Keeps each name that is not given.
    void SetPrinter(const std::optional<QString>& device, const std::optional<QString>& driver = std::nullopt,
                    const std::optional<QString>& port = std::nullopt);
    void SetPortrait(bool portrait) { m_bPortrait = portrait; }

    /// Runs the Page Setup dialog on m_layout with the tool's pages per sheet, frames, annotations, page count and
    /// texts; after OK the tool takes back the rows, columns, frames and annotations. Answers as a dialog does:
    /// PageSetupOk or PageSetupCancelled, and 0 when `parent` is not a window.
    int PageSetup(QWidget* parent);
    static constexpr int PageSetupOk = 1;
    static constexpr int PageSetupCancelled = 2;

    /// Run, for `notify`.
    bool Print(QWidget* notify, const QString& documentName, void* pageData, bool threaded);
    /// Starts a run of m_pHandler over `pageData`, first waiting for a worker of an earlier run that is still there.
    /// What the earlier run asks of the user meanwhile is the user's to answer. False, posting nothing, without page
    /// data, while this tool prints here already, or from inside a dialog or box of the earlier run, which could not
    /// end while this waits; the outcome comes by WM_PRINTNOTIFY. A null `documentName` keeps the last one.
    bool Run(QWidget* notify, const QString& documentName, void* pageData, bool threaded);
    /// Stops the run in progress and returns once its worker is gone. A run stopped before the end of its page loop
    /// ends with Failed; one whose pages have all printed ends with Done.
    void Cancel();
    /// When the user-interface thread is inside a call of this tool's worker, a box or dialog that its run asked
    /// for, runs `then` once that call has returned, and gives true; false, with `then` dropped, otherwise. A new run
    /// cannot start, nor the tool end, further down such a call.
    [[nodiscard]] bool DeferUntilItsCallsReturn(std::function<void()> then)
    {
        return DeferUntilServed(m_worker, std::move(then));
    }
    /// A run is in progress.
    [[nodiscard]] bool IsRunning() const { return m_running; }

    int m_nPageCount = 0;
    int m_nColumns = 1;
    int m_nRows = 1;
    bool m_bBorders = false;
    bool m_bAnnotations = false;
    QString m_strHeader;
    QString m_strFooter;
    int m_nHeaderAlign = 1;
    int m_nFooterAlign = 1;
    int m_nHeaderColumns = 1;
    int m_nHeaderRows = 1;
    QString m_strFaceName;
    int m_nPointSize = 0;
    CPrintHandler* m_pHandler = nullptr;
    bool m_bOwnsHandler = false;
    CPrintPageLayout m_layout;
    CPrintRunParams m_params;
    QString m_strDevice;
    QString m_strDriver;
    QString m_strPort;
    bool m_bPortrait = true;

private:
    /// The settings of step one of both kinds of run.
    static void GiveHandler(const CPrintRunParams& params);
    void RunInline(const CPrintRunParams& params);
    /// Joins the worker, serving what it asks of the user meanwhile; it is stopped first when `stop` is set, and then
    /// what it asks is answered without the user.
    void JoinRun(bool stop);

    CWorker m_worker;
    std::atomic<bool> m_running = false;
    bool m_printingHere = false;
};

} // namespace kvx
