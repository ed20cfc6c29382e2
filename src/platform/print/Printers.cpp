/*
 * Turns what Qt reports about the CUPS queues into plain values and keeps no state between calls;
 * listing, finding by name and the default queue share one conversion.
 */
#include "platform/print/Printers.h"

#include "platform/print/PaperSize.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace kvx {
namespace {

PrinterQueue FromInfo(const QPrinterInfo& info)
{
    DevMode defaults;
    const QPageSize paper = info.defaultPageSize();
    // A4 gives paper 9, while an invalid page size leaves number and size zero, meaning no paper
    // is chosen.
    defaults.paper = paper.isValid() ? paper.windowsId() : 0;
    defaults.paperSize = paper.isValid() ? TenthsOfMillimetre(paper) : CSize{};
    return {info.printerName(), info.makeAndModel(), info.isRemote(), defaults};
}

} // namespace

std::vector<PrinterQueue> ListPrinterQueues()
{
    std::vector<PrinterQueue> queues;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        queues.push_back(FromInfo(info));
    return queues;
}

std::optional<PrinterQueue> FindPrinterQueue(const QString& name)
{
    // The match is exact and case-sensitive.
    if (name.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(name))
        return std::nullopt;
    return FromInfo(QPrinterInfo::printerInfo(name));
}

std::optional<PrinterQueue> DefaultPrinterQueue()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Converting a null info would yield a queue with an empty name.
    if (info.isNull())
        return std::nullopt;
    return FromInfo(info);
}

std::vector<PrinterPaper> PrinterPapers(const QString& name)
{
    std::vector<PrinterPaper> papers;
    // An unknown queue and one reporting no sizes both return an empty list.
    if (!FindPrinterQueue(name))
        return papers;
    for (const QPageSize& size : QPrinterInfo::printerInfo(name).supportedPageSizes())
        papers.push_back({size.windowsId(), TenthsOfMillimetre(size)});
    return papers;
}

} // namespace kvx
