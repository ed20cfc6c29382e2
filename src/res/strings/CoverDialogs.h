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

// The list of designs that a new cover page can start from, and the wizard that follows it.
inline constexpr StringId NewCoverTemplateTitle{13583, "New Cover Page"};
inline constexpr StringId DesignYourOwn{14143, "Design your own"};
inline constexpr StringId DesignInvoice{14144, "Invoice"};
inline constexpr StringId DesignEmployeeApplication{14145, "Employee Application"};
inline constexpr StringId DesignPurchaseOrder{14146, "Purchase Order"};
inline constexpr StringId DesignBirthdayCard{14147, "Birthday Card"};
inline constexpr StringId DesignCongratulations{14148, "Congratulations"};
inline constexpr StringId DesignInvitation{14149, "Invitation"};
/// In the order of the list.
inline constexpr std::array CoverDesignNames{DesignYourOwn,       DesignInvoice,      DesignEmployeeApplication,
                                             DesignPurchaseOrder, DesignBirthdayCard, DesignCongratulations,
                                             DesignInvitation};
inline constexpr StringId WizardDone{14160, "Done"};
inline constexpr StringId WizardCancel{14161, "Cancel"};
inline constexpr StringId WizardNext{14162, "Next"};
inline constexpr StringId WizardPrevious{14163, "Previous"};

} // namespace kvx::Str
