#pragma once

#include "platform/window/PropertyPage.h"
#include "res/Settings.h"
#include "support/Units.h"
#include "support/ViewCodes.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;

namespace kvx {

class CFontList;

// The pages of the preferences sheet. Each reads its settings into its fields before the sheet opens, shows them in
// its controls, takes them back from the controls on OK and Apply, whether it was shown or not, and writes them.

/// How new windows start.
class CPrefStartupProp : public CPropertyPage {
    Q_OBJECT

public:
    CPrefStartupProp();

    void Load(IniSection section);
    /// False when a setting could not be written; the others are written all the same.
    [[nodiscard]] bool Save(IniSection section) const;

    bool m_useLastSession = true;
    ZoomCode m_zoom = ZoomCode::WholePage;
    bool m_showGraphics = true;
    bool m_fastGraphics = true;
    bool m_showAnnotation = true;
    ViewMode m_viewMode = ViewMode::Standard;

protected:
    void OnInitDialog() override;
    void OnApply() override;

private:
    /// The start-up choices count only while the last session's are not used.
    void EnableChoices();

    IniSection m_section = IniSection::DefaultViewer;
    QCheckBox* m_lastSession;
    QButtonGroup* m_zoomChoice;
    QCheckBox* m_graphics;
    QCheckBox* m_fast;
    QCheckBox* m_annotation;
    QGroupBox* m_zoomGroup;
    QGroupBox* m_viewGroup;
    QButtonGroup* m_viewChoice;
};

/// The text of new text boxes.
class CPrefTextProp : public CPropertyPage {
    Q_OBJECT

public:
    CPrefTextProp();
    ~CPrefTextProp() override;

    void Load(IniSection section);
    [[nodiscard]] bool Save(IniSection section) const;

    QString m_faceName;
    int m_pointSize = 14;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    int m_alignment = 0; ///< 0 left, 1 centre, 2 right.
    bool m_white = false;

protected:
    void OnInitDialog() override;
    void OnApply() override;

private:
    /// Lists the sizes of the face chosen now, and selects the one that the field holds, else the first.
    void FillSizes();

    std::unique_ptr<CFontList> m_fonts;
    QComboBox* m_face;
    QComboBox* m_size;
    QCheckBox* m_boldBox;
    QCheckBox* m_italicBox;
    QCheckBox* m_underlineBox;
    QButtonGroup* m_alignmentChoice;
    QButtonGroup* m_colourChoice;
};

/// The units in which the status bar measures.
class CPrefMeasureProp : public CPropertyPage {
    Q_OBJECT

public:
    CPrefMeasureProp();

    void Load(IniSection section);
    [[nodiscard]] bool Save(IniSection section) const;

    Units m_units = Units::Inches;

protected:
    void OnInitDialog() override;
    void OnApply() override;

private:
    QButtonGroup* m_unitsChoice;
};

} // namespace kvx
