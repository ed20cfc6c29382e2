/*
 * Keeps one process-wide set of printer defaults behind a mutex, filled by the first read unless a
 * caller has set it before.
 */
#include "print/PrinterDefaults.h"

#include "platform/print/Printers.h"

#include <mutex>

namespace kvx {
namespace {

std::mutex guard;
std::optional<PrinterDefaults> defaults;
bool known = false;

} // namespace

std::optional<PrinterDefaults> GetPrinterDefaults()
{
    const std::lock_guard lock(guard);
    if (!known) {
        // Set before the query, so that finding no default queue is remembered too and CUPS is not
        // asked again until a reset.
        known = true;
        if (const std::optional<PrinterQueue> queue = DefaultPrinterQueue())
            defaults =
                PrinterDefaults{queue->name, queue->makeAndModel, QString::fromLatin1(CupsPort), queue->defaults};
    }
    return defaults;
}

void SetPrinterDefaults(const PrinterDefaults& chosen)
{
    const std::lock_guard lock(guard);
    defaults = chosen;
    known = true;
}

void ResetPrinterDefaults()
{
    const std::lock_guard lock(guard);
    defaults.reset();
    known = false;
}

} // namespace kvx
