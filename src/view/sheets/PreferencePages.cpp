/*
 * Three preference pages, for startup display, text font and measuring units, keep their settings
 * in sections of the INI file. They work alike: Load reads a section into the fields and maps
 * codes it does not know to valid ones, OnInitDialog copies the fields to the controls, OnApply
 * copies them back, and Save writes the fields. Load has to come before OnInitDialog, and OnApply
 * before Save if edits are to be stored. Save takes its own section, which may differ from the one
 * loaded. Radio buttons are numbered from 0, and those numbers serve as stored values or table
 * positions.
 */
#include "view/sheets/PreferencePages.h"

#include "annot/text/FontList.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "support/TextUtilities.h"
#include "view/sheets/RadioGroup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>

#include <algorithm>
#include <functional>

namespace kvx {
namespace {

/// A group of radio buttons, numbered from 0 in the order given, in a box of their own.
QButtonGroup* AddChoice(QWidget& page, QGroupBox& box, std::initializer_list<QString> labels, bool across = false)
{
    // The cast gives both branches of the conditional one type.
    QBoxLayout* layout = across ? static_cast<QBoxLayout*>(new QHBoxLayout(&box)) : new QVBoxLayout(&box);
    QButtonGroup* choice = AddRadioGroup(page, *layout, labels);
    if (across)
        layout->addStretch();
    return choice;
}

// The position of a code is the number of its radio button, so the order must match the labels
// given to m_zoomChoice.
constexpr std::array StartupZooms{ZoomCode::Full, ZoomCode::Half, ZoomCode::Quarter, ZoomCode::WholePage,
                                  ZoomCode::PageWidth};

/// A stored zoom is a code, or the number of a choice after the first.
ZoomCode ZoomFromSetting(int value)
{
    // A stored 3 that is not the code of Full, Half or Quarter gives WholePage, choice 3. The
    // number 0 does not count as a choice, and a value that matches nothing gives Full. Save
    // writes the code, not the choice number.
    for (std::size_t choice = 0; choice < StartupZooms.size(); ++choice) {
        if (value == static_cast<int>(StartupZooms[choice]) || (choice > 0 && value == static_cast<int>(choice)))
            return StartupZooms[choice];
    }
    return ZoomCode::Full;
}

// The reverse of the table lookup in OnApply; a zoom outside the table selects the first button.
int ChoiceOfZoom(ZoomCode zoom)
{
    for (std::size_t choice = 0; choice < StartupZooms.size(); ++choice) {
        if (zoom == StartupZooms[choice])
            return static_cast<int>(choice);
    }
    return 0;
}

// The text colour is stored as one of these two numbers. Load tests only for WhiteText, so every
// other number, such as the default 0, means black.
constexpr int BlackText = 612;
constexpr int WhiteText = 620;

} // namespace

// Startup

CPrefStartupProp::CPrefStartupProp()
    : CPropertyPage(QStringLiteral("Startup")),
      m_lastSession(new QCheckBox(QStringLiteral("&Use settings from last session"))),
      m_graphics(new QCheckBox(QStringLiteral("Show &graphics"))),
      m_fast(new QCheckBox(QStringLiteral("&Fast display"))),
      m_annotation(new QCheckBox(QStringLiteral("Show a&nnotation"))),
      m_zoomGroup(new QGroupBox(QStringLiteral("Zoom"))), m_viewGroup(new QGroupBox(QStringLiteral("View")))
{
    m_zoomChoice = AddChoice(*this, *m_zoomGroup, {"&100%", "&50%", "&25%", "Whole &page", "Page &width"});
    m_viewChoice = AddChoice(*this, *m_viewGroup, {"&Standard", "&Enhanced", "&Inverted"});

    auto* display = new QGroupBox(QStringLiteral("Display"));
    auto* displayLayout = new QVBoxLayout(display);
    displayLayout->addWidget(m_graphics);
    displayLayout->addWidget(m_fast);
    displayLayout->addWidget(m_annotation);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lastSession);
    auto* groups = new QHBoxLayout;
    groups->addWidget(m_zoomGroup);
    auto* right = new QVBoxLayout;
    right->addWidget(display);
    right->addWidget(m_viewGroup);
    right->addStretch();
    groups->addLayout(right);
    layout->addLayout(groups);
    layout->addStretch();
    connect(m_lastSession, &QCheckBox::toggled, this, &CPrefStartupProp::EnableChoices);
}

void CPrefStartupProp::Load(IniSection section)
{
    m_section = section;
    m_useLastSession = g_IniFile.GetBool(section, IniKey::UseLastSession, true);
    m_zoom = ZoomFromSetting(g_IniFile.GetInt(section, IniKey::Zoom, static_cast<int>(ZoomCode::WholePage)));
    m_showGraphics = g_IniFile.GetBool(section, IniKey::ShowGraphics, true);
    m_fastGraphics = g_IniFile.GetBool(section, IniKey::FastGraphics, true);
    m_showAnnotation = g_IniFile.GetBool(section, IniKey::AnnotationVisible, true);
    const int mode = g_IniFile.GetInt(section, IniKey::ViewMode, 0);
    // ViewMode values are also the numbers of the view buttons; a stored number below 0 or above
    // Inverted becomes Standard.
    m_viewMode =
        mode >= 0 && mode <= static_cast<int>(ViewMode::Inverted) ? static_cast<ViewMode>(mode) : ViewMode::Standard;
}

bool CPrefStartupProp::Save(IniSection section) const
{
    // Filling an array runs every write even when an earlier one has failed; a chain of && would
    // stop at the first failure.
    const bool stored[] = {
        g_IniFile.PutBool(section, IniKey::UseLastSession, m_useLastSession),
        g_IniFile.PutInt(section, IniKey::Zoom, static_cast<int>(m_zoom)),
        g_IniFile.PutBool(section, IniKey::ShowGraphics, m_showGraphics),
        g_IniFile.PutBool(section, IniKey::FastGraphics, m_fastGraphics),
        g_IniFile.PutBool(section, IniKey::AnnotationVisible, m_showAnnotation),
        g_IniFile.PutInt(section, IniKey::ViewMode, static_cast<int>(m_viewMode)),
    };
    return std::ranges::all_of(stored, std::identity());
}

void CPrefStartupProp::OnInitDialog()
{
    m_lastSession->setChecked(m_useLastSession);
    CheckIndex(*m_zoomChoice, ChoiceOfZoom(m_zoom));
    m_graphics->setChecked(m_showGraphics);
    m_fast->setChecked(m_fastGraphics);
    m_annotation->setChecked(m_showAnnotation);
    CheckIndex(*m_viewChoice, static_cast<int>(m_viewMode));
    // The designer and the filler show no fax pages.
    const bool editor = m_section == IniSection::DefaultCover || m_section == IniSection::DefaultFiller;
    // The hidden controls have been set above like the others, so OnApply reads back the values
    // that were loaded.
    m_viewGroup->setVisible(!editor);
    m_annotation->setVisible(!editor);
    // Called directly because toggled is not emitted when setChecked leaves the box in the state
    // it already had.
    EnableChoices();
}

void CPrefStartupProp::EnableChoices()
{
    // Disabled controls keep their state, so OnApply still takes over the choices while the last
    // session's settings are in use.
    const bool choose = !m_lastSession->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(m_zoomGroup), static_cast<QWidget*>(m_viewGroup), static_cast<QWidget*>(m_graphics),
          static_cast<QWidget*>(m_fast), static_cast<QWidget*>(m_annotation)})
        control->setEnabled(choose);
}

void CPrefStartupProp::OnApply()
{
    m_useLastSession = m_lastSession->isChecked();
    // checkedId() is -1 when no button is checked, which is taken as button 0, here Full.
    m_zoom = StartupZooms.at(static_cast<std::size_t>(std::max(m_zoomChoice->checkedId(), 0)));
    m_showGraphics = m_graphics->isChecked();
    m_fastGraphics = m_fast->isChecked();
    m_showAnnotation = m_annotation->isChecked();
    m_viewMode = static_cast<ViewMode>(std::max(m_viewChoice->checkedId(), 0));
}

// Font

CPrefTextProp::CPrefTextProp()
    : CPropertyPage(QStringLiteral("Font")), m_fonts(std::make_unique<CFontList>()), m_face(new QComboBox),
      m_size(new QComboBox), m_boldBox(new QCheckBox(QStringLiteral("&Bold"))),
      m_italicBox(new QCheckBox(QStringLiteral("&Italic"))), m_underlineBox(new QCheckBox(QStringLiteral("&Underline")))
{
    auto* fontForm = new QFormLayout;
    fontForm->addRow(QStringLiteral("&Font:"), m_face);
    fontForm->addRow(QStringLiteral("&Size:"), m_size);

    auto* style = new QGroupBox(QStringLiteral("Style"));
    auto* styleLayout = new QVBoxLayout(style);
    styleLayout->addWidget(m_boldBox);
    styleLayout->addWidget(m_italicBox);
    styleLayout->addWidget(m_underlineBox);
    auto* alignment = new QGroupBox(QStringLiteral("Alignment"));
    m_alignmentChoice = AddChoice(*this, *alignment, {"&Left", "&Center", "&Right"});
    auto* colour = new QGroupBox(QStringLiteral("Color"));
    m_colourChoice = AddChoice(*this, *colour, {"Blac&k", "&White"});

    auto* groups = new QHBoxLayout;
    groups->addWidget(style);
    groups->addWidget(alignment);
    groups->addWidget(colour);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fontForm);
    layout->addLayout(groups);
    layout->addStretch();
    connect(m_face, &QComboBox::currentIndexChanged, this, &CPrefTextProp::FillSizes);
}

// Defined here, where CFontList is a complete type, as unique_ptr needs that to delete it.
CPrefTextProp::~CPrefTextProp() = default;

void CPrefTextProp::Load(IniSection section)
{
    m_faceName = g_IniFile.GetString(section, IniKey::FaceName, Str::DefaultFaceName);
    m_pointSize = g_IniFile.GetInt(section, IniKey::PtSize, 14);
    m_bold = g_IniFile.GetBool(section, IniKey::Bold, false);
    m_italic = g_IniFile.GetBool(section, IniKey::Italic, false);
    m_underline = g_IniFile.GetBool(section, IniKey::Underline, false);
    // A number out of range moves to the nearest button: 7 becomes 2 and -3 becomes 0.
    m_alignment = std::clamp(g_IniFile.GetInt(section, IniKey::Alignment, 0), 0, 2);
    m_white = g_IniFile.GetInt(section, IniKey::TextColor, 0) == WhiteText;
}

bool CPrefTextProp::Save(IniSection section) const
{
    const bool stored[] = {
        g_IniFile.PutString(section, IniKey::FaceName, m_faceName),
        g_IniFile.PutInt(section, IniKey::PtSize, m_pointSize),
        g_IniFile.PutBool(section, IniKey::Bold, m_bold),
        g_IniFile.PutBool(section, IniKey::Italic, m_italic),
        g_IniFile.PutBool(section, IniKey::Underline, m_underline),
        g_IniFile.PutInt(section, IniKey::Alignment, m_alignment),
        g_IniFile.PutInt(section, IniKey::TextColor, m_white ? WhiteText : BlackText),
    };
    return std::ranges::all_of(stored, std::identity());
}

void CPrefTextProp::OnInitDialog()
{
    // Filling the list would otherwise emit currentIndexChanged and run FillSizes before the
    // stored face is selected. The blocker lasts to the end of the method, so FillSizes is called
    // once by hand when the face is settled.
    const QSignalBlocker quiet(m_face);
    m_face->clear();
    const int faces = m_fonts->LoadFaceNames();
    for (int index = 0; index < faces; ++index) {
        if (const QString face = m_fonts->GetFaceName(index); m_face->findText(face, Qt::MatchExactly) < 0)
            m_face->addItem(face);
    }
    // Without the case-sensitive flag this finds the first entry that begins with the stored name,
    // in upper or lower case.
    int chosen = m_face->findText(m_faceName, Qt::MatchStartsWith);
    // A face that is not installed stays the one chosen, so that opening the page changes nothing.
    if (chosen < 0 && !m_faceName.isEmpty()) {
        m_face->addItem(m_faceName);
        chosen = m_face->count() - 1;
    }
    m_face->setCurrentIndex(std::max(chosen, 0));
    FillSizes();

    m_boldBox->setChecked(m_bold);
    m_italicBox->setChecked(m_italic);
    m_underlineBox->setChecked(m_underline);
    CheckIndex(*m_alignmentChoice, m_alignment);
    CheckIndex(*m_colourChoice, m_white ? 1 : 0);
}

void CPrefTextProp::FillSizes()
{
    // The first fill starts from the stored size; later ones try to keep the size on show when the
    // face changes. It must be read before clear() empties the list.
    const QString wanted = m_size->count() > 0 ? m_size->currentText() : QString::number(m_pointSize);
    m_size->clear();
    // A face without sizes of its own is offered those of the default face.
    if (m_fonts->LoadPointSizes(m_face->currentText()) == 0)
        m_fonts->LoadPointSizes(Str::DefaultFaceName);
    for (const int size : m_fonts->GetPointSizes())
        m_size->addItem(QString::number(size));
    // If no entry begins with the wanted size, the first is taken: 14 in a list of 8, 10 and 12
    // becomes 8.
    m_size->setCurrentIndex(std::max(m_size->findText(wanted, Qt::MatchStartsWith), 0));
}

void CPrefTextProp::OnApply()
{
    m_faceName = m_face->currentText();
    m_pointSize = ParseDecimalNumber(m_size->currentText());
    m_bold = m_boldBox->isChecked();
    m_italic = m_italicBox->isChecked();
    m_underline = m_underlineBox->isChecked();
    m_alignment = std::max(m_alignmentChoice->checkedId(), 0);
    // Button 1 is White; button 0, or none checked, gives black.
    m_white = m_colourChoice->checkedId() == 1;
}

// Measure

CPrefMeasureProp::CPrefMeasureProp() : CPropertyPage(QStringLiteral("Measure"))
{
    auto* units = new QGroupBox(QStringLiteral("Units"));
    // The button numbers are cast straight to Units, so the labels must stay in the order of its
    // values.
    m_unitsChoice = AddChoice(*this, *units, {"&Inches", "&Millimeters", "&Centimeters", "Pi&xels", "&Picas"});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(units);
    layout->addStretch();
}

void CPrefMeasureProp::Load(IniSection section)
{
    const int code = g_IniFile.GetInt(section, IniKey::PageUnits, 0);
    // A code below 0 or above Picas falls back to Inches; the file keeps the old number until Save
    // is called.
    m_units = code >= 0 && code <= static_cast<int>(Units::Picas) ? static_cast<Units>(code) : Units::Inches;
}

bool CPrefMeasureProp::Save(IniSection section) const
{
    return g_IniFile.PutInt(section, IniKey::PageUnits, static_cast<int>(m_units));
}

void CPrefMeasureProp::OnInitDialog()
{
    CheckIndex(*m_unitsChoice, static_cast<int>(m_units));
}

void CPrefMeasureProp::OnApply()
{
    m_units = static_cast<Units>(std::max(m_unitsChoice->checkedId(), 0));
}

} // namespace kvx
