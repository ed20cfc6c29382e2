/*
 * Gives a host plain C functions for printing: they turn raw pointers, flags and counts into the
 * program's own types and pass them on. One sends a file through the print command, one chooses
 * the printer, and the others queue a job or finish one.
 */
#include "doc/OpenAndSendCommand.h"
#include "platform/memory/Windows1252.h"
#include "print/host/HostPrintJob.h"
#include "print/host/HostPrintQueue.h"
#include "res/Commands.h"

#include <kvxview/Print.h>

#include <memory>

namespace kvx {
namespace {

/// A printer's name as the host gives it, or nothing for null, which keeps the one chosen before.
std::optional<QString> PrinterName(const char* name)
{
    if (!name)
        return std::nullopt;
    // An empty name is still a value here, unlike null.
    return FromWindows1252(AsBytes(QByteArrayView(name)));
}

} // namespace
} // namespace kvx

BOOL KVXVIEW_PrintFaxCommand(KvxDocTemplate* docTemplate, const char* path)
{
    if (!docTemplate || !path)
        return FALSE;
    // The path may also stand for a list; a pointer that yields neither gives FALSE.
    const std::optional<kvx::PathOrList> source = kvx::PathOrList::FromPointer(path);
    return source && kvx::OpenAndSendCommand(*docTemplate, *source, kvx::Cmd::FilePrint) ? TRUE : FALSE;
}

BOOL KVXVIEW_SetPrinter(const char* device, const char* driver, const char* port, BOOL portrait)
{
    using kvx::PrinterName;
    return kvx::SetHostPrinter(PrinterName(device), PrinterName(driver), PrinterName(port), portrait != FALSE) ? TRUE
                                                                                                               : FALSE;
}

BOOL KVXVIEW_PrintFaxExt(HGLOBAL items, DWORD pageCount, BOOL inlineJob, int columns, int rows, PrintHeader* header,
                         const char* footer, HWND notify)
{
    // The count is capped before the cast, since 0xFFFFFFFF would otherwise become -1.
    auto job = std::make_unique<kvx::CHostPrintJob>(items, static_cast<int>(std::min<DWORD>(pageCount, INT32_MAX)),
                                                    inlineJob != FALSE, columns, rows, header, footer, notify);
    // Ownership passes to the queue, so the job must not be used here afterwards.
    return kvx::QueueHostPrintJob(std::move(job)) ? TRUE : FALSE;
}

BOOL KVXVIEW_PrintFaxEvent(HGLOBAL items, DWORD pageCount, BOOL inlineJob, PrintHeader* header, const char* footer,
                           HWND notify)
{
    // A grid of 1 by 1 puts each page on a sheet of its own.
    return KVXVIEW_PrintFaxExt(items, pageCount, inlineJob, 1, 1, header, footer, notify);
}

void KVXVIEW_PrintFaxEventDone(void)
{
    kvx::FinishHostPrintJob();
}

void KVXVIEW_PrintFaxExtDone(void)
{
    kvx::FinishHostPrintJob();
}

void KVXVIEW_ResetPrint(void)
{
    kvx::FinishHostPrintJob();
}
