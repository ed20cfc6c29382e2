#pragma once

#include "res/StringId.h"

/// Texts of printing.
namespace kvx::Str {

/// The header fields that a new header starts with: labels and empty values, one a line.
inline constexpr StringId DefaultHeaderText{907, "To:\n\nFrom:\n\nSent:\n\nPages:\n\nSubject:\n\n"};
/// The status line of the page loops, with the sheet's number.
inline constexpr StringId PrintingPage{14703, "Printing page %d"};

} // namespace kvx::Str
