/*
 * Holds the fixed texts and icon names of the program's commands and looks them up by command id.
 * Table carries the rows and OnToolbars the ids of some of them; both are constant arrays private
 * to this code, so callers reach them through the functions at the end. AllCommands and
 * ToolbarCommands hand out views of the arrays, while FindCommand turns an id into its row or
 * null. InstallCommandTable passes that lookup, together with the icon loader, to the platform's
 * command code, so a lookup made there comes back to the same rows. No state changes at run time.
 */
#include "res/Commands.h"

#include "platform/window/CommandAction.h"
#include "res/Icons.h"

#include <kvxview/Application.h>

#include <algorithm>

namespace kvx {
namespace {

// The commands that hosts answer by the numbers of the public header.
static_assert(Cmd::About.Value() == HostCommand::About);
// HelpHost and HelpTopics are different names for one number, so nothing but this check ties them
// together here. If either constant gets another value, the build stops at this line; without the
// check both sides would still compile, and a host that compares against HelpTopics would no
// longer recognise the command. The check costs nothing at run time, because both values are known
// to the compiler.
static_assert(Cmd::HelpHost.Value() == HostCommand::HelpTopics);
// HelpHostFinder is checked like its neighbours but has no row in Table. A row supplies only texts
// and an icon name, so a command number can be valid without one. FindCommand returns null for it,
// and a caller that wants a label for an arbitrary id must be ready for that.
static_assert(Cmd::HelpHostFinder.Value() == HostCommand::HelpFinder);
// OcrFinished also lives by its number alone: no row describes it, so it shows up neither in
// AllCommands nor in ToolbarCommands. A further command that hosts answer by number needs an
// assert of its own here, because each line compares just one pair and a new pair would otherwise
// go unchecked.
static_assert(Cmd::OcrFinished.Value() == HostCommand::OcrFinished);

// A row gives the id, the label, a longer description, a short tip and an icon name. In a label an
// ampersand precedes the mnemonic letter and a tab precedes the shortcut, so FileSave reads Save
// with the mnemonic S, then Ctrl+S. Rows may stop early: FilePageSetup names no icon, FieldDate
// has neither tip nor icon, and the remaining members take their defaults. An empty label, as in
// CancelEdit and the Pane rows, keeps the later texts in their places. Labels repeat, as in
// RotateRight and RotateAllRight, so only the id identifies a row.
constexpr CommandInfo Table[] = {
    {Cmd::FileNew, "&New\tCtrl+N", "Creates a new page", "New Page", "document-new"},
    {Cmd::FileOpen, "&Open...\tCtrl+O", "Opens an existing file", "Open Page", "document-open"},
    {Cmd::FileRevert, "&Revert", "Returns to the last saved version of the page", "Revert", "document-revert"},
    {Cmd::FileSave, "&Save\tCtrl+S", "Saves the current page", "Save Page", "document-save"},
    {Cmd::FileSaveAs, "Save &As...", "Saves the current page under a new name", "Save As", "document-save-as"},
    {Cmd::FilePageSetup, "Page Set&up...", "Sets up printer and page settings", "Page Setup"},
    {Cmd::FilePrint, "&Print...\tCtrl+P", "Prints the current pages", "Print", "document-print"},
    {Cmd::FilePrintPreview, "Print Pre&view", "Displays pages as they will be printed", "PrintPreview",
     "document-print-preview"},
    {Cmd::FileExport, "&Export...", "Exports pages to another file format", "Export", "document-export"},
    {Cmd::FileMerge, "&Merge Annotation...", "Merges annotations with fax", "Merge"},
    {Cmd::FileAttributes, "File Attributes", "Displays the attributes of the page's file", "File Attributes",
     "document-properties"},
    {Cmd::FileExit, "E&xit", "Exits and prompts to save pages", "Exit the Viewer", "application-exit"},

    {Cmd::EditUndo, "&Undo\tCtrl+Z", "Reverses the last action", "Undo", "edit-undo"},
    {Cmd::EditCut, "Cu&t\tCtrl+X", "Cuts the selection to the Clipboard", "Cut", "edit-cut"},
    {Cmd::EditCopy, "&Copy\tCtrl+C", "Copies the selection to the Clipboard", "Copy", "edit-copy"},
    {Cmd::EditPaste, "&Paste\tCtrl+V", "Inserts Clipboard contents", "Paste", "edit-paste"},
    {Cmd::EditPasteLink, "Paste Li&nk", "Inserts Clipboard contents and a link to their source", "Paste Link"},
    {Cmd::EditPasteSpecial, "Paste Sp&ecial...", "Inserts Clipboard contents with options", "Paste Special"},
    {Cmd::EditPasteTextFile, "Paste Text &File...", "Pastes a text file into the current object", "Paste Text File"},
    {Cmd::EditPasteBitmap, "Paste &Bitmap", "Inserts the Clipboard bitmap", "Paste Bitmap"},
    {Cmd::EditClear, "&Delete\tDel", "Removes the selection", "Clear", "edit-delete"},
    {Cmd::EditSelectAll, "&Select All\tCtrl+A", "Selects all objects on the page", "Select All", "edit-select-all"},
    {Cmd::EditDuplicate, "Dup&licate", "Duplicates the selected area of the image", "Duplicate"},
    {Cmd::EditInvert, "&Invert", "Inverts the selected area of the image", "Invert"},
    {Cmd::EditMakeStamp, "Create &Stamp...", "Creates a stamp", "Stamp"},
    {Cmd::EditBitsCleanup, "C&leanup...", "Removes unwanted marks from the selected area", "Cleanup"},
    {Cmd::EditLinks, "Lin&ks...", "Edits linked objects", "Links"},
    {Cmd::EditConvert, "Con&vert...", "Converts the object to another type", "Convert"},
    {Cmd::EditObjectVerb, "&Object", "Activates the embedded or linked object", "Object"},
    {Cmd::CancelEdit, "", "Ends the editing of an object", "Cancel"},

    {Cmd::ViewAnnotation, "&Annotation", "Shows/hides annotations", "Toggle Annotations", "kvx-annotations"},
    {Cmd::ViewToolbars, "&Toolbars", "Shows/hides the toolbars", "Toolbars"},
    {Cmd::ViewStatusBar, "&Status Bar", "Shows/hides the status bar", "Status Bar"},
    {Cmd::View100, "&100%", "Displays the page at full size", "View 100%", "kvx-zoom-100"},
    {Cmd::View50, "&50%", "Displays the page at half size", "View 50%", "kvx-zoom-50"},
    {Cmd::View25, "&25%", "Displays the page at quarter size", "View 25%", "kvx-zoom-25"},
    {Cmd::ViewWholePage, "&Whole Page", "Fits the whole page in the window", "View Whole Page", "kvx-whole-page"},
    {Cmd::ViewPageWidth, "P&age Width", "Fits the width of the page in the window", "View Page Width",
     "kvx-page-width"},
    {Cmd::ViewZoomRect, "&Zoom In", "Magnifies a selected area of the page", "Zoom", "kvx-zoom-area"},
    {Cmd::ViewZoomOut, "Zoom &Out", "Reduces the magnification", " Zoom Out", "kvx-zoom-out"},
    {Cmd::ViewZoomIn, "Zoom &In", "Increases the magnification", "Zoom In", "kvx-zoom-in"},
    {Cmd::ViewInvertDisplay, "&Invert Display", "Displays the page as white on black", "Invert Display"},
    {Cmd::ViewEnhance, "&Enhance View", "Displays the page in shades of gray for easier reading", "Enhance View"},
    {Cmd::ViewMiniature, "Show &Miniature", "Shows/hides a miniature of the page", "Show Miniature"},
    {Cmd::ViewShowGraphics, "S&how Graphics", "Shows/hides graphic objects", "Show Graphics"},
    {Cmd::ViewFastDisplay, "Fast &Display", "Displays graphic objects faster, in less detail", "Fast Display"},
    {Cmd::ViewGrid, "&Grid", "Shows/hides the grid", "Show/Hide Grid Lines", "kvx-grid"},
    {Cmd::ViewAllPages, "A&ll Pages", "Displays thumbnails for all pages", "View Multiple Pages", "kvx-all-pages"},
    {Cmd::ViewMargin, "&Margin", "Shows/hides actual fax image area", "Margin"},
    {Cmd::ReturnToPageView, "&Return to Page View", "Displays the selected page", "Return to Page View", "go-previous"},

    {Cmd::PageNext, "&Next", "Goes to the next page", "Next Page", "go-next"},
    {Cmd::PagePrevious, "&Previous", "Goes to the previous page", "Previous Page", "go-previous"},
    {Cmd::PageFirst, "&First", "Goes to the first page", "First Page", "go-first"},
    {Cmd::PageLast, "&Last", "Goes to the last page", "Last Page", "go-last"},
    {Cmd::PageGoTo, "&Go To...", "Goes to the specified page", "GoToPage", "go-jump"},
    {Cmd::RotateRight, "Rotate &Right 90", "Rotates the page 90 degrees to the right", "Rotate Right 90",
     "kvx-rotate-right"},
    {Cmd::Rotate180, "&Flip 180", "Rotates the page 180 degrees", "Rotate 180", "kvx-rotate-180"},
    {Cmd::RotateLeft, "Rotate &Left 90", "Rotates the page 90 degrees to the left", "Rotate Left 90",
     "kvx-rotate-left"},
    {Cmd::RotateAllRight, "Rotate &Right 90", "Rotates all pages 90 degrees to the right", "Rotate All Right 90",
     "kvx-rotate-right"},
    {Cmd::RotateAll180, "&Flip 180", "Rotates all pages 180 degrees", "Rotate All 180", "kvx-rotate-180"},
    {Cmd::RotateAllLeft, "Rotate &Left 90", "Rotates all pages 90 degrees to the left", "Rotate All Left 90",
     "kvx-rotate-left"},

    {Cmd::InsertTextFile, "&Text File...", "Inserts a text file into the selected text object", "Text File"},
    {Cmd::InsertPicture, "&Graphic", "Inserts a graphic", "Graphic"},
    {Cmd::InsertObject, "&OLE Object...", "Inserts an OLE object", " OLEObject"},

    {Cmd::FieldDate, "&Date", "Inserts a field for the date"},
    {Cmd::FieldTime, "&Time", "Inserts a field for the time"},
    {Cmd::FieldPages, "Total Number of &Pages", "Inserts a field for the number of pages"},
    {Cmd::FieldSenderName, "&Name", "Inserts a field for the sender's name"},
    {Cmd::FieldNotes, "&Notes Field", "Inserts a field for the notes"},
    {Cmd::FieldMisc, "&Misc Field", "Inserts a field for miscellaneous text"},
    {Cmd::FieldRecipientName, "&Name (First and Last Names)", "Inserts a field for the recipient's name"},
    {Cmd::FieldRecipientFax, "Fa&x Number", "Inserts a field for the recipient's fax number"},
    {Cmd::FieldRecipientCompany, "&Company Name", "Inserts a field for the recipient's company"},
    {Cmd::FieldRecipientFirstName, "&First Name", "Inserts a field for the recipient's first name"},
    {Cmd::FieldRecipientLastName, "&Last Name", "Inserts a field for the recipient's last name"},
    {Cmd::FieldRecipientVoice, "&Voice Number", "Inserts a field for the recipient's voice number"},
    {Cmd::FieldBillingCode, "&Billing Code", "Inserts a field for the billing code"},
    {Cmd::FieldSubject, "&Subject", "Inserts a field for the subject"},
    {Cmd::FieldSenderCompany, "&Company", "Inserts a field for the sender's company"},
    {Cmd::FieldSenderFax, "&Fax Number", "Inserts a field for the sender's fax number"},
    {Cmd::FieldSenderVoice, "&Voice Number", "Inserts a field for the sender's voice number"},
    {Cmd::FieldRecipientTitle, "&Title", "Inserts a field for the recipient's title"},
    {Cmd::FieldRecipientCity, "C&ity", "Inserts a field for the recipient's city"},
    {Cmd::FieldRecipientState, "&State", "Inserts a field for the recipient's state"},
    {Cmd::FieldRecipientZip, "&Zip Code", "Inserts a field for the recipient's zip code"},
    {Cmd::FieldRecipientAddress1, "Address &1", "Inserts a field for the first address line"},
    {Cmd::FieldRecipientAddress2, "Address &2", "Inserts a field for the second address line"},
    {Cmd::NextField, "&Next Field\tTab", "Goes to the next field", "Next Field"},
    {Cmd::PreviousField, "&Previous Field\tShift+Tab", "Goes to the previous field", "Previous Field"},
    {Cmd::FirstField, "&First Field", "Goes to the first field", "First Field"},
    {Cmd::LastField, "&Last Field", "Goes to the last field", "Last Field"},

    {Cmd::FormatProperties, "&Properties", "Defines object properties", "Object", "document-properties"},
    {Cmd::FormatFont, "&Font...", "Changes the font properties", "Text"},
    {Cmd::FormatEffects, "&Effects...", "Displays object shadow options", "Effects"},
    {Cmd::FormatGraphic, "&Graphic...", "Defines graphic properties", "Graphic Properties"},
    {Cmd::FormatLine, "&Line", "Selects a line style", "Line"},
    {Cmd::AnnotationFont, "&Font...", "Changes the font of the selected text", "Font"},
    {Cmd::FontFace, "Font", "Changes the selected text font", "Font"},
    {Cmd::FontSize, "Point Size", "Changes the selected text point size", "Point Size"},
    {Cmd::ShadeWhiteTransparent, "&White Transparent", "Lets the page show through the object", "White Transparent"},
    {Cmd::ShadeWhiteOpaque, "White &Opaque", "Fills the object with white", "White Opaque"},
    {Cmd::ShadeBlack, "&Black", "Fills the object with black", "Black"},
    {Cmd::ShadeGray, "&Gray", "Fills the object with gray", "Gray"},
    {Cmd::BorderNone, "&None", "Selects no border", "No Border"},
    {Cmd::BorderSquare, "&Square", "Selects a border with square corners", "Square Border"},
    {Cmd::BorderRound, "&Round", "Selects a border with round corners", "Round Border"},
    {Cmd::TextWhite, "&White Text", "Selects white text on black", "White Text"},
    {Cmd::TextBlack, "&Black Text", "Selects black text on white", "Black Text"},
    {Cmd::TextLeft, "&Left Justify", "Aligns text with the left side of the object", "Align Text Left",
     "format-justify-left"},
    {Cmd::TextCenter, "&Center Justify", "Centers text in the object", "Center Text", "format-justify-center"},
    {Cmd::TextRight, "&Right Justify", "Aligns text with the right side of the object", "Align Text Right",
     "format-justify-right"},
    {Cmd::TextBold, "B&old", "Makes the selected text bold", "Bold", "format-text-bold"},
    {Cmd::TextItalic, "&Italic", "Makes the selected text italic", "Italic", "format-text-italic"},
    {Cmd::TextUnderline, "&Underline", "Underlines the selected text", "Underline", "format-text-underline"},
    {Cmd::TextNormal, "&Normal", "Removes bold, italic and underline from the selected text", "Normal"},
    {Cmd::ArrowBeginning, "Arrow at Beginning", "Selects arrow on beginning of line", "Arrow at Beginning"},
    {Cmd::ArrowEnd, "Arrow at End", "Selects arrow on end of line", "Arrow at End"},
    {Cmd::ArrowBoth, "Arrows at Both Ends", "Selects arrow on both ends of line", "Arrows at Both Ends"},
    {Cmd::ArrowNone, "No Arrows", "Selects no arrows on line", "No Arrows"},
    {Cmd::LineDashed, "Dashed", "Selects dashed line", "Dashed Line"},
    {Cmd::LineSingle, "Single", "Selects single solid line", "Single Line"},
    {Cmd::LineDouble, "Double", "Selects double solid line", "Double Line"},
    {Cmd::LineTriple, "Triple", "Selects triple solid line", "Triple Line"},
    {Cmd::LineQuadruple, "Quadruple", "Selects quadruple solid line", "Quadruple Line"},
    {Cmd::LineDotted, "Dotted", "Selects dotted line", "Dotted Line"},
    {Cmd::LineDashDot, "Dash - Dot", "Selects dash - dot line", "Dash - Dot Line"},
    {Cmd::ScalingNone, "&None", "Displays the graphic at its own size", "No Scaling"},
    {Cmd::ScalingFit, "&Fit in Window", "Stretches the graphic to fill its border", "Fit in Window"},
    {Cmd::ScalingAspect, "&Aspect Fit", "Fits the graphic in its border and keeps its proportions", "Aspect Fit"},

    {Cmd::ToolSelect, "Select", "Selects an object or area", "Select", "kvx-select"},
    {Cmd::ToolLine, "Line", "Draws a straight line", "Line", "kvx-line"},
    {Cmd::ToolBox, "Rectangle", "Draws a rectangle", "Rectangle", "kvx-rectangle"},
    {Cmd::ToolEllipse, "Oval", "Draws an oval or ellipse", "Oval", "kvx-oval"},
    {Cmd::ToolPolygon, "Polygon", "Draws a multi-sided object", "Polygon", "kvx-polygon"},
    {Cmd::ToolFreehand, "Freehand", "Draws a freehand line", "Freehand", "kvx-freehand"},
    {Cmd::ToolGraphic, "Graphic", "Inserts a graphic object", "Graphic", "kvx-graphic"},
    {Cmd::ToolStamp, "&Stamp...", "Inserts a stamp", "Stamp", "kvx-stamp"},
    {Cmd::ToolTextBox, "Text Box", "Creates a text object", "Text Box", "kvx-text-box"},
    {Cmd::ToolFillBox, "Fillbox", "Creates a fillable text box", "Fillbox", "kvx-fill-box"},
    {Cmd::ToolFlexiText, "Text", "Inserts new text or selects existing text", "Text", "kvx-text"},
    {Cmd::ToolTruetype, "Truetype", "Selects Truetype drawing tool", "Truetype"},
    {Cmd::ToolZoom, "&Zoom In", "Scales the edit view to selected zoom area", "Zoom view", "kvx-zoom-area"},

    {Cmd::PageMove, "Drag", "Drags fax page to change the view", "Drag", "transform-browse"},
    {Cmd::PageSelectArea, "Select Area", "Selects an area of the fax image", "Select Area", "kvx-select-area"},
    {Cmd::Pencil, "Pencil", "Draws lines directly on the fax image", "Pencil", "kvx-pencil"},
    {Cmd::PencilWidth1, "Thin", "Changes the line width", "Thin Line"},
    {Cmd::PencilWidth2, "Medium", "Changes the line width", "Medium Line"},
    {Cmd::PencilWidth3, "Thick", "Changes the line width", "Thick Line"},
    {Cmd::PencilDotted, "Dotted", "Changes line to a dotted line", "Dotted Line"},
    {Cmd::Eraser, "&Eraser", "Removes part of the fax image", "Erase", "kvx-eraser"},
    {Cmd::EraserWidth2, "Small", "Changes the eraser width", "Small Eraser"},
    {Cmd::EraserWidth4, "Medium", "Changes the eraser width", "Medium Eraser"},
    {Cmd::EraserWidth6, "Large", "Changes the eraser width", "Large Eraser"},
    {Cmd::EraserWidth8, "Extra Large", "Changes the eraser width", "Extra Large Eraser"},
    {Cmd::Cleanup, "&Cleanup...", "Removes unwanted marks from the image", "Cleanup"},

    {Cmd::Spelling, "S&pelling...", "Checks the spelling of text objects", "Spelling", "tools-check-spelling"},
    {Cmd::OcrCurrentPage, "&Current Page", "Recognizes the text of the current page", "Recognize Current Page",
     "kvx-recognize-page"},
    {Cmd::OcrSelectPages, "Select &Pages...", "Recognizes the text of selected pages", "Recognize Pages"},
    {Cmd::OcrAllPages, "&All Pages", "Recognizes the text of all pages", "Recognize All Pages"},
    {Cmd::OcrGo, "&Go", "Starts OCR", "Go", "media-playback-start"},
    {Cmd::OcrCancel, "Cancel OCR", "Cancels OCR", "Cancel OCR", "media-playback-stop"},
    {Cmd::OcrDeleteRegion, "Delete Region", "Deletes selected area of an image", "Delete Selected Area",
     "kvx-delete-region"},
    {Cmd::OcrSelectRegion, "&Select Region", "Selects an area of the image to recognize", "Select Area",
     "kvx-add-region"},
    {Cmd::OcrSelectTool, "Select", "Select the selection tool", "Select", "kvx-pick-region"},
    {Cmd::OcrRegionType, "Region Type", "Region Type", "Region Type"},
    {Cmd::OcrSpelling, "S&pelling...", "Checks the spelling of the recognized text", "Check Spelling",
     "kvx-check-text"},
    {Cmd::OcrSendFax, "Send Fax", "Send Fax", "Send Fax", "kvx-send-page"},
    // On the exit bar alone, whose restored caption is this text.
    {Cmd::OcrReturnToViewer, "Return", "Return", "Return to Viewer", "kvx-return"},
    {Cmd::OcrReturn, "Return to &Viewer", "Returns to the viewer", "Return to Viewer", "kvx-return"},
    {Cmd::OcrReturnButton, "Return", "Returns to the viewer", "Return to Viewer", "kvx-return"},
    {Cmd::OcrAbort, "End OCR", "Ends OCR", "End OCR"},
    {Cmd::OcrToolbars, "&Toolbars...", "Customizes the OCR toolbars", "OCR Toolbars"},

    {Cmd::SaveText, "&Save Text", "Saves the text", "Save Text", "document-save"},
    {Cmd::SaveTextAs, "Save Text &As...", "Saves the text under a new name", "Save Text As", "document-save-as"},
    {Cmd::TextViewBold, "B&old", "Makes the selected text bold", "Bold", "format-text-bold"},
    {Cmd::TextViewItalic, "&Italic", "Makes the selected text italic", "Italic", "format-text-italic"},
    {Cmd::TextViewUnderline, "&Underline", "Underlines the selected text", "Underline", "format-text-underline"},
    {Cmd::TextViewLeft, "&Left Justify", "Aligns the paragraph at the left", "Left Justify", "format-justify-left"},
    {Cmd::TextViewCenter, "&Center Justify", "Centers the paragraph", "Center Justify", "format-justify-center"},
    {Cmd::TextViewFont, "&Font...", "Changes the font of the selected text", "Font"},
    {Cmd::TextViewRight, "&Right Justify", "Aligns the paragraph at the right", "Right Justify",
     "format-justify-right"},

    {Cmd::AlignLeft, "&Left", "Aligns objects with left side of last object selected", "Align Left",
     "align-horizontal-left"},
    {Cmd::AlignRight, "&Right", "Aligns objects with right side of last object selected", "Align Right",
     "align-horizontal-right"},
    {Cmd::AlignTop, "&Top", "Aligns objects with top of last object selected", "Align Top", "align-vertical-top"},
    {Cmd::AlignBottom, "&Bottom", "Aligns objects with bottom of last object selected", "Align Bottom",
     "align-vertical-bottom"},
    {Cmd::AlignCenter, "&Center", "Aligns objects with center of last object selected", "Center",
     "align-horizontal-center"},
    {Cmd::SameWidth, "&Width", "Makes objects same width as last object selected", "Same Width", "kvx-same-width"},
    {Cmd::SameHeight, "&Height", "Makes objects same height as last object selected", "Same Height", "kvx-same-height"},
    {Cmd::SameSize, "&Both", "Makes objects same size as last object selected", "Same Size", "kvx-same-size"},
    {Cmd::SpaceAcross, "&Across", "Spaces objects horizontally", "Space Horizontally", "kvx-space-across"},
    {Cmd::SpaceDown, "&Down", "Spaces objects vertically", "Space Vertically", "kvx-space-down"},
    {Cmd::MakeGroup, "Make &Group", "Groups or ungroups the selected objects", "Group", "object-group"},
    {Cmd::BringToFront, "Bring to &Front\tCtrl+T", "Places the selected object in front of all others",
     "Bring to Front", "object-order-front"},
    {Cmd::SendToBack, "Send to &Back\tCtrl+B", "Places the selected object behind all others", "Send to Back",
     "object-order-back"},
    {Cmd::SnapToGrid, "S&nap to Grid", "Aligns objects with the grid as they are drawn or moved", "Snap to Grid"},
    {Cmd::TabOrder, "Tabbing &Order...", "Changes order of Filler text entry", "Tabbing Order"},

    {Cmd::SetupPreferences, "Pre&ferences...", "Changes the default settings", "Preferences", "configure"},
    {Cmd::SetupToolbars, "&Toolbars...", "Customizes the toolbars", "Toolbars"},
    {Cmd::SetupOcr, "&OCR...", "Changes the OCR settings", "OCR Setup"},
    {Cmd::SetupGrid, "&Grid...", "Changes the grid settings", "Grid Setup"},
    {Cmd::ApplyNow, "&Apply", "Applies the changes and keeps the dialog open", "Apply"},

    {Cmd::ToolbarTips, "Show Tool&Tips", "Shows/hides the tips of the toolbar buttons", "ToolTips"},

    {Cmd::HelpViewer, "Kelvox &Viewer Help Topics", "Displays Viewer Help topics", "Viewer Help", "help-contents"},
    {Cmd::HelpCoverDesigner, "Kelvox &Cover Page Designer Help Topics", "Displays Cover Page Designer Help topics",
     "Designer Help", "help-contents"},
    {Cmd::HelpFiller, "Kelvox &Cover Page Filler Help Topics", "Displays Cover Page Filler Help topics", "Filler Help",
     "help-contents"},
    {Cmd::HelpHost, "&Kelvox Help Topics", "Displays Kelvox Help topics", "Kelvox Help"},
    {Cmd::HelpIndex, "&Index", "Index", "Index"},
    {Cmd::HelpUsing, "&Using Help", "How to use help", "Using Help"},
    {Cmd::ContextHelp, "&What's This?", "Displays help for the button, menu or window that you click", "Help",
     "help-whatsthis"},
    {Cmd::About, "&About Kelvox Viewer", "Displays program information and version number", "About", "help-about"},

    {Cmd::PreviewPrint, "&Print...", "Closes the preview and prints the pages", "Print", "document-print"},
    {Cmd::PreviewNext, "&Next Page", "Shows the next sheet", "Next Page", "go-next"},
    {Cmd::PreviewPrev, "Pre&v Page", "Shows the previous sheet", "Previous Page", "go-previous"},
    {Cmd::PreviewNumPage, "&Two Page", "Shows one sheet or two side by side", "One or Two Pages", "view-pages-facing"},
    {Cmd::PreviewZoomIn, "Zoom &In", "Shows the sheet larger", "Zoom In", "zoom-in"},
    {Cmd::PreviewZoomOut, "Zoom &Out", "Shows the sheet smaller", "Zoom Out", "zoom-out"},
    {Cmd::PreviewClose, "&Close", "Closes the preview", "Close Preview", "window-close"},

    {Cmd::SendFax, "&Send Fax", "Send Fax", "Send Fax", "document-send"},
    {Cmd::CancelFax, "C&ancel", "Cancel", "ReturnToFax", "dialog-cancel"},

    {Cmd::PaneSelection, "", "Selecting Operation Status description", "Selection Status"},
    {Cmd::PanePosition, "", "Top/Left Corner Object Position", "Top/Left Corner", "kvx-position"},
    {Cmd::PaneSize, "", "Width/Height of Selected Object", "Width/Height of Object", "kvx-size"},
    {Cmd::PaneUnits, "", "Preselected Measurement Units", "Measurement Units"},
    {Cmd::PaneTool, "", "Selected Current Drawing Tool", "Current Drawing Tool"},
    {Cmd::PaneCapsLock, "", "Keyboard status indicator - Caps Lock", "Caps Lock"},
    {Cmd::PaneNumLock, "", "Keyboard status indicator - Num Lock", "Num Lock"},
    {Cmd::PaneScrollLock, "", "Keyboard status indicator - Scroll Lock", "Scroll Lock"},
    {Cmd::PaneStatus, "", "Status", "Status"},
};

// Each id listed here has a row in Table that names an icon, and an addition should keep to that,
// since FindCommand returns null for an id without a row. The reverse does not hold: ViewZoomIn
// names an icon and is absent here. The order is this list's own and not that of Table: Spelling
// directly follows FilePrintPreview here, while in Table it comes after the drawing tools. No id
// appears twice; a repeated one would reach whoever walks the span twice.
constexpr CommandId OnToolbars[] = {
    Cmd::FileNew,           Cmd::FileOpen,       Cmd::FileSave,        Cmd::FilePrint,
    Cmd::FilePrintPreview,  Cmd::Spelling,       Cmd::EditCut,         Cmd::EditCopy,
    Cmd::EditPaste,         Cmd::EditUndo,       Cmd::ContextHelp,     Cmd::ToolSelect,
    Cmd::ToolFlexiText,     Cmd::ToolTextBox,    Cmd::ToolFreehand,    Cmd::ToolBox,
    Cmd::ToolEllipse,       Cmd::ToolLine,       Cmd::ToolPolygon,     Cmd::ToolGraphic,
    Cmd::ToolStamp,         Cmd::Eraser,         Cmd::RotateLeft,      Cmd::Rotate180,
    Cmd::RotateRight,       Cmd::ViewAllPages,   Cmd::ViewGrid,        Cmd::TextBold,
    Cmd::TextItalic,        Cmd::TextUnderline,  Cmd::TextLeft,        Cmd::TextCenter,
    Cmd::TextRight,         Cmd::AlignLeft,      Cmd::AlignRight,      Cmd::AlignTop,
    Cmd::AlignBottom,       Cmd::AlignCenter,    Cmd::SameWidth,       Cmd::SameHeight,
    Cmd::SameSize,          Cmd::SpaceAcross,    Cmd::SpaceDown,       Cmd::PageSelectArea,
    Cmd::PageMove,          Cmd::OcrGo,          Cmd::OcrCancel,       Cmd::SendFax,
    Cmd::CancelFax,         Cmd::ToolFillBox,    Cmd::OcrDeleteRegion, Cmd::OcrSelectRegion,
    Cmd::OcrSelectTool,     Cmd::Pencil,         Cmd::OcrSpelling,     Cmd::OcrSendFax,
    Cmd::OcrReturnToViewer, Cmd::OcrCurrentPage,
};

} // namespace

// Gives the rows in the order of Table, including those with an empty label such as PaneStatus, so
// a caller that lists commands by label has to skip them itself. The span refers to the array and
// copies nothing. The array has static storage, so the span and pointers to its rows stay valid
// for the whole run, and the const element type keeps callers from altering a row.
std::span<const CommandInfo> AllCommands()
{
    // The span takes its length from the array's type, so a row added to Table or removed from it
    // changes what callers see without a count to update. That works only while Table is a real
    // array; a bare pointer would not carry the length.
    return Table;
}

// Walks Table from the top and compares the id of one row after another. The result points into
// Table itself, so the caller must not free it, may keep it for the whole run, and gets the same
// address for the same id. An id without a row gives null, which has to be tested before a text is
// read. The walk is linear: FileNew is found at the first comparison, PaneStatus only at the last.
// In return the rows need no sorting and can stay grouped by subject.
const CommandInfo* FindCommand(CommandId id)
{
    // The projection makes the search compare the id with one member instead of a whole row, so
    // rows need no equality of their own and no dummy row has to be built. The first match wins:
    // were an id entered twice, the later row would never be found here, although AllCommands
    // would still list it. Because Table is a named array and not a temporary, what comes back is
    // a usable pointer to a row.
    const CommandInfo* row = std::ranges::find(Table, id, &CommandInfo::id);
    // The search reports failure as the address one past the last row, which may be compared but
    // not read. Turning it into null gives callers a test that needs no knowledge of where Table
    // ends. Cmd::FileNew yields the first row; for Cmd::HelpHostFinder the search reaches the end
    // and the caller gets null.
    return row == std::end(Table) ? nullptr : row;
}

// Gives ids and not rows; a caller that needs the texts or the icon name passes an id on to
// FindCommand. Cmd::RotateLeft, for instance, leads to the row that turns one page and names
// kvx-rotate-left. The row of RotateAllLeft names the same icon, but its id is not in the list, so
// matching by icon or label instead of by id would mix up the two commands.
std::span<const CommandId> ToolbarCommands()
{
    // As with Table, the length follows from the array and the storage outlives the call, so the
    // span can be kept. Its elements are const: a caller that wants another order or a selection
    // of its own has to copy the ids first.
    return OnToolbars;
}

// Links the platform's command code to this table. The call goes from here down to the platform,
// which receives functions and so needs to know neither the array nor its length. Run it before
// anything asks for a command's texts or icon by that route, because this call is what supplies
// them. It reads no row itself, and calling it again passes the same two functions.
void InstallCommandTable()
{
    // The braces build the argument in place, the lookup first and the icon loader second, and
    // that order has to match what the parameter expects. FindCommand is passed as a function and
    // not as a result, so the search runs anew whenever it is called, and its null for an id
    // without a row reaches whoever calls it that way. It carries no state of its own, so there is
    // no object that has to be kept alive for it.
    SetCommandTable({FindCommand, LoadIcon});
}

} // namespace kvx
