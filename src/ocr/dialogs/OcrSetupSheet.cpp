/*
 * Carries the recognition settings between COcrSettings and the fields of the two pages. Loading
 * has to come before the pages initialise their controls. Saving reads the page fields, not the
 * controls, so typed text counts only once OnApply has stored it. OnOK stands between the two and
 * refuses an empty output file name.
 */
#include "ocr/dialogs/OcrSetupSheet.h"

#include "ocr/settings/OcrSettings.h"
#include "platform/window/MessageBox.h"
#include "res/Strings.h"

namespace kvx {

// Members are initialised in the order they are declared, so General is added first and After
// Recognition second.
COcrSetupSheet::COcrSetupSheet(const QString& caption, QWidget* owner, int firstPage)
    : CPropertySheet(caption, owner, firstPage), m_options(&AddPage<COcrSetupOptionPage>()),
      m_afterOcr(&AddPage<COcrSetupAfterOcrPage>())
{
}

void COcrSetupSheet::LoadFromSettings(const COcrSettings& settings)
{
    m_options->m_manualAreas = settings.m_manualSelect;
    m_options->m_applyToAllPages = settings.m_applyAreasToAllPages;
    m_options->m_language = settings.m_language;
    m_options->m_rejectText = QString(settings.m_rejectCharacter);
    m_afterOcr->m_action = settings.m_afterOcrAction;
    // The file and the program belong to saving; for another action the page offers the data directory afresh.
    if (settings.m_afterOcrAction == static_cast<std::uint16_t>(AfterOcrAction::SaveToFile)) {
        m_afterOcr->m_outputFile = settings.m_outputFile;
        // An empty program in the settings leaves the page's own value standing.
        if (!settings.m_runProgram.isEmpty())
            m_afterOcr->m_program = settings.m_runProgram;
    }
    m_afterOcr->m_formatCode = settings.m_outputFormat;
}

void COcrSetupSheet::SaveToSettings(COcrSettings& settings) const
{
    settings.m_applyAreasToAllPages = m_options->m_applyToAllPages;
    settings.m_manualSelect = m_options->m_manualAreas;
    settings.m_language = m_options->m_language;
    // A setting holds one character: "abc" is saved as "a", and an empty box as "~".
    settings.m_rejectCharacter = m_options->m_rejectText.isEmpty() ? QChar(u'~') : m_options->m_rejectText.front();
    settings.m_afterOcrAction = static_cast<std::uint16_t>(m_afterOcr->m_action);
    // For another action the settings keep the file and program they had, ready for when saving is
    // chosen again.
    if (m_afterOcr->m_action == static_cast<int>(AfterOcrAction::SaveToFile)) {
        settings.SetOutputFile(m_afterOcr->m_outputFile);
        settings.SetRunProgram(m_afterOcr->m_program);
    }
    settings.m_outputFormat = m_afterOcr->m_formatCode;
}

bool COcrSetupSheet::OnOK()
{
    // The box is judged as it stands, so that a name cleared just before OK counts as empty.
    if (m_afterOcr->m_action == static_cast<int>(AfterOcrAction::SaveToFile) &&
        m_afterOcr->OutputFileText().isEmpty()) {
        // Only a fully empty name is refused; one made of blanks passes. Returning false here
        // skips the base class's OnOK.
        MessageBox(Str::InvalidOutputFileName, {.icon = BoxIcon::Warning, .title = Str::MessageCaption, .owner = this});
        return false;
    }
    return CPropertySheet::OnOK();
}

} // namespace kvx
