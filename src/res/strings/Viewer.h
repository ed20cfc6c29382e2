/*
 * Supplies the viewer's visible texts, and the key names of stored toolbar layouts, as
 * compile-time constants that pair a string number with its text. Three arrays gather some of them
 * so that a code can be used as an index: region types, unit names and tool names. These arrays
 * copy the constants declared above them, so a constant must come before its array. In all three
 * the numbers are consecutive, which makes an entry's index its number less that of the first
 * entry.
 */
#pragma once

#include "res/StringId.h"

#include <array>

/// Texts of the viewer's frames, views, tools and bars.
namespace kvx::Str {

// The print job has its own number for the same word, so the two texts can be changed apart from
// each other.
inline constexpr StringId UntitledDocument{14195, "Untitled"};
/// The name of a print job whose document has none.
inline constexpr StringId UntitledPrintJob{14701, "Untitled"};
// Three pairs of description and pattern, separated by bars. This list ends in a single bar while
// BitmapFilesFilter ends in two, so code that splits filters meets both endings.
inline constexpr StringId SaveTextFilter{35049, "RTF (*.rtf)|*.rtf|Text (*.txt)|*.txt|Others (*.*)|*.*|"};
inline constexpr StringId GridPropertiesTitle{1025, "Grid Properties"};
inline constexpr StringId InsertTextFileTitle{1101, "Insert Text File"};
inline constexpr StringId InsertTextFileFilter{1102, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|"};
// The ampersand marks the access key, here x, and is not part of the visible words. A literal
// ampersand would have to be doubled.
inline constexpr StringId MenuExitPreview{12647, "E&xit Preview"};
inline constexpr StringId GoToPageTitle{13568, "Go To Page"};

// Merging and making stamps.
inline constexpr StringId AskMerge{1015, "Merging places objects directly into the image.\nYou will not be able to "
                                         "change any objects that have been merged.\nContinue?"};
inline constexpr StringId NothingToMerge{1016, "No selections to merge."};
inline constexpr StringId CannotSaveStamp{1062, "Cannot save stamp."};
inline constexpr StringId CannotMakeStamp{1063, "Cannot make stamp."};
inline constexpr StringId BitmapFilesFilter{14704, "Bitmap Files (*.bmp)|*.bmp||"};

// The context menus of the view and of the image area.
inline constexpr StringId MenuView100{12564, "&100%"};
inline constexpr StringId MenuView50{12565, "&50%"};
inline constexpr StringId MenuView25{12566, "&25%"};
inline constexpr StringId MenuViewWholePage{12567, "&View Whole Page"};
// The access key is i, since v already belongs to MenuViewWholePage.
inline constexpr StringId MenuViewPageWidth{12568, "V&iew Page Width"};
inline constexpr StringId MenuZoomIn{12569, "&Zoom In"};
inline constexpr StringId MenuEnhanceView{12574, "&Enhance View"};
inline constexpr StringId MenuInvertDisplay{12575, "In&vert Display"};
inline constexpr StringId MenuFileAttributes{14325, "File Attributes"};
inline constexpr StringId MenuPaste{12614, "&Paste"};
inline constexpr StringId MenuDuplicate{12616, "Du&plicate"};
inline constexpr StringId MenuInvert{12617, "&Invert"};
inline constexpr StringId MenuCleanup{12618, "C&leanup..."};

// The bars. A toolbar's id is the number of its name.
inline constexpr StringId HorzScrollBar{1067, "HorzScrollBar"};
inline constexpr StringId VertScrollBar{1068, "VertScrollBar"};
inline constexpr StringId ToolbarPropertiesTitle{1132, "Toolbar Properties"};
// The number 1210 serves as both the string's number and the toolbar's id, so renumbering the text
// also renumbers the bar. The same holds for the other toolbar names below.
inline constexpr StringId CommandToolbar{1210, "Kelvox Command Toolbar"};
inline constexpr StringId UtilityToolbar{1215, "Kelvox Utility Toolbar"};
inline constexpr StringId AlignmentToolbar{1220, "Kelvox Alignment Toolbar"};
inline constexpr StringId DrawingToolbar{1225, "Kelvox Drawing Toolbar"};
inline constexpr StringId FontToolbar{1230, "Kelvox Font Toolbar"};
inline constexpr StringId ExitToolbar{1300, "OCR Exit Toolbar"};
inline constexpr StringId OcrManualSelectToolbar{1280, "OCR Manual Select Toolbar"};
inline constexpr StringId OcrEditToolbar{1265, "OCR Edit Toolbar"};
inline constexpr StringId OcrFontToolbar{1270, "OCR Font Toolbar"};

// The names under which a toolbar layout is stored.
inline constexpr StringId LayoutNumToolbars{24593, "NumToolbars"};
// This and the other Layout constants are keys for stored data, not words for the user.
// Translating or respelling one means that a layout stored under the old key is no longer found
// under the new one.
inline constexpr StringId LayoutStyle{24611, "Style"};
inline constexpr StringId LayoutVisible{24621, "Visible"};
inline constexpr StringId LayoutToolbar{24595, "Toolbar"};
inline constexpr StringId LayoutToolbarId{24613, "ToolbarID"};
inline constexpr StringId LayoutName{24597, "Name"};
inline constexpr StringId LayoutNumIds{24601, "NumIDs"};
inline constexpr StringId LayoutIntIds{24603, "IntIDs"};
inline constexpr StringId LayoutNumCurData{24605, "NumCurData"};
inline constexpr StringId LayoutCurData{24607, "CurData"};
inline constexpr StringId LayoutFloat{24615, "Float"};
inline constexpr StringId LayoutDockedTo{24606, "DockedTo"};
inline constexpr StringId LayoutReadOnly{24623, "ReadOnly"};
inline constexpr StringId LayoutType{24670, "Type"};
inline constexpr StringId LayoutHFixSize{1186, "HFixSize"};
inline constexpr StringId LayoutNonRemovable{24675, "NonRemovable"};
inline constexpr StringId LayoutPoint{24617, "Point"};

// Customising the toolbars.
inline constexpr StringId CustomizeToolbar{24680, "&Customize..."};
inline constexpr StringId CustomizeToolbarTitle{24681, "Customize Toolbar"};
// The labels and buttons from here to MoveButtonDown use twelve different access letters: T, M, N,
// D, L, I, V, B, A, R, U and O. A further control shown beside them needs a letter outside this
// set, or Alt with that letter becomes ambiguous.
inline constexpr StringId ToolbarListLabel{24682, "&Toolbars:"};
inline constexpr StringId ToolbarNameLabel{24683, "Toolbar na&me:"};
inline constexpr StringId NewToolbar{24684, "&New"};
inline constexpr StringId DeleteToolbar{24685, "&Delete"};
inline constexpr StringId LargeButtons{24686, "&Large buttons"};
inline constexpr StringId ShowToolTips{24687, "Show toolt&ips"};
inline constexpr StringId AvailableButtons{24688, "A&vailable buttons:"};
inline constexpr StringId ToolbarButtons{24689, "&Buttons on the toolbar:"};
inline constexpr StringId AddButton{24690, "&Add ->"};
inline constexpr StringId RemoveButton{24691, "<- &Remove"};
inline constexpr StringId MoveButtonUp{24692, "Move &Up"};
inline constexpr StringId MoveButtonDown{24693, "Move D&own"};
inline constexpr StringId ButtonSeparator{24694, "Separator"};
// The %d takes one int, so 3 gives "Toolbar 3". A changed text must keep exactly one such
// placeholder.
inline constexpr StringId DefaultNewToolbarName{24695, "Toolbar %d"};

// The kinds of region on the region-type toolbar.
inline constexpr StringId RegionGeneral{34, "General"};
// Index 1 in RegionTypes. The numbers run from 34, so RegionTelephone, 37, stands at index 3.
inline constexpr StringId RegionNumber{35, "Number"};
inline constexpr StringId RegionMoney{36, "Money"};
inline constexpr StringId RegionTelephone{37, "Telephone #"};
inline constexpr StringId RegionDate{38, "Date"};
inline constexpr StringId RegionTime{39, "Time"};
inline constexpr StringId RegionRomanNumeral{40, "Roman Numeral"};
/// In the order of the list.
inline constexpr std::array RegionTypes{RegionGeneral, RegionNumber, RegionMoney,       RegionTelephone,
                                        RegionDate,    RegionTime,   RegionRomanNumeral};

// The status bar.
inline constexpr StringId StatusCurrentPage{1024, "Current page / Pages"};
inline constexpr StringId StatusNoSelection{1032, "No selection"};
inline constexpr StringId StatusObjectSize{1033, "Object size"};
inline constexpr StringId StatusSelecting{1034, "Selecting"};
inline constexpr StringId StatusResizing{1035, "Resizing"};
inline constexpr StringId StatusCreating{1037, "Creating"};
inline constexpr StringId StatusGroupSize{1038, "Group size"};
inline constexpr StringId AnotherProcessInProgress{1065, "Another process in progress"};
inline constexpr StringId CapsLockIndicator{14706, "CAP"};
inline constexpr StringId NumLockIndicator{14707, "NUM"};
inline constexpr StringId ScrollLockIndicator{14708, "SCRL"};

// Units of measurement.
inline constexpr StringId UnitsInches{12010, "inches"};
// Units code 1 in UnitNames, being 12011 less 12010. A new unit belongs at the end of that array,
// since one put in the middle would shift the codes after it.
inline constexpr StringId UnitsMillimetres{12011, "mm"};
inline constexpr StringId UnitsCentimetres{12012, "cm"};
inline constexpr StringId UnitsPixels{12013, "pixels"};
inline constexpr StringId UnitsPicas{12014, "picas"};
/// Indexed by the units code.
inline constexpr std::array UnitNames{UnitsInches, UnitsMillimetres, UnitsCentimetres, UnitsPixels, UnitsPicas};

// The drawing tools, as the status bar names them.
inline constexpr StringId ToolSelect{1110, "Select"};
inline constexpr StringId ToolLine{1111, "Line"};
// The text is shortened for the status bar and differs from the constant's name, as with several
// tools below. Look a tool up by its shape index, not by its text.
inline constexpr StringId ToolBox{1112, "Rect."};
inline constexpr StringId ToolEllipse{1113, "Oval"};
inline constexpr StringId ToolPolygon{1114, "Polygon"};
inline constexpr StringId ToolFreehand{1115, "Freehand"};
inline constexpr StringId ToolGraphic{1116, "Graphics"};
inline constexpr StringId ToolStamp{1117, "Stamp"};
inline constexpr StringId ToolTextBox{1118, "Reg.text"};
inline constexpr StringId ToolFillBox{1119, "Fill text"};
inline constexpr StringId ToolFlexiText{1120, "Text"};
inline constexpr StringId ToolTruetype{1121, "Truetype"};
inline constexpr StringId ToolBitBox{1122, "bitBox"};
inline constexpr StringId ToolZoom{1123, "Zoom"};
inline constexpr StringId ToolBorder{1124, "Border"};
inline constexpr StringId ToolPencil{1125, "Pencil"};
// The last of seventeen tools, at index 16, which is 1126 less 1110. ToolNames has no entry beyond
// it, so a new drawing shape needs its name appended there before it is used as an index.
inline constexpr StringId ToolEraser{1126, "Erase"};
/// Indexed by the drawing shape.
inline constexpr std::array ToolNames{ToolSelect,  ToolLine,  ToolBox,     ToolEllipse, ToolPolygon,   ToolFreehand,
                                      ToolGraphic, ToolStamp, ToolTextBox, ToolFillBox, ToolFlexiText, ToolTruetype,
                                      ToolBitBox,  ToolZoom,  ToolBorder,  ToolPencil,  ToolEraser};

} // namespace kvx::Str
