/*
 * Gives the sections and keys of the settings file fixed numbers, and declares one overload per
 * enum to turn either into its written name. Sections and keys are separate scoped enums, so the
 * compiler rejects a key where a section is expected. No number occurs twice across the two enums,
 * and the lines are not in numeric order throughout.
 */
#pragma once

#include <QString>

#include <cstdint>

namespace kvx {

/// The sections of kelvox.ini, and the two of registry.ini that hold toolbars.
enum class IniSection : std::uint16_t {
    Grid = 1040,
    OcrOptions = 9012,
    FillerToolbars = 12030,
    PreviewToolbars = 12031,
    ViewToolbars = 12339,
    CoverToolbars = 12340,
    Viewer = 12341,
    Signature = 12348,
    Filler = 12363,
    Speller = 12365,
    CoverPageDesigner = 12364,
    DefaultPreview = 14163,
    DefaultViewer = 14164,
    DefaultFiller = 14165,
    DefaultCover = 14166,
    OcrToolbars = 14216,
    Directories = 24900,
};

/// The keys of kelvox.ini.
enum class IniKey : std::uint16_t {
    Zoom = 8135,
    RejectCharacter = 9013,
    Language = 9014,
    ManualSelect = 9015,
    AfterOcrAction = 9016,
    OutputFile = 9017,
    OutputFormat = 9018,
    RunProgram = 9020,
    ApplyAreasToAllPages = 9025,
    TextColor = 9034,
    PreviewGraphic = 12342,
    AnnotationVisible = 12343,
    // The entry's number belongs in the name and cannot be added to this value: 12350 + 1 is
    // already ExportType.
    Stamp = 12350, ///< Followed by the entry's number, from 1.
    ExportType = 12351,
    XGrid = 12353,
    YGrid = 12354,
    GridActive = 12355,
    GridVisible = 12356,
    FastGraphics = 12357,
    ShowGraphics = 12358,
    PosX = 12359,
    PosY = 12360,
    Width = 12361,
    Height = 12362,
    DictionaryFolder = 12366,
    DictionaryLanguage = 12367,
    CorrectionMethods = 12369,
    AlwaysSuggest = 12370,
    UseLastSession = 14167,
    ViewMode = 14168,
    PageUnits = 14169,
    Bold = 14173,
    Italic = 14174,
    Underline = 14175,
    Alignment = 14176,
    FaceName = 14177,
    PtSize = 14178,
    ReproducibleArea = 14179,
    DialogFilter = 14183,
    DialogDirectory = 14184,
    Data = 24901,
    Cover = 24902,
    Program = 24903,
};

/// The name that stands in the file. Never translated.
QString SettingName(IniSection section);
// Overload resolution picks between the two by the enum's type, so a bare number needs a cast to
// one of them first.
QString SettingName(IniKey key);

} // namespace kvx
