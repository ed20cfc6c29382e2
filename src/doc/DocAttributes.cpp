#include "doc/DocAttributes.h"

#include "annot/text/TextBox.h"
#include "support/IniFile.h"

#include <limits>

namespace kvx {

namespace {

/// The stored alignment: 1 centres, 2 aligns right, anything else aligns left.
Alignment AlignmentFromSetting(int value)
{
    switch (value) {
    case 1:
        return Alignment::Centre;
    case 2:
        return Alignment::Right;
    default:
        return Alignment::Left;
    }
}

/// The stored colour: 1 or the code of white text give white text, anything else black.
TextColor TextColorFromSetting(int value)
{
    return value == 1 || value == static_cast<int>(TextColor::White) ? TextColor::White : TextColor::Black;
}

} // namespace

void Attributes::ApplyTo(CAnnot& object) const
{
    if (object.GetAllowFlags().line)
        object.SetLine(line);
    if (object.CanHaveBorder())
        object.SetBorder(border);
    if (object.GetAllowFlags().shade)
        object.SetShade(shade);
    // Only the kinds that keep these take them.
    object.SetArrow(arrow);
    object.SetScaling(scaling);
    if (auto* box = dynamic_cast<CTextBox*>(&object))
        box->SetFormat(text);
}

void CDocAttributes::ReadGlobalDefaults(IniSection section)
{
    TextFormat& text = m_global.text;
    text.bold = g_IniFile.GetBool(section, IniKey::Bold, false);
    text.italic = g_IniFile.GetBool(section, IniKey::Italic, false);
    text.underline = g_IniFile.GetBool(section, IniKey::Underline, false);
    text.justify = AlignmentFromSetting(g_IniFile.GetInt(section, IniKey::Alignment, 0));
    text.color = TextColorFromSetting(g_IniFile.GetInt(section, IniKey::TextColor, 0));
    text.faceName = g_IniFile.GetString(section, IniKey::FaceName, Str::DefaultFaceName);

    constexpr int defaultSize = 14;
    const int size = g_IniFile.GetInt(section, IniKey::PtSize, defaultSize);
    // A size that no box can have is a damaged setting.
    const bool valid = size > 0 && size <= std::numeric_limits<std::uint16_t>::max();
    text.pointSize = static_cast<std::uint16_t>(valid ? size : defaultSize);
}

} // namespace kvx
