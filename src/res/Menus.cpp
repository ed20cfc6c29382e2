#include "res/Menus.h"

#include "res/Commands.h"

namespace kvx {
namespace {

enum class Mode { Plain, Annot };

std::vector<MenuItem> FileMenu(Mode mode)
{
    std::vector<MenuItem> items{{Cmd::FileOpen}, {Cmd::FileRevert}, {Cmd::FileSave}, {Cmd::FileSaveAs}, {}};
    if (mode == Mode::Annot)
        items.insert(items.end(), {{Cmd::FileMerge}, {}});
    items.insert(items.end(), {{Cmd::FilePageSetup}, {Cmd::FilePrint}, {Cmd::FileExport}, {}, {Cmd::FileExit}});
    return items;
}

std::vector<MenuItem> EditMenu(Mode mode)
{
    std::vector<MenuItem> items{{Cmd::EditUndo}, {}, {Cmd::EditCut}, {Cmd::EditCopy}, {Cmd::EditPaste},
                                {Cmd::EditClear}};
    if (mode == Mode::Plain)
        items.insert(items.end(), {{}, {Cmd::EditDuplicate}, {Cmd::EditInvert}, {Cmd::EditMakeStamp}});
    else
        items.insert(items.end(), {{Cmd::EditSelectAll}, {}, {Cmd::EditLinks}, {Cmd::EditObjectVerb}});
    return items;
}

std::vector<MenuItem> ViewMenu(Mode mode)
{
    std::vector<MenuItem> items{
        {Cmd::ViewAnnotation},
        {},
        {Cmd::ViewToolbars},
        {Cmd::ViewStatusBar},
        {},
        {.text = "&Zoom",
         .items = {{Cmd::View100},
                   {Cmd::View50},
                   {Cmd::View25},
                   {Cmd::ViewWholePage},
                   {Cmd::ViewPageWidth},
                   {},
                   {Cmd::ViewZoomRect}}},
        {Cmd::ViewInvertDisplay},
        {Cmd::ViewEnhance},
        {Cmd::ViewMiniature},
    };
    if (mode == Mode::Annot)
        items.insert(items.end(),
                     {{}, {Cmd::ViewShowGraphics}, {Cmd::ViewFastDisplay}, {Cmd::ViewGrid}, {Cmd::ViewAllPages}});
    items.insert(
        items.end(),
        {{},
         {.text = "&Page",
          .items = {{Cmd::PageNext}, {Cmd::PagePrevious}, {Cmd::PageFirst}, {Cmd::PageLast}, {}, {Cmd::PageGoTo}}},
         {.text = "&Rotate Page", .items = {{Cmd::RotateRight}, {Cmd::Rotate180}, {Cmd::RotateLeft}}},
         {.text = "R&otate All Pages", .items = {{Cmd::RotateAllRight}, {Cmd::RotateAll180}, {Cmd::RotateAllLeft}}}});
    return items;
}

MenuItem InsertMenu()
{
    return {.text = "&Insert", .items = {{Cmd::InsertTextFile}, {Cmd::InsertObject}, {Cmd::ToolStamp}}};
}

std::vector<MenuItem> FormatMenu(Mode mode)
{
    // The line and eraser items become pickers of pictures when the frame installs the menu.
    if (mode == Mode::Plain)
        return {{Cmd::FormatLine}, {Cmd::Eraser}};
    return {{Cmd::FormatProperties},
            {.text = "S&hade",
             .items = {{Cmd::ShadeWhiteTransparent}, {Cmd::ShadeWhiteOpaque}, {Cmd::ShadeBlack}, {Cmd::ShadeGray}}},
            {.text = "&Border", .items = {{Cmd::BorderNone}, {Cmd::BorderSquare}, {Cmd::BorderRound}}},
            {Cmd::FormatEffects},
            {Cmd::FormatLine},
            {Cmd::FormatFont}};
}

std::vector<MenuItem> ToolsMenu(Mode mode)
{
    std::vector<MenuItem> items{{.text = "&OCR", .items = {{Cmd::OcrCurrentPage}, {Cmd::OcrSelectPages}}}, {}};
    items.push_back({mode == Mode::Plain ? Cmd::Cleanup : Cmd::Spelling});
    return items;
}

MenuItem LayoutMenu()
{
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

std::vector<MenuItem> SetupMenu()
{
    return {{Cmd::SetupPreferences}, {Cmd::SetupToolbars}, {Cmd::SetupOcr}, {Cmd::SetupGrid}};
}

std::vector<MenuItem> HelpMenu()
{
    return {{Cmd::HelpViewer}, {Cmd::HelpHost}, {}, {Cmd::About}};
}

std::vector<MenuItem> ViewerMenu(Mode mode)
{
    std::vector<MenuItem> menus{{.text = "&File", .items = FileMenu(mode)},
                                {.text = "&Edit", .items = EditMenu(mode)},
                                {.text = "&View", .items = ViewMenu(mode)}};
    if (mode == Mode::Annot)
        menus.push_back(InsertMenu());
    menus.push_back({.text = "F&ormat", .items = FormatMenu(mode)});
    menus.push_back({.text = "&Tools", .items = ToolsMenu(mode)});
    if (mode == Mode::Annot)
        menus.push_back(LayoutMenu());
    menus.push_back({.text = "&Setup", .items = SetupMenu()});
    menus.push_back({.text = "&Help", .items = HelpMenu()});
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

std::vector<MenuItem> OcrRegionMenu()
{
    return {
        {.text = "&File", .items = {{Cmd::FileOpen}, {Cmd::FilePrint}, {Cmd::FilePageSetup}, {}, {Cmd::OcrReturn}}},
        {.text = "&Edit", .items = {{Cmd::OcrSelectRegion}, {Cmd::EditCut, "&Delete Region\tDel"}}},
        {.text = "&View",
         .items =
             {{Cmd::View100},
              {Cmd::View50},
              {Cmd::View25},
              {Cmd::ViewWholePage},
              {Cmd::ViewPageWidth},
              {},
              {.text = "&Page",
               .items = {{Cmd::PageNext}, {Cmd::PagePrevious}, {Cmd::PageFirst}, {Cmd::PageLast}, {}, {Cmd::PageGoTo}}},
              {.text = "&Rotate Current Page", .items = {{Cmd::RotateRight}, {Cmd::Rotate180}, {Cmd::RotateLeft}}},
              {.text = "R&otate All Pages",
               .items = {{Cmd::RotateAllRight}, {Cmd::RotateAll180}, {Cmd::RotateAllLeft}}},
              {},
              {Cmd::ViewMiniature},
              {Cmd::ViewEnhance}}},
        {.text = "&Recognize", .items = {{Cmd::OcrGo}}},
        {.text = "&Setup", .items = {{Cmd::OcrToolbars}}},
        {.text = "&Help", .items = HelpMenu()}};
}

std::vector<MenuItem> OcrTextMenu()
{
    return {
        {.text = "&File", .items = {{Cmd::SaveText}, {Cmd::SaveTextAs}, {}, {Cmd::OcrReturn}}},
        {.text = "&Edit", .items = {{Cmd::EditUndo}, {}, {Cmd::EditCut}, {Cmd::EditCopy}, {Cmd::EditPaste}}},
        {.text = "&View",
         .items =
             {{Cmd::View100},
              {Cmd::View50},
              {Cmd::View25},
              {Cmd::ViewWholePage},
              {Cmd::ViewPageWidth},
              {},
              {.text = "&Page",
               .items =
                   {{Cmd::PageNext}, {Cmd::PagePrevious}, {Cmd::PageFirst}, {Cmd::PageLast}, {}, {Cmd::PageGoTo}}}}},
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
        {.text = "&Help", .items = HelpMenu()}};
}

std::vector<MenuItem> FillerMenu()
{
    return {
        {.text = "&File", .items = {{Cmd::SendFax}, {Cmd::CancelFax}}},
        {.text = "&Edit",
         .items = {{Cmd::EditUndo},
                   {},
                   {Cmd::EditCut},
                   {Cmd::EditCopy},
                   {Cmd::EditPaste},
                   {Cmd::EditClear},
                   {},
                   {Cmd::Spelling, "&Spelling..."}}},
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
        {.text = "&Help",
         .items = {{Cmd::HelpFiller}, {Cmd::HelpHost}, {}, {Cmd::About, "&About Kelvox Cover Page Filler"}}}};
}

// The cover page designer

namespace {

MenuItem CoverInsertMenu()
{
    return {.text = "&Insert",
            .items = {{Cmd::InsertTextFile},
                      {Cmd::InsertObject},
                      {Cmd::ToolStamp},
                      {},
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
                       .items = {{Cmd::FieldSenderName},
                                 {Cmd::FieldSenderCompany},
                                 {Cmd::FieldSenderFax},
                                 {Cmd::FieldSenderVoice}}},
                      {.text = "&Details",
                       .items = {{Cmd::FieldDate},
                                 {Cmd::FieldTime},
                                 {Cmd::FieldPages},
                                 {Cmd::FieldSubject},
                                 {Cmd::FieldNotes},
                                 {Cmd::FieldMisc},
                                 {Cmd::FieldBillingCode}}}}};
}

} // namespace

std::vector<MenuItem> CoverMenu()
{
    MenuItem layout = LayoutMenu();
    layout.items.push_back({Cmd::TabOrder});
    return {
        {.text = "&File",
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
        {.text = "&View",
         .items = {{Cmd::ViewToolbars},
                   {Cmd::ViewStatusBar},
                   {},
                   {.text = "&Zoom",
                    .items = {{Cmd::View100},
                              {Cmd::View50},
                              {Cmd::View25},
                              {Cmd::ViewWholePage},
                              {Cmd::ViewPageWidth},
                              {},
                              {Cmd::ViewZoomRect}}},
                   {},
                   {Cmd::ViewShowGraphics},
                   {Cmd::ViewFastDisplay},
                   {Cmd::ViewGrid},
                   {Cmd::ViewMargin}}},
        CoverInsertMenu(),
        {.text = "F&ormat",
         .items =
             {{Cmd::FormatProperties},
              {.text = "S&hade",
               .items = {{Cmd::ShadeWhiteTransparent}, {Cmd::ShadeWhiteOpaque}, {Cmd::ShadeBlack}, {Cmd::ShadeGray}}},
              {.text = "&Border", .items = {{Cmd::BorderNone}, {Cmd::BorderSquare}, {Cmd::BorderRound}}},
              {Cmd::FormatLine},
              {Cmd::FormatEffects},
              {Cmd::FormatFont}}},
        {.text = "&Tools", .items = {{Cmd::Spelling}}},
        layout,
        {.text = "&Setup", .items = {{Cmd::SetupPreferences}, {Cmd::SetupToolbars}, {Cmd::SetupGrid}}},
        {.text = "&Help",
         .items = {{Cmd::HelpCoverDesigner}, {Cmd::HelpHost}, {}, {Cmd::About, "&About Kelvox Cover Page Designer"}}}};
}

} // namespace kvx
