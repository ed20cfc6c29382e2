#pragma once

#include "res/StringId.h"

/// Texts of recognition: the engine's messages and the output formats.
namespace kvx::Str {

inline constexpr StringId CannotLoadIcrServer{35046, "Cannot load ICR server."};
inline constexpr StringId ErrorsInOcrProcessing{35093, "Errors in OCR processing."};
inline constexpr StringId InvalidOutputFileName{35087, "Invalid output file name."};
inline constexpr StringId InvalidFormat{35055, "Invalid format."};
inline constexpr StringId SaveChangesToDocument{35048, "Save changes to document?"};
inline constexpr StringId OcrInProgress{35088, "OCR in progress. End OCR?"};
inline constexpr StringId TextCopiedToClipboard{35089, "OCR complete. Text copied to Clipboard."};
inline constexpr StringId TextSavedTo{35090, "OCR complete. Text saved to"};

// The OCR Properties sheet. The filters are description and pattern pairs, each part followed by "|".
inline constexpr StringId OcrPropertiesCaption{35091, "OCR Properties"};
inline constexpr StringId OcrOutputFileFilter{
    26, "Text Files (*.txt)|*.txt|Word for Windows (*.doc)|*.doc|RTF File(*.rtf)|*.rtf|All Files (*.*) |*.*||"};
inline constexpr StringId OcrProgramFilter{27, "App Files (*.exe)|*.exe|All Files (*.*) |*.*||"};
inline constexpr StringId OcrLanguageEnglish{28, "English"};

// The title of Select Pages, the range of a run.
inline constexpr StringId SelectPagesTitle{9906, "Select Pages"};

// The progress dialog's status line.
inline constexpr StringId RecognizingPage{35047, "Recognizing page..."};
inline constexpr StringId InitializingOcrEngine{35050, "Initializing OCR engine..."};
inline constexpr StringId PreparingNextPage{35054, "Preparing to recognize next page..."};
inline constexpr StringId ReadingImage{35096, "Reading image..."};

// The output formats: the number of each is 35056 + its format code - 101, and the extension stands between "*." and
// the last ")". The codes that nothing offers have no text.
inline constexpr StringId OcrFormatAmiPro30{35056, "Ami Pro 3.0 (*.sam)"};
inline constexpr StringId OcrFormatAmiPro20{35057, "Ami Pro 2.0 (*.sam)"};
inline constexpr StringId OcrFormatAsciiStandard{35058, "ASCII Standard (*.txt)"};
inline constexpr StringId OcrFormatAsciiSmart{35059, "ASCII Smart (*.txt)"};
inline constexpr StringId OcrFormatAsciiStripped{35060, "ASCII Stripped (*.txt)"};
inline constexpr StringId OcrFormatDBase4{35061, "dBASE IV (*.dbf)"};
inline constexpr StringId OcrFormatLotus123{35066, "Lotus 123 (*.wk1)"};
inline constexpr StringId OcrFormatExcel30{35068, "Excel 3.0 (*.xls)"};
inline constexpr StringId OcrFormatExcel40{35069, "Excel 4.0 (*.xls)"};
inline constexpr StringId OcrFormatRtf{35070, "RTF (*.rtf)"};
inline constexpr StringId OcrFormatPostScript{35073, "PostScript (*.ps)"};
inline constexpr StringId OcrFormatWindowsWrite{35077, "Windows Write (*.wri)"};
inline constexpr StringId OcrFormatWordForWindows{35078, "Word for Windows (*.doc)"};
inline constexpr StringId OcrFormatWordPerfect42{35079, "WordPerfect 4.2 (*.wpf)"};
inline constexpr StringId OcrFormatWordPerfect51{35080, "WordPerfect 5.1 (*.wpf)"};
inline constexpr StringId OcrFormatAsciiStandardDos{35082, "ASCII Standard for DOS (*.txt)"};
inline constexpr StringId OcrFormatWordPerfect60{35083, "WordPerfect 6.0 (*.wpf)"};
inline constexpr StringId OcrFormatRtfWord6{35084, "RTF for Word 6.0 (*.rtf)"};
inline constexpr StringId OcrFormatWordForWindows6{35085, "Word for Windows 6.0 (*.doc)"};
inline constexpr StringId OcrFormatWordPerfect61{35086, "WordPerfect 6.1 (*.wpf)"};

} // namespace kvx::Str
