#include "print/host/HostPrintQueue.h"

#include "platform/docview/Application.h"
#include "print/PrintNotifier.h"
#include "print/PrintTool.h"
#include "print/host/HostPrintHandler.h"
#include "print/host/HostPrintJob.h"
#include "support/IniFile.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <deque>

namespace kvx {
namespace {

struct HostPrintState {
    /// The first job is the running one.
    std::deque<std::unique_ptr<CHostPrintJob>> queue;
    std::unique_ptr<CPrintTool> tool;
    std::unique_ptr<CHostPrintHandler> handler;
    std::unique_ptr<HostJobData> data;
    /// The running job's, closed when the job is stopped, so that the host hears nothing more of it.
    std::shared_ptr<CPrintNotifier> notifier;
    /// From a job's start to the next done call.
    bool busy = false;
    /// An inline run is on the stack: a done call from its events waits for it to return.
    int inlineRuns = 0;
    bool doneDuringInlineRun = false;
    bool shutDownDuringInlineRun = false;
    /// A done call came from a box of the running job's worker, and the job's end waits for that box's call to
    /// return; 0 when none waits. The application's end drops what waits.
    std::uint64_t deferredEnd = 0;
    std::uint64_t lastDeferredEnd = 0;
};

HostPrintState& State()
{
    static HostPrintState state;
    return state;
}

CPrintTool& Tool()
{
    HostPrintState& state = State();
    if (!state.tool) {
        state.tool = std::make_unique<CPrintTool>();
        SetShutdownHook(&state, ShutDownHostPrinting);
    }
    return *state.tool;
}

/// Stops the running job, if it still prints, and returns once its worker has ended; the host hears nothing more of
/// it.
void StopRunningJob()
{
    HostPrintState& state = State();
    if (state.tool)
        state.tool->Cancel();
    if (state.notifier)
        state.notifier->Close();
}

/// Starts the first job of the queue, which stays there. False when it could not start.
bool StartFirstJob()
{
    HostPrintState& state = State();
    CHostPrintJob& job = *state.queue.front();
    state.busy = true;
    CPrintTool& tool = Tool();
    // The handler of the job before may be read by its worker until that has ended.
    StopRunningJob();

    state.handler = std::make_unique<CHostPrintHandler>();
    state.handler->m_bUsePrintDialog = false;
    state.handler->m_bShowPrintingDialog = job.m_bInline;
    state.notifier = std::make_shared<CPrintNotifier>(job.m_notify);
    state.handler->m_pNotifier = state.notifier;

    tool.SetPageCount(job.m_nPageCount);
    tool.m_pHandler = state.handler.get();
    tool.m_bOwnsHandler = false;
    // A host may give no columns or rows.
    tool.m_nColumns = std::max(job.m_nColumns, 1);
    tool.m_nRows = std::max(job.m_nRows, 1);
    if (job.m_footer)
        tool.m_strFooter = *job.m_footer;

    // The run reads copies: the host's blocks and the settings are not a worker's to read.
    state.data = std::make_unique<HostJobData>();
    if (job.m_hItems) {
        state.data->items = ReadRecordList(job.m_hItems);
        state.data->unreadableItems = !state.data->items;
        state.data->itemCount = PEHandle_GetCount(job.m_hItems);
    }
    state.data->header = ReadPrintHeader(job.m_pHeader);
    state.data->dataDirectory = GetDataDirectory();
    if (job.m_bInline)
        ++state.inlineRuns;
    const bool started =
        tool.Run(job.m_notify, QGuiApplication::applicationDisplayName(), state.data.get(), !job.m_bInline);
    if (job.m_bInline && --state.inlineRuns == 0) {
        if (std::exchange(state.shutDownDuringInlineRun, false)) {
            // The application ended meanwhile: nothing starts any more, and the caller finds the queue empty.
            state.doneDuringInlineRun = false;
            ShutDownHostPrinting();
            return true;
        }
        if (std::exchange(state.doneDuringInlineRun, false))
            FinishHostPrintJob();
    }
    return started;
}

/// Drops the finished job and starts the next that will start; with none, frees the print machinery.
void StartNextJob()
{
    HostPrintState& state = State();
    while (!state.queue.empty()) {
        if (StartFirstJob())
            return;
        state.queue.pop_front();
    }
    state.busy = false;
    // The tool goes first: it joins its worker, which may read the handler until then.
    state.tool.reset();
    state.handler.reset();
    state.data.reset();
    state.notifier.reset();
}

} // namespace

bool SetHostPrinter(const std::optional<QString>& device, const std::optional<QString>& driver,
                    const std::optional<QString>& port, bool portrait)
{
    CPrintTool& tool = Tool();
    tool.SetPrinter(device, driver, port);
    tool.SetPortrait(portrait);
    return true;
}

bool QueueHostPrintJob(std::unique_ptr<CHostPrintJob> job)
{
    HostPrintState& state = State();
    state.queue.push_back(std::move(job));
    if (state.busy)
        return true;
    if (StartFirstJob())
        return true;
    // The job that could not start goes, once.
    state.queue.pop_front();
    StartNextJob();
    return false;
}

namespace {

/// Drops the job that a done call has stopped, and starts the next.
void EndStoppedJob()
{
    HostPrintState& state = State();
    state.busy = false;
    if (!state.queue.empty())
        state.queue.pop_front();
    StartNextJob();
}

} // namespace

void FinishHostPrintJob()
{
    HostPrintState& state = State();
    if (state.deferredEnd != 0)
        return;
    if (state.inlineRuns > 0) {
        // The run's loop is further down this stack, with the job's list and handler: it ends first.
        StopRunningJob();
        state.doneDuringInlineRun = true;
        return;
    }
    StopRunningJob();
    // From inside a box that the job's worker asked for, the next job could not start and the tool could not end:
    // both wait until the box's call has returned.
    const std::uint64_t ticket = state.lastDeferredEnd + 1;
    if (state.tool && state.tool->DeferUntilItsCallsReturn([ticket] {
            if (State().deferredEnd != ticket)
                return;
            State().deferredEnd = 0;
            EndStoppedJob();
        })) {
        state.deferredEnd = state.lastDeferredEnd = ticket;
        return;
    }
    EndStoppedJob();
}

void ShutDownHostPrinting()
{
    HostPrintState& state = State();
    StopRunningJob();
    // An inline run further down this stack still uses them; it has been stopped, ends with nothing posted, and frees
    // them once it has returned.
    if (state.inlineRuns > 0) {
        state.shutDownDuringInlineRun = true;
        return;
    }
    state.tool.reset();
    state.handler.reset();
    state.data.reset();
    state.notifier.reset();
    state.queue.clear();
    state.busy = false;
    state.deferredEnd = 0;
}

} // namespace kvx
