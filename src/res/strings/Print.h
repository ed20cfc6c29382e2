#pragma once

#include "res/StringId.h"

/// Texts of printing.
namespace kvx::Str {

/// The header fields that a new header starts with: labels and empty values, one a line.
inline constexpr StringId DefaultHeaderText{907, "To:\n\nFrom:\n\nSent:\n\nPages:\n\nSubject:\n\n"};
/// The page setup of the viewer's printing, and of the sheet.
inline constexpr StringId PageSetupTitle{900, "Page Setup"};
/// The orientation of paper that lies across.
inline constexpr StringId Landscape{14702, "Landscape"};
/// The status line of the page loops, with the sheet's number.
inline constexpr StringId PrintingPage{14703, "Printing page %d"};

// The printing dialog, which is up while a document prints: "Printing" the document "on the" printer "on" its port,
// or "to file" and the file's name.
inline constexpr StringId PrintingDialogPrinting{13901, "Printing"};
inline constexpr StringId PrintingDialogOnThe{13902, "on the"};
inline constexpr StringId PrintingDialogOnPort{13903, "on %1"};
inline constexpr StringId PrintingDialogToFile{13904, "to file %1"};

// The print preview's tool bar: the name of the bar, and the text of its page button while two sheets are shown.
inline constexpr StringId PreviewToolBar{14740, "Print Preview"};
inline constexpr StringId PreviewOnePage{14741, "&One Page"};

/// An item of the host's print job whose file is of no kind that prints.
inline constexpr StringId UnknownFormat{14720, "Unknown format"};

/// A document that could not be started, or that the printer or the file did not take.
inline constexpr StringId FailedToStartPrint{61702, "The document could not be printed."};

// The alignments of a header or footer, in the order of their stored values.
inline constexpr StringId AlignmentLeft{904, "Left"};
inline constexpr StringId AlignmentCenter{905, "Center"};
inline constexpr StringId AlignmentRight{906, "Right"};

} // namespace kvx::Str
