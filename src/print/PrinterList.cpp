/*
 * Keeps two lists that are filled separately: the print queues by EnumPrinters, and the default
 * printer's papers by LoadPaperList. The lookups by index or name read only these lists, so they
 * find nothing until the matching fill has run. What concerns the default printer comes from the
 * shared printer defaults, copied afresh on each call, so a change made elsewhere shows at the
 * next call. The paper list does not follow such a change until it is loaded again.
 */
#include "print/PrinterList.h"

#include "platform/print/PaperSize.h"
#include "platform/print/Printers.h"
#include "print/PrintDialog.h"
#include "print/PrinterDefaults.h"
#include "res/strings/Papers.h"

#include <algorithm>

namespace kvx {
namespace {

/// The size reported for the default paper when no context can be made for the default printer.
constexpr CSize FallbackPaperPixels{2700, 3200};

/// Which queues a selection asks for: any one of the local or remote bits picks those; else, or with the default
/// bit, all.
bool Selects(std::uint32_t selection, const PrinterQueue& queue)
{
    const bool local = (selection & PrinterEnum::Local) != 0;
    const bool remote = (selection & (PrinterEnum::Network | PrinterEnum::Connections)) != 0;
    // Equal flags mean that neither kind or both were asked for, so nothing is filtered: 0 and
    // 0x00C take every queue, 0x004 only the local ones, 0x100 only the remote ones.
    if ((selection & PrinterEnum::Default) != 0 || local == remote)
        return true;
    return queue.remote ? remote : local;
}

} // namespace

// Pointers from GetAt and the Find methods point into this list, so they must not be used once it
// has been refilled here.
int CPrinterList::EnumPrinters(std::uint32_t selection, const QString&)
{
    // There is one server, the one CUPS's clients are pointed at.
    m_printers.clear();
    for (const PrinterQueue& queue : ListPrinterQueues())
        if (Selects(selection, queue))
            m_printers.push_back({queue.name, queue.makeAndModel, QString::fromLatin1(CupsPort), queue.defaults});
    return GetCount();
}

const CPrinterRecord* CPrinterList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? &m_printers[static_cast<std::size_t>(index)] : nullptr;
}

const CPrinterRecord* CPrinterList::FindByDevice(const QString& device) const
{
    // The match is exact, case included, and the first in list order wins.
    const auto found = std::ranges::find(m_printers, device, &CPrinterRecord::m_strDevice);
    return found != m_printers.end() ? &*found : nullptr;
}

const CPrinterRecord* CPrinterList::FindByNames(const QString& device, const QString& driver, const QString& port) const
{
    const auto found = std::ranges::find_if(m_printers, [&](const CPrinterRecord& record) {
        return record.m_strDevice == device && record.m_strDriver == driver && record.m_strPort == port;
    });
    return found != m_printers.end() ? &*found : nullptr;
}

bool CPrinterList::IsDefaultPrinter(const QString& device)
{
    const std::optional<PrinterDefaults> defaults = GetPrinterDefaults();
    return defaults && defaults->device == device;
}

bool CPrinterList::GetDefaultNames(QString& device, QString& driver, QString& port)
{
    const std::optional<PrinterDefaults> defaults = GetPrinterDefaults();
    if (!defaults)
        return false;
    // Written only past the check, so the caller's strings keep their values when there are no
    // defaults.
    device = defaults->device;
    driver = defaults->driver;
    port = defaults->port;
    return true;
}

std::unique_ptr<CPrinterDC> CPrinterList::CreatePrinterContext(const CPrinterRecord& record)
{
    return CPrinterDC::ForPrinter(record.m_strDevice, record.m_devMode);
}

int CPrinterList::LoadPaperList()
{
    // Cleared first, so that without printer defaults the count is 0 and no papers of an earlier
    // printer remain.
    m_papers.clear();
    if (const std::optional<PrinterDefaults> defaults = GetPrinterDefaults())
        for (const PrinterPaper& paper : PrinterPapers(defaults->device))
            m_papers.push_back({paper.id, paper.size});
    return static_cast<int>(m_papers.size());
}

bool CPrinterList::GetPaper(int index, int& id, CSize& size, QString& name) const
{
    if (index < 0 || index >= static_cast<int>(m_papers.size()))
        return false;
    const CPaper& paper = m_papers[static_cast<std::size_t>(index)];
    id = paper.id;
    size = paper.size;
    name = PaperName(paper.id);
    return true;
}

bool CPrinterList::GetDefaultPaper(int& id, CSize& size, QString& name, int& orientation)
{
    const std::optional<PrinterDefaults> defaults = GetPrinterDefaults();
    if (!defaults)
        return false;
    // These three are filled before the context is tried, so they hold good values even when the
    // result is false for want of one.
    id = defaults->mode.paper;
    name = PaperName(id);
    orientation = defaults->mode.orientation;
    const std::unique_ptr<CPrinterDC> context = CPrinterDC::ForPrinter(defaults->device, defaults->mode);
    size = context ? context->PhysicalSize() : FallbackPaperPixels;
    return context && size.cx > 0 && size.cy > 0;
}

bool CPrinterList::SetDefaultPrinterMode(int orientation, int paper, int copies)
{
    std::optional<PrinterDefaults> defaults = GetPrinterDefaults();
    if (!defaults)
        return false;
    // The changes go into a copy, which other readers see only once SetPrinterDefaults stores it
    // whole.
    DevMode& mode = defaults->mode;
    // The orientation always takes effect.
    mode.orientation = orientation == DevMode::Landscape ? DevMode::Landscape : DevMode::Portrait;
    if (paper > 0 && paper != mode.paper) {
        mode.paper = paper;
        // The size is worked out from the mode itself, so the new paper number has to be in it
        // first.
        mode.paperSize = TenthsOfMillimetre(PaperOf(mode));
    }
    if (copies > 0)
        mode.copies = copies;
    SetPrinterDefaults(*defaults);
    return true;
}

bool CPrinterList::ShowPrintSetup(QWidget* parent)
{
    return RunPrintSetupDialog(parent);
}

QString CPrinterList::PaperName(int id)
{
    // Ids count from 1 and the table from 0: id 1 reads element 0, while 0, negative ids and those
    // past the table's end get the custom name.
    if (id < 1 || id > static_cast<int>(Str::PaperNames.size()))
        return Str::PaperCustom;
    return Str::PaperNames[static_cast<std::size_t>(id - 1)];
}

} // namespace kvx
