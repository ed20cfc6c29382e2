#include "view/sheets/PreferencesSheet.h"

#include "doc/BaseDoc.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "view/sheets/PreferencePages.h"

#include <algorithm>
#include <functional>

namespace kvx {

CPreferPropSheet::CPreferPropSheet(CBaseDoc& document, IPreferencesTarget& target, QWidget* parent, Order order)
    : CPropertySheet(Str::PreferencesTitle, parent), m_document(document), m_target(target),
      m_defaultSection(document.GetDefaultIniSection()), m_viewSection(document.GetIniSection())
{
    if (order == Order::FontFirst) {
        m_text = &AddPage<CPrefTextProp>();
        m_startup = &AddPage<CPrefStartupProp>();
    } else {
        m_startup = &AddPage<CPrefStartupProp>();
        m_text = &AddPage<CPrefTextProp>();
    }
    if (m_defaultSection != IniSection::DefaultFiller)
        m_measure = &AddPage<CPrefMeasureProp>();

    m_startup->Load(m_defaultSection);
    m_text->Load(m_defaultSection);
    if (m_measure)
        m_measure->Load(m_defaultSection);
}

void CPreferPropSheet::Apply()
{
    // What could not be stored still holds until the program ends, so each page is written and the sheet goes on.
    const bool stored[] = {m_startup->Save(m_defaultSection), m_text->Save(m_defaultSection),
                           !m_measure || m_measure->Save(m_defaultSection)};
    if (!std::ranges::all_of(stored, std::identity()))
        m_document.DocMessageBox(Str::ErrorWritingFile);

    m_target.SetReproducible(g_IniFile.GetBool(m_viewSection, IniKey::ReproducibleArea, false));
    if (m_measure)
        m_target.SetUnits(m_measure->m_units);
    m_target.SetTextFont(m_text->m_faceName, m_text->m_pointSize);
    m_document.SetGlobalDefaults();
    m_target.Redraw();
}

namespace {

bool RunSheet(CBaseDoc& document, IPreferencesTarget& target, QWidget* parent, CPreferPropSheet::Order order)
{
    CPreferPropSheet sheet(document, target, parent, order);
    if (!sheet.DoModal())
        return false;
    sheet.Apply();
    return true;
}

} // namespace

bool ShowPreferences(CBaseDoc& document, IPreferencesTarget& target, QWidget* parent)
{
    return RunSheet(document, target, parent, CPreferPropSheet::Order::FontFirst);
}

bool ShowCoverPreferences(CBaseDoc& document, IPreferencesTarget& target, QWidget* parent)
{
    return RunSheet(document, target, parent, CPreferPropSheet::Order::StartupFirst);
}

} // namespace kvx
