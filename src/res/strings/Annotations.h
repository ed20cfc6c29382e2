/*
 * Holds the wording around annotation objects as compile-time pairs of number and UTF-8 text,
 * which other code refers to by constant. Two entries are equal when their numbers are, whatever
 * their words, so a number must not be given to a second text. In the menu texts an ampersand
 * marks the next letter as the access key; it is part of the stored text and has to be handled or
 * removed where the text is shown outside a menu.
 */
#pragma once

#include "res/StringId.h"

#include <array>

/// Texts of the annotation objects, their context menu and their property pages.
namespace kvx::Str {

inline constexpr StringId DefaultFaceName{12549, "Arial"};
// An identifier and not wording for the user: clipboard formats are matched by name, so changing
// it would make a different format that no longer matches objects copied under the old one. The
// description after it is free of that rule.
inline constexpr StringId ObjectsClipboardFormat{12603, "REVODEZ5 Objects"};
inline constexpr StringId ObjectsClipboardDescription{14643, "Kelvox 7.0 Object"};
inline constexpr StringId FailedToCreateObject{12545,
                                               "Failed to create object. Make sure object is in system registry."};
inline constexpr StringId ClipboardObjectsDamaged{14797,
                                                  "The objects on the Clipboard are damaged and cannot be pasted."};
inline constexpr StringId AskShowAnnotationsForDrop{
    14799, "Annotation must be on in order to insert objects.\nWould you like it to be turned on?"};
inline constexpr StringId TextFileUnreadable{14800, "The text file cannot be read."};
inline constexpr StringId SelectionCannotBeCopied{14798,
                                                  "The selection cannot be copied whole, so nothing was copied."};

// The context menu of an object.
inline constexpr StringId MenuProperties{12619, "&Properties..."};
inline constexpr StringId MenuShade{12584, "Sha&de"};
inline constexpr StringId MenuShadeWhiteTransparent{12577, "&White Transparent"};
// W is already the access key of White Transparent, so this entry uses O.
inline constexpr StringId MenuShadeWhiteOpaque{12578, "White &Opaque"};
inline constexpr StringId MenuShadeBlack{12579, "&Black"};
inline constexpr StringId MenuShadeGray{12580, "&Gray"};
inline constexpr StringId MenuBorder{12585, "&Border"};
// The same words as MenuScalingNone under another number, 12581 against 12588, so the two do not
// compare equal.
inline constexpr StringId MenuBorderNone{12581, "&None"};
inline constexpr StringId MenuBorderSquare{12582, "&Square"};
inline constexpr StringId MenuBorderRound{12583, "&Round"};
inline constexpr StringId MenuLine{12587, "&Line"};
inline constexpr StringId MenuScaling{12586, "&Scaling"};
inline constexpr StringId MenuScalingNone{12588, "&None"};
inline constexpr StringId MenuScalingFit{12589, "&Fit in Window"};
inline constexpr StringId MenuScalingAspect{12590, "&Aspect Fit"};
inline constexpr StringId MenuFont{12604, "&Font"};
inline constexpr StringId MenuWhiteText{12594, "&White Text"};
inline constexpr StringId MenuBlackText{12595, "&Black Text"};
inline constexpr StringId MenuLeftJustify{12596, "&Left Justify"};
inline constexpr StringId MenuCenterJustify{12597, "&Center Justify"};
inline constexpr StringId MenuRightJustify{12598, "&Right Justify"};
// B is the access key of Black Text among the font entries, so Bold uses its o.
inline constexpr StringId MenuBold{12599, "B&old"};
inline constexpr StringId MenuItalic{12600, "&Italic"};
inline constexpr StringId MenuUnderline{12601, "&Underline"};
inline constexpr StringId MenuNormal{12602, "&Normal"};
inline constexpr StringId MenuEffects{12020, "Effects"};
inline constexpr StringId MenuSpelling{12593, "&Spelling..."};
inline constexpr StringId MenuMakeGroup{14591, "&Make Group"};
inline constexpr StringId MenuUngroup{14225, "&Ungroup"};
// C is the access key of Copy, so Cut uses its t.
inline constexpr StringId MenuCut{12612, "Cu&t"};
inline constexpr StringId MenuCopy{12613, "&Copy"};
inline constexpr StringId MenuDelete{12615, "&Delete"};

// The property pages.
inline constexpr StringId PropertiesTitle{14602, "Properties"};
inline constexpr StringId SelectGraphicTitle{12555, "Select Graphic"};
inline constexpr StringId FontSample{14705, "AaBbYyZz"};
inline constexpr StringId GraphicNameMissing{14795, "Enter the name of the graphic file."};
inline constexpr StringId ShadowBottomRight{14188, "Bottom Right"};
// The four numbers run on from 14188 in the order of the direction codes: code 0 is Bottom Right,
// code 1 is this one, and code 3 is 14191, Top Left. The order of the array has to stay the same
// as the codes.
inline constexpr StringId ShadowBottomLeft{14189, "Bottom Left"};
inline constexpr StringId ShadowTopRight{14190, "Top Right"};
inline constexpr StringId ShadowTopLeft{14191, "Top Left"};
/// Indexed by the direction code of a drop shadow.
inline constexpr std::array ShadowDirections{ShadowBottomRight, ShadowBottomLeft, ShadowTopRight, ShadowTopLeft};

// The File Attributes page.
inline constexpr StringId NoFile{14340, "No file"};
inline constexpr StringId AttributeNormal{14326, "Normal"};
// From here to Archive the order is that of the DOS attribute bits: Read Only 0x01, Hidden 0x02,
// System 0x04, Volume 0x08, Directory 0x10 and Archive 0x20.
inline constexpr StringId AttributeReadOnly{14327, "Read Only"};
inline constexpr StringId AttributeHidden{14328, "Hidden"};
inline constexpr StringId AttributeSystem{14329, "System"};
inline constexpr StringId AttributeVolume{14330, "Volume"};
inline constexpr StringId AttributeDirectory{14331, "Directory"};
inline constexpr StringId AttributeArchive{14332, "Archive"};

} // namespace kvx::Str
