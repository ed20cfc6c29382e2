#pragma once

#include "platform/Geometry.h"
#include "print/PrintInfo.h"
#include "print/PrintNotifier.h"
#include "print/PrinterList.h"
#include "print/controller/PageManData.h"

#include <kvxview/PrintController.h>

#include <QString>

#include <atomic>
#include <memory>
#include <optional>

namespace kvx {

class CPrinterDC;

/// The states of a controller's print.
namespace ControllerState {
inline constexpr int Preparing = 0;
/// The document has started.
inline constexpr int Printing = 1;
inline constexpr int Cancelled = 2;
/// A sheet was missing, or the printer did not take a sheet or the document.
inline constexpr int Failed = 3;
inline constexpr int Completed = 4;
} // namespace ControllerState

/// What one print of a controller asks for.
struct CControllerRequest {
    std::shared_ptr<CPageManData> pages;
    /// Hears (PagePrinted, sheet − 1) before each sheet and once after the last.
    CPrintNotifier progress;
    /// Empty for "Untitled".
    QString documentName;
    /// Shows the print dialog first.
    bool ask = false;
    /// The printer that the host chose, or none for the default printer.
    std::optional<CPrinterRecord> printer;
};

/// One print of a controller, on its worker: finds the printer, starts the document, prints the range of sheets
/// forwards or backwards with the host's images and callbacks, testing before each sheet whether the run has been
/// stopped or the user has cancelled, and ends the document. A cancelled or failed print leaves no output.
class CPrintControllerJob {
public:
    CPrintControllerJob() = default;
    virtual ~CPrintControllerJob() = default;
    CPrintControllerJob(const CPrintControllerJob&) = delete;
    CPrintControllerJob& operator=(const CPrintControllerJob&) = delete;

    /// One print. Returns the state it ended in: Preparing when nothing started, with no message, or when the document
    /// could not start, after the message; Completed when every sheet of the range reached the printer.
    int PrintPages(const CControllerRequest& request);
    [[nodiscard]] int State() const { return m_state; }

    /// What a page manager shares with the prints that read it.
    [[nodiscard]] static std::shared_ptr<CPageManData> DataOf(const CFxPrintPageMan& manager)
    {
        return manager.m_private;
    }

protected:
    /// Once the printer is there, before the document starts: the range ends at the last sheet and the current
    /// sheet is the first.
    virtual void OnBeginPrinting(CPrinterDC& printer, CPrintInfo& info);

private:
    [[nodiscard]] bool DoPreparePrinting(CPrintInfo& info, const CControllerRequest& request);
    /// The run has been stopped, or the user has cancelled; the state then is Cancelled.
    [[nodiscard]] bool IsCancelled();
    /// Prints `copy`, which is sheet `sheet` as it was when it came to print; `live` is the manager's own.
    void PrintSheet(CPrinterDC& printer, CPageManData& pages, int sheet, CControllerSheet& copy,
                    const std::shared_ptr<CControllerSheet>& live);

    std::atomic<int> m_state = ControllerState::Preparing;
    int m_sheetCount = 0;
};

/// The host's rectangles and ours are alike: right and bottom are not part of them.
[[nodiscard]] KvxRect ToKvxRect(const CRect& rect);
[[nodiscard]] CRect FromKvxRect(const KvxRect& rect);

} // namespace kvx
