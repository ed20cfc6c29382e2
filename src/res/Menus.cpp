/*
 * Builds the menu bars as nested lists of plain values; nothing is installed or enabled here. An
 * item is a command id, sometimes with a text of its own, or a title with further items under it,
 * and an empty item is a separator. Small functions return the popups and runs that several bars
 * have in common, and each call makes a fresh copy, so a caller can append to its own without
 * changing another bar. One function builds both viewer bars from a mode, while the other bars
 * combine shared pieces with lists of their own.
 */
#include "res/Menus.h"

#include "res/Commands.h"

#include <initializer_list>

namespace kvx {
namespace {

using Items = std::vector<MenuItem>;

/// The runs of items one after the other, as one list.
Items Join(std::initializer_list<Items> runs)
{
    // The runs are copied, because the elements of an initializer list are const and cannot be
    // moved from. An empty run adds nothing. No separator is put between runs, so a caller that
    // wants one passes it as an item.
    Items items;
    for (const Items& run : runs)
        items.insert(items.end(), run.begin(), run.end());
    return items;
}

// The popups and runs of items that several frames share.

Items ClipboardItems()
{
    return {{Cmd::EditUndo}, {}, {Cmd::EditCut}, {Cmd::EditCopy}, {Cmd::EditPaste}};
}

// A bare run and not a popup, because it is used both ways: ZoomMenu wraps it, and the recognition
// bars put it straight into their View menus.
Items ZoomLevels()
{
    return {{Cmd::View100}, {Cmd::View50}, {Cmd::View25}, {Cmd::ViewWholePage}, {Cmd::ViewPageWidth}};
}

MenuItem ZoomMenu()
{
    // The second run holds two items, a separator and the zoom to a rectangle, which makes seven
    // entries with the five levels.
    return {.text = "&Zoom", .items = Join({ZoomLevels(), {{}, {Cmd::ViewZoomRect}}})};
}

/// The bars and the zoom at the top of the viewer's and the designer's View menus.
Items BarsAndZoom()
{
    // Ends on the Zoom popup with no separator behind it. The viewer goes straight on with its
    // display commands, and the designer adds a separator first.
    return {{Cmd::ViewToolbars}, {Cmd::ViewStatusBar}, {}, ZoomMenu()};
}

/// How the annotations show, in the viewer and the designer.
Items GraphicsItems()
{
    return {{Cmd::ViewShowGraphics}, {Cmd::ViewFastDisplay}, {Cmd::ViewGrid}};
}

MenuItem PageMenu()
{
    return {.text = "&Page",
            .items = {{Cmd::PageNext}, {Cmd::PagePrevious}, {Cmd::PageFirst}, {Cmd::PageLast}, {}, {Cmd::PageGoTo}}};
}

// The title is the caller's, since the viewer and the region bar word it differently. Both titles
// use R as the access key.
MenuItem RotatePageMenu(const char* title)
{
    return {.text = title, .items = {{Cmd::RotateRight}, {Cmd::Rotate180}, {Cmd::RotateLeft}}};
}

MenuItem RotateAllMenu()
{
    // The access key is O because the popup for the single page, which stands just above this one,
    // already uses R.
    return {.text = "R&otate All Pages", .items = {{Cmd::RotateAllRight}, {Cmd::RotateAll180}, {Cmd::RotateAllLeft}}};
}

MenuItem ShadeMenu()
{
    return {.text = "S&hade",
            .items = {{Cmd::ShadeWhiteTransparent}, {Cmd::ShadeWhiteOpaque}, {Cmd::ShadeBlack}, {Cmd::ShadeGray}}};
}

MenuItem BorderMenu()
{
    return {.text = "&Border", .items = {{Cmd::BorderNone}, {Cmd::BorderSquare}, {Cmd::BorderRound}}};
}

/// The help on the frame's own topic, the host's help and the About box, with its own title when one is given.
MenuItem HelpMenu(CommandId topic, const QString& about = {})
{
    // Without a title of its own the About item carries an empty text beside its command. The
    // viewer and both recognition bars pass the same topic.
    return {.text = "&Help", .items = {{topic}, {Cmd::HelpHost}, {}, {Cmd::About, about}}};
}

// The viewer

enum class Mode { Plain, Annot };

Items FileMenu(Mode mode)
{
    Items items{{Cmd::FileOpen}, {Cmd::FileRevert}, {Cmd::FileSave}, {Cmd::FileSaveAs}, {}};
    // The first run already ends with a separator, so Merge brings only the one that follows it.
    // The plain menu then has no two separators in a row.
    if (mode == Mode::Annot)
        items.insert(items.end(), {{Cmd::FileMerge}, {}});
    items.insert(items.end(), {{Cmd::FilePageSetup}, {Cmd::FilePrint}, {Cmd::FileExport}, {}, {Cmd::FileExit}});
    return items;
}

Items EditMenu(Mode mode)
{
    // Clear follows Paste directly. The plain branch opens with a separator, while the annotation
    // branch keeps Select All in the same group and puts its separator after it.
    Items items = Join({ClipboardItems(), {{Cmd::EditClear}}});
    if (mode == Mode::Plain)
        items.insert(items.end(), {{}, {Cmd::EditDuplicate}, {Cmd::EditInvert}, {Cmd::EditMakeStamp}});
    else
        items.insert(items.end(), {{Cmd::EditSelectAll}, {}, {Cmd::EditLinks}, {Cmd::EditObjectVerb}});
    return items;
}

Items ViewMenu(Mode mode)
{
    Items items = Join({{{Cmd::ViewAnnotation}, {}},
                        BarsAndZoom(),
                        {{Cmd::ViewInvertDisplay}, {Cmd::ViewEnhance}, {Cmd::ViewMiniature}}});
    // The double braces make a run of one separator. A single empty pair would be an empty run,
    // and the dividing line would vanish without an error.
    if (mode == Mode::Annot)
        items = Join({items, {{}}, GraphicsItems(), {{Cmd::ViewAllPages}}});
    return Join({items, {{}, PageMenu(), RotatePageMenu("&Rotate Page"), RotateAllMenu()}});
}

MenuItem InsertMenu()
{
    return {.text = "&Insert", .items = {{Cmd::InsertTextFile}, {Cmd::InsertObject}, {Cmd::ToolStamp}}};
}

Items FormatMenu(Mode mode)
{
    // The line and eraser items become pickers of pictures when the frame installs the menu.
    if (mode == Mode::Plain)
        return {{Cmd::FormatLine}, {Cmd::Eraser}};
    return {{Cmd::FormatProperties}, ShadeMenu(),       BorderMenu(),
            {Cmd::FormatEffects},    {Cmd::FormatLine}, {Cmd::FormatFont}};
}

Items ToolsMenu(Mode mode)
{
    // The last entry is the one that depends on the mode: the plain bar gets the clean-up and the
    // annotation bar the spelling check.
    return {{.text = "&OCR", .items = {{Cmd::OcrCurrentPage}, {Cmd::OcrSelectPages}}},
            {},
            {mode == Mode::Plain ? Cmd::Cleanup : Cmd::Spelling}};
}

MenuItem LayoutMenu()
{
    // The designer uses this popup too and appends its tab order to it, so an item added at the
    // end here comes before that one there.
    return {
        .text = "&Layout",
        .items = {
            {.text = "&Align",
             .items = {{Cmd::AlignLeft}, {Cmd::AlignRight}, {Cmd::AlignTop}, {Cmd::AlignBottom}, {Cmd::AlignCenter}}},
            {.text = "Make Same &Size", .items = {{Cmd::SameWidth}, {Cmd::SameHeight}, {Cmd::SameSize}}},
            {.text = "Space &Evenly", .items = {{Cmd::SpaceAcross}, {Cmd::SpaceDown}}},
            {},
            {Cmd::MakeGroup},
            {Cmd::BringToFront},
            {Cmd::SendToBack},
            {},
            {Cmd::SnapToGrid}}};
}

// Insert and Layout exist in annotation mode only and shift what stands behind them: Format has
// index 3 in the plain bar and 4 in the other, Help 6 and 8. Code that finds a menu by its
// position has to take the mode into account.
Items ViewerMenu(Mode mode)
{
    Items menus{{.text = "&File", .items = FileMenu(mode)},
                {.text = "&Edit", .items = EditMenu(mode)},
                {.text = "&View", .items = ViewMenu(mode)}};
    if (mode == Mode::Annot)
        menus.push_back(InsertMenu());
    // F belongs to the File menu, so O is the access key here.
    menus.push_back({.text = "F&ormat", .items = FormatMenu(mode)});
    menus.push_back({.text = "&Tools", .items = ToolsMenu(mode)});
    if (mode == Mode::Annot)
        menus.push_back(LayoutMenu());
    menus.push_back({.text = "&Setup",
                     .items = {{Cmd::SetupPreferences}, {Cmd::SetupToolbars}, {Cmd::SetupOcr}, {Cmd::SetupGrid}}});
    menus.push_back(HelpMenu(Cmd::HelpViewer));
    return menus;
}

} // namespace

std::vector<MenuItem> ViewerPlainMenu()
{
    return ViewerMenu(Mode::Plain);
}

std::vector<MenuItem> ViewerAnnotMenu()
{
    return ViewerMenu(Mode::Annot);
}

// Recognition

std::vector<MenuItem> OcrRegionMenu()
{
    // Deleting a region is the Cut command under another text, so choosing it still means
    // Cmd::EditCut. The zoom levels lie directly in the View menu, without the rectangle zoom that
    // ZoomMenu adds.
    return {{.text = "&File", .items = {{Cmd::FileOpen}, {Cmd::FilePrint}, {Cmd::FilePageSetup}, {}, {Cmd::OcrReturn}}},
            {.text = "&Edit", .items = {{Cmd::OcrSelectRegion}, {Cmd::EditCut, "&Delete Region\tDel"}}},
            {.text = "&View",
             .items = Join({ZoomLevels(),
                            {{},
                             PageMenu(),
                             RotatePageMenu("&Rotate Current Page"),
                             RotateAllMenu(),
                             {},
                             {Cmd::ViewMiniature},
                             {Cmd::ViewEnhance}}})},
            {.text = "&Recognize", .items = {{Cmd::OcrGo}}},
            {.text = "&Setup", .items = {{Cmd::OcrToolbars}}},
            HelpMenu(Cmd::HelpViewer)};
}

std::vector<MenuItem> OcrTextMenu()
{
    return {{.text = "&File", .items = {{Cmd::SaveText}, {Cmd::SaveTextAs}, {}, {Cmd::OcrReturn}}},
            {.text = "&Edit", .items = ClipboardItems()},
            {.text = "&View", .items = Join({ZoomLevels(), {{}, PageMenu()}})},
            {.text = "&Text",
             .items = {{Cmd::TextViewLeft},
                       {Cmd::TextViewCenter},
                       {Cmd::TextViewRight},
                       {},
                       {Cmd::TextViewBold},
                       {Cmd::TextViewItalic},
                       {Cmd::TextViewUnderline},
                       {},
                       {Cmd::TextViewFont},
                       {Cmd::OcrSpelling}}},
            {.text = "&Setup", .items = {{Cmd::OcrToolbars}}},
            HelpMenu(Cmd::HelpViewer)};
}

// The cover page filler

std::vector<MenuItem> FillerMenu()
{
    // A text beside a command changes the wording in this bar alone, and the command stays the
    // same. As the Zoom popup is written out here, a level added to ZoomLevels does not reach it.
    return {
        {.text = "&File", .items = {{Cmd::SendFax}, {Cmd::CancelFax}}},
        {.text = "&Edit", .items = Join({ClipboardItems(), {{Cmd::EditClear}, {}, {Cmd::Spelling, "&Spelling..."}}})},
        // The filler's zoom has no separator and its own text for the page width.
        {.text = "&View",
         .items = {{Cmd::ViewToolbars},
                   {Cmd::ViewStatusBar},
                   {},
                   {.text = "&Zoom",
                    .items = {{Cmd::View100},
                              {Cmd::View50},
                              {Cmd::View25},
                              {Cmd::ViewWholePage},
                              {Cmd::ViewPageWidth, "&Page Width"},
                              {Cmd::ViewZoomRect}}},
                   {},
                   {Cmd::ViewShowGraphics},
                   {Cmd::ViewFastDisplay, "F&ast Display"},
                   {},
                   {Cmd::FirstField},
                   {Cmd::NextField},
                   {Cmd::PreviousField},
                   {Cmd::LastField}}},
        {.text = "&Insert", .items = {{Cmd::InsertTextFile, "Text &File..."}}},
        {.text = "F&ormat",
         .items = {{Cmd::TextBold}, {Cmd::TextItalic}, {Cmd::TextUnderline}, {Cmd::TextNormal}, {}, {Cmd::FormatFont}}},
        {.text = "&Setup", .items = {{Cmd::SetupPreferences}, {Cmd::SetupToolbars}}},
        HelpMenu(Cmd::HelpFiller, "&About Kelvox Cover Page Filler")};
}

// The cover page designer

namespace {

MenuItem CoverInsertMenu()
{
    // This is a copy, so what is added stays out of the viewer's Insert menu. A separator and
    // three popups follow the three shared items, which makes seven entries.
    MenuItem insert = InsertMenu();
    insert.items.insert(
        insert.items.end(),
        {{},
         {.text = "&Recipient",
          .items = {{Cmd::FieldRecipientName},
                    {Cmd::FieldRecipientFirstName},
                    {Cmd::FieldRecipientLastName},
                    {Cmd::FieldRecipientTitle},
                    {Cmd::FieldRecipientFax},
                    {Cmd::FieldRecipientCompany},
                    {Cmd::FieldRecipientAddress1},
                    {Cmd::FieldRecipientAddress2},
                    {Cmd::FieldRecipientCity},
                    {Cmd::FieldRecipientState},
                    {Cmd::FieldRecipientZip}}},
         {.text = "S&ender",
          .items = {{Cmd::FieldSenderName}, {Cmd::FieldSenderCompany}, {Cmd::FieldSenderFax}, {Cmd::FieldSenderVoice}}},
         {.text = "&Details",
          .items = {{Cmd::FieldDate},
                    {Cmd::FieldTime},
                    {Cmd::FieldPages},
                    {Cmd::FieldSubject},
                    {Cmd::FieldNotes},
                    {Cmd::FieldMisc},
                    {Cmd::FieldBillingCode}}}});
    return insert;
}

} // namespace

std::vector<MenuItem> CoverMenu()
{
    // Held in a variable so that the tab order can be added before the popup goes into the bar.
    MenuItem layout = LayoutMenu();
    layout.items.push_back({Cmd::TabOrder});
    // Edit is the viewer's annotation version, so a change to that branch of EditMenu shows up
    // here as well. Format is written out and differs from FormatMenu in its order: the line comes
    // before the effects.
    return {{.text = "&File",
             .items = {{Cmd::FileNew},
                       {Cmd::FileOpen},
                       {Cmd::FileSave},
                       {Cmd::FileSaveAs},
                       {},
                       {Cmd::FilePageSetup},
                       {Cmd::FilePrint},
                       {},
                       {Cmd::FileExit}}},
            {.text = "&Edit", .items = EditMenu(Mode::Annot)},
            {.text = "&View", .items = Join({BarsAndZoom(), {{}}, GraphicsItems(), {{Cmd::ViewMargin}}})},
            CoverInsertMenu(),
            {.text = "F&ormat",
             .items = {{Cmd::FormatProperties},
                       ShadeMenu(),
                       BorderMenu(),
                       {Cmd::FormatLine},
                       {Cmd::FormatEffects},
                       {Cmd::FormatFont}}},
            {.text = "&Tools", .items = {{Cmd::Spelling}}},
            layout,
            {.text = "&Setup", .items = {{Cmd::SetupPreferences}, {Cmd::SetupToolbars}, {Cmd::SetupGrid}}},
            HelpMenu(Cmd::HelpCoverDesigner, "&About Kelvox Cover Page Designer")};
}

} // namespace kvx
