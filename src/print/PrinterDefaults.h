#pragma once

#include "platform/print/PrinterDC.h"

#include <QString>

#include <optional>

namespace kvx {

/// The application's default printer and how it prints, which every print path shares.
struct PrinterDefaults {
    QString device;
    QString driver;
    QString port;
    DevMode mode;
};

/// The printer defaults, safe to read and change from any thread; a run takes a copy when it starts. At first they
/// are CUPS's default destination with its default paper, portrait, one copy; without such a destination there are
/// none, and the print dialog is the way to a printer.
[[nodiscard]] std::optional<PrinterDefaults> GetPrinterDefaults();
void SetPrinterDefaults(const PrinterDefaults& defaults);
/// Forgets the defaults, so that the next reader finds CUPS's default destination again.
void ResetPrinterDefaults();

} // namespace kvx
