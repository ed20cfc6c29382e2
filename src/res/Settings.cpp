/*
 * Translates the ids of settings sections and keys into their text names, through two overloads
 * that the argument's type selects. Both are plain switches without state. The names follow no
 * single pattern of spaces and capitals, so they are listed one by one and cannot be derived from
 * the enumerators. Text stored under one spelling does not match another, which makes each literal
 * part of the stored format.
 */
#include "res/Settings.h"

namespace kvx {

QString SettingName(IniSection section)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a section that was added without a name.
    switch (section) {
    case IniSection::Grid:
        return QStringLiteral("Grid");
    case IniSection::OcrOptions:
        // Written "Ocr" here, but "OCR" in the name of the toolbar section below.
        return QStringLiteral("OcrOptions");
    case IniSection::FillerToolbars:
        return QStringLiteral("FillerToolbars");
    case IniSection::PreviewToolbars:
        return QStringLiteral("PreviewToolbars");
    case IniSection::ViewToolbars:
        // The toolbar section says "View" where the viewer's other sections say "Viewer".
        return QStringLiteral("ViewToolbars");
    case IniSection::CoverToolbars:
        return QStringLiteral("CoverToolbars");
    case IniSection::Viewer:
        return QStringLiteral("Viewer");
    case IniSection::Signature:
        return QStringLiteral("Signature");
    case IniSection::Filler:
        return QStringLiteral("Filler");
    case IniSection::Speller:
        return QStringLiteral("Speller");
    case IniSection::CoverPageDesigner:
        // This name and the "Default" ones contain spaces, while the toolbar sections are written
        // as one word.
        return QStringLiteral("Cover Page Designer");
    case IniSection::DefaultPreview:
        return QStringLiteral("Default Preview");
    case IniSection::DefaultViewer:
        return QStringLiteral("Default Viewer");
    case IniSection::DefaultFiller:
        return QStringLiteral("Default Filler");
    case IniSection::DefaultCover:
        return QStringLiteral("Default Cover");
    case IniSection::OcrToolbars:
        return QStringLiteral("OCRToolbars");
    case IniSection::Directories:
        return QStringLiteral("Directories");
    }
    // Reached only by a value that matches no enumerator above, for example one cast from a
    // number. The result is a null string, which a caller can tell from a real name with
    // isEmpty().
    return {};
}

QString SettingName(IniKey key)
{
    // As with the sections, leaving out a default label keeps the compiler's warning about a key
    // without a name.
    switch (key) {
    case IniKey::Zoom:
        return QStringLiteral("Zoom");
    case IniKey::RejectCharacter:
        return QStringLiteral("RejectCharacter");
    case IniKey::Language:
        return QStringLiteral("Language");
    case IniKey::ManualSelect:
        return QStringLiteral("ManualSelect");
    case IniKey::AfterOcrAction:
        return QStringLiteral("AfterOcrAction");
    case IniKey::OutputFile:
        return QStringLiteral("OutputFile");
    case IniKey::OutputFormat:
        return QStringLiteral("OutputFormat");
    case IniKey::RunProgram:
        return QStringLiteral("RunProgram");
    case IniKey::ApplyAreasToAllPages:
        return QStringLiteral("ApplyAreasToAllPages");
    case IniKey::TextColor:
        return QStringLiteral("TextColor");
    // Spaces vary from key to key: "Preview Graphic" has one, "OutputFormat" above has none.
    case IniKey::PreviewGraphic:
        return QStringLiteral("Preview Graphic");
    case IniKey::AnnotationVisible:
        return QStringLiteral("Annotation Visible");
    case IniKey::Stamp:
        // The stored name is the single letter, not the enumerator's word.
        return QStringLiteral("S");
    case IniKey::ExportType:
        return QStringLiteral("Export Type");
    case IniKey::XGrid:
        return QStringLiteral("XGrid");
    case IniKey::YGrid:
        return QStringLiteral("YGrid");
    case IniKey::GridActive:
        return QStringLiteral("GridActive");
    case IniKey::GridVisible:
        return QStringLiteral("GridVisible");
    // "Fast Graphics" and "Show Graphics" are spaced, unlike the grid keys just before them.
    case IniKey::FastGraphics:
        return QStringLiteral("Fast Graphics");
    case IniKey::ShowGraphics:
        return QStringLiteral("Show Graphics");
    case IniKey::PosX:
        return QStringLiteral("PosX");
    case IniKey::PosY:
        return QStringLiteral("PosY");
    case IniKey::Width:
        return QStringLiteral("Width");
    case IniKey::Height:
        return QStringLiteral("Height");
    case IniKey::UseLastSession:
        return QStringLiteral("Use Last Session");
    case IniKey::ViewMode:
        return QStringLiteral("View Mode");
    case IniKey::PageUnits:
        return QStringLiteral("PageUnits");
    case IniKey::Bold:
        return QStringLiteral("Bold");
    case IniKey::Italic:
        return QStringLiteral("Italic");
    case IniKey::Underline:
        return QStringLiteral("Underline");
    case IniKey::Alignment:
        return QStringLiteral("Alignment");
    case IniKey::FaceName:
        return QStringLiteral("FaceName");
    case IniKey::PtSize:
        return QStringLiteral("PtSize");
    case IniKey::ReproducibleArea:
        return QStringLiteral("Reproducible Area");
    // Both dialog keys have a space, whereas the dictionary keys further down are one word.
    case IniKey::DialogFilter:
        return QStringLiteral("Dialog Filter");
    case IniKey::DialogDirectory:
        return QStringLiteral("Dialog Directory");
    case IniKey::Data:
        return QStringLiteral("Data");
    case IniKey::Cover:
        return QStringLiteral("Cover");
    case IniKey::Program:
        return QStringLiteral("Program");
    case IniKey::DictionaryFolder:
        return QStringLiteral("DictionaryFolder");
    case IniKey::DictionaryLanguage:
        return QStringLiteral("DictionaryLanguage");
    case IniKey::CorrectionMethods:
        return QStringLiteral("CorrectionMethods");
    case IniKey::AlwaysSuggest:
        return QStringLiteral("AlwaysSuggest");
    }
    // A value outside the enumerators gives a null string here too, so an empty result means that
    // there is no such key.
    return {};
}

} // namespace kvx
