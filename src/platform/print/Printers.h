#pragma once

#include "platform/Geometry.h"
#include "platform/print/PrinterDC.h"

#include <QString>

#include <optional>
#include <vector>

namespace kvx {

/// The port of every queue: they are all reached through CUPS.
inline constexpr char CupsPort[] = "CUPS";

/// A CUPS destination, as Qt lists it.
struct PrinterQueue {
    QString name;
    QString makeAndModel;
    /// Shared from another server rather than one of this machine's.
    bool remote = false;
    /// The queue's default paper, portrait, one copy.
    DevMode defaults;
};

/// A paper that a queue offers: its number as Windows counts papers, and its size in tenths of a millimetre.
struct PrinterPaper {
    int id = 0;
    CSize size;
};

/// The installed queues. Asked anew at each call, so a queue added meanwhile is there.
[[nodiscard]] std::vector<PrinterQueue> ListPrinterQueues();
/// The queue of that name. Qt's printer silently takes the default queue for a name it does not know, so every
/// name is looked up here before it reaches Qt.
[[nodiscard]] std::optional<PrinterQueue> FindPrinterQueue(const QString& name);
/// CUPS's default destination, if there is one.
[[nodiscard]] std::optional<PrinterQueue> DefaultPrinterQueue();
/// The papers that the queue offers; none for a queue that is not installed.
[[nodiscard]] std::vector<PrinterPaper> PrinterPapers(const QString& name);

} // namespace kvx
