#pragma once

#include "res/StringId.h"

#include <array>

/// Texts of the dialogs that start a new cover page.
namespace kvx::Str {

// The New Cover Page dialog, which asks for the length of the page.
inline constexpr StringId NewCoverPageTitle{13595, "New Cover Page"};
inline constexpr StringId CoverSizeLetter{12005, "Letter (11 inch)"};
inline constexpr StringId CoverSizeLegal{12006, "Legal (14 inch)"};
inline constexpr StringId CoverSizeHalfPage{12007, "Half Page (5.5 inch)"};
inline constexpr StringId CoverSizeA4{12008, "A4 (297mm)"};
inline constexpr StringId CoverSizeCustom{12009, "Custom"};
/// Indexed by CoverPageSize.
inline constexpr std::array CoverSizeNames{CoverSizeLetter, CoverSizeLegal, CoverSizeHalfPage, CoverSizeA4,
                                           CoverSizeCustom};
inline constexpr StringId CoverLengthInches{12015, "Cover page length must be between 1.03\nand 17.34 inches."};
inline constexpr StringId CoverLengthMillimetres{12016, "Cover page length must be between 26\nand 440 mm."};
inline constexpr StringId CoverLengthCentimetres{12017, "Cover page length must be between 2.6\nand 44 cm."};
inline constexpr StringId CoverLengthPixels{12018, "Cover page length must be between 200\nand 3400 pixels."};
inline constexpr StringId CoverLengthPicas{12019, "Cover page length must be between 6.2\nand 104 picas."};
/// Indexed by the units code.
inline constexpr std::array CoverLengthRanges{CoverLengthInches, CoverLengthMillimetres, CoverLengthCentimetres,
                                              CoverLengthPixels, CoverLengthPicas};

} // namespace kvx::Str
