#pragma once

#include "platform/Geometry.h"
#include "platform/print/PrinterDC.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kvx {

/// The print dialog's flags that callers give, with the values that Windows gives them.
namespace PrintDialogFlag {
inline constexpr std::uint32_t NoSelection = 0x00000004;      ///< PD_NOSELECTION
inline constexpr std::uint32_t NoPageNums = 0x00000008;       ///< PD_NOPAGENUMS
inline constexpr std::uint32_t PrintToFile = 0x00000020;      ///< PD_PRINTTOFILE: set when a file was chosen
inline constexpr std::uint32_t UseDevModeCopies = 0x00040000; ///< PD_USEDEVMODECOPIES
inline constexpr std::uint32_t HidePrintToFile = 0x00100000;  ///< PD_HIDEPRINTTOFILE
} // namespace PrintDialogFlag

/// The first and last page numbers that a print dialog offers.
inline constexpr unsigned FirstPrintPage = 1;
inline constexpr unsigned LastPrintPage = 0xFFFF;

/// What the print dialog was given and what it chose: the range, the copies and the printer context of a run.
struct CPrintDialogSettings {
    std::uint32_t flags = PrintDialogFlag::NoSelection | PrintDialogFlag::UseDevModeCopies;
    unsigned minPage = FirstPrintPage;
    unsigned maxPage = LastPrintPage;
    unsigned fromPage = FirstPrintPage;
    unsigned toPage = LastPrintPage;
    /// The chosen queue's name, or empty for a file.
    QString device;
    /// "CUPS" for a queue; empty for a file.
    QString port;
    /// The PDF file chosen in the dialog, which the printer context writes.
    QString outputFile;
    DevMode devMode;
    /// Made by the dialog, or from the printer defaults; the run draws on it.
    std::unique_ptr<CPrinterDC> printerDC;
};

/// The print information of one run, as the run and its views share it.
struct CPrintInfo {
    CPrintDialogSettings dialog;
    bool preview = false;
    bool continuePrinting = true;
    unsigned currentPage = FirstPrintPage;
    unsigned previewPages = 1;
    QString pageDescription;
    /// The printable area in the context's logical units.
    CRect drawRect;

    [[nodiscard]] unsigned GetMinPage() const { return dialog.minPage; }
    [[nodiscard]] unsigned GetMaxPage() const { return dialog.maxPage; }
    [[nodiscard]] unsigned GetFromPage() const { return dialog.fromPage; }
    [[nodiscard]] unsigned GetToPage() const { return dialog.toPage; }
};

} // namespace kvx
