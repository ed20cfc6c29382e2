#pragma once

class QWidget;

namespace kvx {

struct CPrintInfo;

/// The print dialog, shown on the user-interface thread whichever thread asks (a worker through the hand-off, its
/// stop answering Cancel): from the printer defaults and the information's range, it offers
/// the CUPS queues and "Print to File (PDF)" (unless PrintDialogFlag::HidePrintToFile is given while a queue exists),
/// a page range and copies. On OK it writes from, to, copies, the chosen printer and a printer context into the
/// information, and a chosen queue with its paper, orientation and copies becomes the printer defaults; a file leaves
/// them. "All" is 1 to 0xFFFF; a page list prints from its first to its last page. Returns whether it was confirmed.
[[nodiscard]] bool RunPrintDialog(QWidget* owner, CPrintInfo& info);

/// The same dialog for choosing a printer alone, without a range or a file: a queue chosen there, with its paper,
/// orientation and copies, becomes the printer defaults. Shown on the user-interface thread as that one is. Returns
/// whether it was confirmed.
bool RunPrintSetupDialog(QWidget* owner);

} // namespace kvx
