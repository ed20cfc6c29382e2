/*
 * Holds the wording for opening, saving and exporting documents, together with some texts that
 * have a structure of their own. The template texts are split at line breaks and the filter texts
 * at "|", so in both the position of a part gives its meaning, and an empty part still has to be
 * there. The unit names are picked by index, which makes their order in the array as binding as
 * their words.
 */
#pragma once

#include "res/StringId.h"

#include <array>

/// Texts of the documents, their templates and their file dialogs.
namespace kvx::Str {

// The templates. The lines are window title, document name, new-file name, filter name, extension, type id, type name.
inline constexpr StringId ViewerTemplate{
    3500, "Corvane Kelvox ZUL Viewer\nNo Images Open\nViewer2 Document\nFX? Files(*.fx?)\n.fxs\n.fxs\nViewer_Document"};
// The third line is empty, so there is no new-file name. Without that empty line the filter name
// would move up into its place, and the extension into the place of the filter.
inline constexpr StringId CoverTemplate{
    3501, "Corvane Kelvox ZUL Cover Page Designer\nUntitled\n\nCover Pages (*.cvp)\n.cvp\n.cvp\nCover_Document"};
// The fourth and fifth lines are empty: this document has neither a filter nor an extension, and
// its type id still comes sixth.
inline constexpr StringId FillerTemplate{
    3502, "Corvane Kelvox ZUL Filler\nUntitled\nFiller Document\n\n\nFiller.Document\nFiller_Document"};
inline constexpr StringId MiniatureTemplate{3503, "Miniature View\nUntitled\n\n\nMini.Document\nMini_Document"};
inline constexpr StringId PreviewTemplate{
    3504, "Kelvox Preview\nPreview\nPreview Document\n\n\nPreview.Document\nPreview Document"};

// Loading and saving.
inline constexpr StringId ErrorOpeningFile{12025, "Error opening file."};
inline constexpr StringId ErrorReadingFileHeader{12026, "Error reading file header."};
inline constexpr StringId ErrorReadingAnnotation{12028, "Error reading annotation."};
inline constexpr StringId AskRevert{14226, "Revert back to last saved version?"};
inline constexpr StringId AskSaveAnnotation{14621, "The annotation layer has changed.\n\nSave the annotation layer?"};
inline constexpr StringId AskSaveImage{14622, "The page image has changed.\n\nSave the image?"};
inline constexpr StringId AskSaveCoverPage{14623, "The cover page has changed.\nSave changes before exiting?"};
// One question for both changes, so a single answer covers the annotation layer and the image
// together.
inline constexpr StringId AskSaveAnnotationAndImage{
    14624, "The annotation layer and page image have changed.\n\nSave the changes?"};
inline constexpr StringId FileHoldsOtherPages{
    14710, "Other pages of this document are in that file.\nPlease choose another name."};
inline constexpr StringId LayerNotWhole{
    14711,
    "Some annotations of this page could not be read.\nSaving it in its file would lose them: use Save As for a copy."};

// Dialogs.
inline constexpr StringId PreferencesTitle{1086, "Preferences"};
inline constexpr StringId TotalPages{12544, "Total pages: %1"};
// Five pairs of description and pattern, with a "|" after each part, the last one included. The
// compiler joins the two literals, so the space that ends the first keeps "Kelvox Receive" apart
// from its "(*.fxr)".
inline constexpr StringId FaxFilesFilter{12556,
                                         "Kelvox Attachments (*.fxs)|*.fxs|Kelvox Send (*.fxd)|*.fxd|Kelvox Receive "
                                         "(*.fxr)|*.fxr|Kelvox Files (*.fx?)|*.fx?|PCX Files (*.pcx)|*.pcx|"};
inline constexpr StringId OpenFaxTitle{12557, "Open File for Viewing"};
inline constexpr StringId CoverPagesFilter{12558, "Cover Pages (*.CVP)|*.cvp|"};
inline constexpr StringId OpenCoverPageTitle{12559, "Open Cover Page"};
// Two pairs: the description in front of a "|" is what the user reads, and the pattern after it is
// what selects the files. The case of the letters in the description has no effect on the
// selection.
inline constexpr StringId PasteTextFileFilter{12560, "Text Files (*.TXT)|*.txt|All Files (*.*)|*.*|"};
inline constexpr StringId PasteTextFileTitle{12561, "Paste Text File"};
inline constexpr StringId ExportTitle{12563, "Export"};
inline constexpr StringId ExportButton{14700, "Export"};

// The stamp list.
inline constexpr StringId FileDoesNotExist{11976, "Specified file does not exist."};
inline constexpr StringId AskRemoveStamp{12551, "Do you want to remove the selected stamp?"};
inline constexpr StringId RemoveStampTitle{12552, "Remove Stamp"};
inline constexpr StringId DescriptionBlank{12553, "Description cannot be blank."};

// The size of a graphic under its preview.
inline constexpr StringId GraphicSize{12611, "width: %d.%02d  height: %d.%02d "};
// The size line before this ends in a space, so a unit name can follow directly: 3, 5, 10 and 25
// with inches read "width: 3.05  height: 10.25 inches". The names keep the order of the units
// code, from 0 for inches to 4 for picas, the same order as the length ranges of a new cover page.
inline constexpr StringId GraphicInches{12606, "inches"};
inline constexpr StringId GraphicMillimetres{12607, "mm"};
inline constexpr StringId GraphicCentimetres{12608, "cm"};
inline constexpr StringId GraphicPixels{12609, "pels"};
inline constexpr StringId GraphicPicas{12610, "picas"};
/// Indexed by the units code.
inline constexpr std::array GraphicUnitNames{GraphicInches, GraphicMillimetres, GraphicCentimetres, GraphicPixels,
                                             GraphicPicas};

} // namespace kvx::Str
