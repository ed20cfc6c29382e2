#pragma once

#include "platform/window/Command.h"

#include <span>

namespace kvx {

/// The command table: menu text, prompt, tip and icon of every command that a user can see.
[[nodiscard]] std::span<const CommandInfo> AllCommands();

/// The row of a command; null when it has none.
[[nodiscard]] const CommandInfo* FindCommand(CommandId id);

/// The commands that can be put on a toolbar, in the order in which they are offered.
[[nodiscard]] std::span<const CommandId> ToolbarCommands();

/// Gives menu items and buttons their texts and icons. Called before the first of them is made.
void InstallCommandTable();

} // namespace kvx

/// The numbers reach hosts and saved toolbar layouts, so they never change.
namespace kvx::Cmd {

// File.
inline constexpr CommandId FileNew{57600};
inline constexpr CommandId FileOpen{57601};
inline constexpr CommandId FileRevert{51792};
inline constexpr CommandId FileSave{57603};
inline constexpr CommandId FileSaveAs{57604};
inline constexpr CommandId FilePageSetup{40001};
inline constexpr CommandId FilePrint{57607};
inline constexpr CommandId FilePrintPreview{57608};
inline constexpr CommandId FileExport{51791};
inline constexpr CommandId FileMerge{51901};
inline constexpr CommandId FileAttributes{14324};
inline constexpr CommandId FileExit{51923};

// Edit.
inline constexpr CommandId EditUndo{57643};
inline constexpr CommandId EditCut{57635};
inline constexpr CommandId EditCopy{57634};
inline constexpr CommandId EditPaste{57637};
inline constexpr CommandId EditPasteLink{57638};
inline constexpr CommandId EditPasteSpecial{57639};
inline constexpr CommandId EditPasteTextFile{51887};
inline constexpr CommandId EditPasteBitmap{51903};
inline constexpr CommandId EditClear{57632};
inline constexpr CommandId EditSelectAll{51906};
inline constexpr CommandId EditDuplicate{51911};
inline constexpr CommandId EditInvert{51912};
inline constexpr CommandId EditMakeStamp{1014};
inline constexpr CommandId EditBitsCleanup{51793};
inline constexpr CommandId EditLinks{57857};
inline constexpr CommandId EditConvert{57858};
inline constexpr CommandId EditObjectVerb{57872};
inline constexpr CommandId CancelEdit{40002};

// View.
inline constexpr CommandId ViewAnnotation{41209};
inline constexpr CommandId ViewPageSwitch{41210};
inline constexpr CommandId ViewAnnotationChange{41211};
inline constexpr CommandId ViewToolbars{51782};
inline constexpr CommandId ViewStatusBar{51781};
inline constexpr CommandId View100{51771};
inline constexpr CommandId View50{51772};
inline constexpr CommandId View25{51773};
inline constexpr CommandId ViewWholePage{51774};
inline constexpr CommandId ViewPageWidth{51775};
inline constexpr CommandId ViewZoomRect{51776};
inline constexpr CommandId ViewZoomOut{51880};
inline constexpr CommandId ViewZoomIn{51881};
inline constexpr CommandId ViewInvertDisplay{51780};
inline constexpr CommandId ViewEnhance{51779};
inline constexpr CommandId ViewMiniature{51778};
inline constexpr CommandId ViewShowGraphics{51909};
inline constexpr CommandId ViewFastDisplay{51910};
inline constexpr CommandId ViewGrid{51907};
inline constexpr CommandId ViewAllPages{51777};
inline constexpr CommandId ViewMargin{51888};
inline constexpr CommandId ShowMiniviewPages{1017};
inline constexpr CommandId ReturnToPageView{1018};

// Pages.
inline constexpr CommandId PageNext{51783};
inline constexpr CommandId PagePrevious{51784};
inline constexpr CommandId PageFirst{51796};
inline constexpr CommandId PageLast{51797};
inline constexpr CommandId PageGoTo{51795};
inline constexpr CommandId RotateRight{51785};
inline constexpr CommandId Rotate180{51786};
inline constexpr CommandId RotateLeft{51787};
inline constexpr CommandId RotateAllRight{51788};
inline constexpr CommandId RotateAll180{51789};
inline constexpr CommandId RotateAllLeft{51790};

// Insert.
inline constexpr CommandId InsertTextFile{42005};
inline constexpr CommandId InsertPicture{42006};
inline constexpr CommandId InsertObject{57856};

// Fields of a cover page, in the order of the field token table.
inline constexpr CommandId FieldDate{51850};
inline constexpr CommandId FieldTime{51851};
inline constexpr CommandId FieldPages{51852};
inline constexpr CommandId FieldSenderName{51853};
inline constexpr CommandId FieldNotes{51854};
inline constexpr CommandId FieldMisc{51855};
inline constexpr CommandId FieldRecipientName{51856};
inline constexpr CommandId FieldRecipientFax{51857};
inline constexpr CommandId FieldRecipientCompany{51858};
inline constexpr CommandId FieldRecipientFirstName{51859};
inline constexpr CommandId FieldRecipientLastName{51860};
inline constexpr CommandId FieldRecipientVoice{51861};
inline constexpr CommandId FieldBillingCode{51862};
inline constexpr CommandId FieldSubject{51863};
inline constexpr CommandId FieldSenderCompany{51864};
inline constexpr CommandId FieldSenderFax{51865};
inline constexpr CommandId FieldSenderVoice{51866};
inline constexpr CommandId FieldRecipientTitle{51867};
inline constexpr CommandId FieldRecipientCity{51868};
inline constexpr CommandId FieldRecipientState{51869};
inline constexpr CommandId FieldRecipientZip{51870};
inline constexpr CommandId FieldRecipientAddress1{51871};
inline constexpr CommandId FieldRecipientAddress2{51872};
inline constexpr CommandRange Fields{FieldDate, FieldRecipientAddress2};
inline constexpr CommandId NextField{51915};
inline constexpr CommandId PreviousField{51916};
inline constexpr CommandId FirstField{51919};
inline constexpr CommandId LastField{51920};

// Format.
inline constexpr CommandId FormatProperties{42001};
inline constexpr CommandId FormatFont{42002};
inline constexpr CommandId FormatEffects{42017};
inline constexpr CommandId FormatGraphic{51844};
inline constexpr CommandId FormatLine{14598};
inline constexpr CommandId AnnotationFont{51798};
inline constexpr CommandId FontFace{41207};
inline constexpr CommandId FontSize{41208};
inline constexpr CommandId ShadeWhiteTransparent{51804};
inline constexpr CommandId ShadeWhiteOpaque{51805};
inline constexpr CommandId ShadeBlack{51806};
inline constexpr CommandId ShadeGray{51807};
inline constexpr CommandId BorderNone{51808};
inline constexpr CommandId BorderSquare{51809};
inline constexpr CommandId BorderRound{51810};
inline constexpr CommandId TextWhite{51811};
inline constexpr CommandId TextBlack{51812};
inline constexpr CommandId TextLeft{51813};
inline constexpr CommandId TextCenter{51814};
inline constexpr CommandId TextRight{51815};
inline constexpr CommandId TextBold{51816};
inline constexpr CommandId TextItalic{51817};
inline constexpr CommandId TextUnderline{51818};
inline constexpr CommandId TextNormal{51819};
inline constexpr CommandId ArrowBeginning{51824};
inline constexpr CommandId ArrowEnd{51825};
inline constexpr CommandId ArrowBoth{51826};
inline constexpr CommandId ArrowNone{51827};
inline constexpr CommandId LineDashed{51828};
inline constexpr CommandId LineSingle{51829};
inline constexpr CommandId LineDouble{51830};
inline constexpr CommandId LineTriple{51831};
inline constexpr CommandId LineQuadruple{51832};
inline constexpr CommandId LineDotted{51833};
inline constexpr CommandId LineDashDot{51834};
inline constexpr CommandId ScalingNone{51840};
inline constexpr CommandId ScalingFit{51841};
inline constexpr CommandId ScalingAspect{51842};

// Drawing tools.
inline constexpr CommandId ToolSelect{51823};
inline constexpr CommandId ToolLine{51820};
inline constexpr CommandId ToolBox{51821};
inline constexpr CommandId ToolEllipse{51822};
inline constexpr CommandId ToolPolygon{51847};
inline constexpr CommandId ToolFreehand{51843};
inline constexpr CommandId ToolGraphic{51845};
inline constexpr CommandId ToolStamp{51848};
inline constexpr CommandId ToolTextBox{51846};
inline constexpr CommandId ToolFillBox{52002};
inline constexpr CommandId ToolFlexiText{51849};
inline constexpr CommandId ToolTruetype{52001};
inline constexpr CommandId ToolZoom{52000};
inline constexpr CommandId ToolBorder{52003};

// Tools that work on the page image.
inline constexpr CommandId PageMove{1070};
inline constexpr CommandId PageSelectArea{51883};
inline constexpr CommandId Pencil{52033};
inline constexpr CommandId PencilWidth1{52035};
inline constexpr CommandId PencilWidth2{52036};
inline constexpr CommandId PencilWidth3{52037};
inline constexpr CommandId PencilDotted{52038};
inline constexpr CommandId Eraser{52034};
inline constexpr CommandId EraserWidth2{52040};
inline constexpr CommandId EraserWidth4{52041};
inline constexpr CommandId EraserWidth6{52042};
inline constexpr CommandId EraserWidth8{52043};
inline constexpr CommandId Cleanup{51929};

// Spelling and text recognition.
inline constexpr CommandId Spelling{51799};
inline constexpr CommandId OcrCurrentPage{52021};
inline constexpr CommandId OcrSelectPages{52022};
inline constexpr CommandId OcrAllPages{52024};
inline constexpr CommandId OcrGo{1152};
inline constexpr CommandId OcrCancel{1153};
inline constexpr CommandId OcrDeleteRegion{1155};
inline constexpr CommandId OcrSelectRegion{1157};
inline constexpr CommandId OcrSelectTool{1158};
inline constexpr CommandId OcrRegionType{35016};
inline constexpr CommandId OcrSpelling{35033};
inline constexpr CommandId OcrSendFax{1159};
inline constexpr CommandId OcrReturnToViewer{1160};
/// Return to Viewer in the File menu of the OCR modes, and as the bar's "Return" button.
inline constexpr CommandId OcrReturn{1154};
inline constexpr CommandId OcrReturnButton{51890};
inline constexpr CommandId OcrAbort{1156};
inline constexpr CommandId OcrToolbars{1328};
// What a run posts its frame once the pages are recognised, and the ways back to the page.
inline constexpr CommandId OcrFinished{35006};
inline constexpr CommandId OcrShowText{35007};
inline constexpr CommandId OcrToClipboard{35008};
inline constexpr CommandId OcrToFile{35009};
inline constexpr CommandId OcrBackToImage{35015};
inline constexpr CommandId OcrEndMode{35040};

// The recognised text and the text pages.
inline constexpr CommandId SaveText{35020};
inline constexpr CommandId SaveTextAs{35021};
inline constexpr CommandId TextViewBold{35029};
inline constexpr CommandId TextViewItalic{35030};
inline constexpr CommandId TextViewUnderline{35031};
inline constexpr CommandId TextViewLeft{35034};
inline constexpr CommandId TextViewCenter{35035};
inline constexpr CommandId TextViewRight{35036};
inline constexpr CommandId TextViewFont{35032};

// Layout.
inline constexpr CommandId AlignLeft{51902};
inline constexpr CommandId AlignRight{51891};
inline constexpr CommandId AlignTop{51892};
inline constexpr CommandId AlignBottom{51893};
inline constexpr CommandId AlignCenter{51899};
inline constexpr CommandId SameWidth{51894};
inline constexpr CommandId SameHeight{51895};
inline constexpr CommandId SameSize{51896};
inline constexpr CommandId SpaceAcross{51897};
inline constexpr CommandId SpaceDown{51898};
inline constexpr CommandId MakeGroup{51913};
inline constexpr CommandId BringToFront{51904};
inline constexpr CommandId SendToBack{51905};
inline constexpr CommandId SnapToGrid{51803};
inline constexpr CommandId TabOrder{51900};

// Setup.
inline constexpr CommandId SetupPreferences{42014};
inline constexpr CommandId SetupToolbars{42012};
inline constexpr CommandId SetupOcr{52023};
inline constexpr CommandId SetupGrid{42013};
inline constexpr CommandId ApplyNow{59904};

// The toolbars' own commands.
inline constexpr CommandId ToolbarStyleToggle{24644};
inline constexpr CommandId ToolbarTips{24645};
inline constexpr CommandId ToolbarRealign{24646};
/// Plus k, shows or hides toolbar k; plus the number of toolbars, customizes the bar it is sent to.
inline constexpr CommandId ToolbarFirst{50000};

// Help.
inline constexpr CommandId HelpViewer{1326};
inline constexpr CommandId HelpCoverDesigner{1323};
inline constexpr CommandId HelpFiller{1324};
inline constexpr CommandId HelpHost{42004};
inline constexpr CommandId HelpHostFinder{40003};
inline constexpr CommandId HelpIndex{41006};
inline constexpr CommandId HelpUsing{41004};
inline constexpr CommandId AppHelpIndex{57666};
inline constexpr CommandId AppHelpUsing{57667};
inline constexpr CommandId ContextHelp{57668};
inline constexpr CommandId AppHelp{57669};
inline constexpr CommandId AppDefaultHelp{57670};
inline constexpr CommandId About{57664};

// The print preview's tool bar.
inline constexpr CommandId PreviewClose{58112};
inline constexpr CommandId PreviewNumPage{58113};
inline constexpr CommandId PreviewNext{58114};
inline constexpr CommandId PreviewPrev{58115};
inline constexpr CommandId PreviewPrint{58116};
inline constexpr CommandId PreviewZoomIn{58117};
inline constexpr CommandId PreviewZoomOut{58118};

// The preview before sending.
inline constexpr CommandId SendFax{1150};
inline constexpr CommandId CancelFax{1151};

// Panes of the status bar. They have a prompt and a tip, and do nothing.
inline constexpr CommandId PaneSelection{14250};
inline constexpr CommandId PanePosition{14251};
inline constexpr CommandId PaneSize{14253};
inline constexpr CommandId PaneUnits{14254};
inline constexpr CommandId PaneTool{14255};
inline constexpr CommandId PaneCapsLock{14256};
inline constexpr CommandId PaneNumLock{14257};
inline constexpr CommandId PaneScrollLock{14258};
inline constexpr CommandId PaneStatus{14259};

} // namespace kvx::Cmd
