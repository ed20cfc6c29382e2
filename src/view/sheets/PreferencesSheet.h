#pragma once

#include "platform/window/PropertySheet.h"
#include "res/Settings.h"
#include "support/Units.h"

namespace kvx {

class CBaseDoc;
class CPrefMeasureProp;
class CPrefStartupProp;
class CPrefTextProp;

/// What the preferences change at once in the editor whose view opened them. The view, or its frame, implements it.
class IPreferencesTarget {
public:
    /// Whether the view marks the area of a page that is reproduced when it is sent.
    virtual void SetReproducible(bool reproducible) = 0;
    /// The frame and its status bar measure in these units from now on, and the object panes show them.
    virtual void SetUnits(Units units) = 0;
    /// The font bar, if there is one, shows the face and size of new text.
    virtual void SetTextFont(const QString& face, int pointSize) = 0;
    /// Draws the view anew.
    virtual void Redraw() = 0;

protected:
    ~IPreferencesTarget() = default;
};

/// The sheet of the defaults for new windows and new text of one editor. The filler's has no units page.
class CPreferPropSheet : public CPropertySheet {
    Q_OBJECT

public:
    enum class Order { FontFirst, StartupFirst };

    CPreferPropSheet(CBaseDoc& document, IPreferencesTarget& target, QWidget* parent, Order order);

    /// Writes the pages' values and puts them into effect in the document and the editor's windows.
    void Apply();

protected:
    void OnApplyNow() override { Apply(); }

private:
    CBaseDoc& m_document;
    IPreferencesTarget& m_target;
    IniSection m_defaultSection;
    IniSection m_viewSection;
    CPrefStartupProp* m_startup = nullptr;
    CPrefTextProp* m_text = nullptr;
    CPrefMeasureProp* m_measure = nullptr; ///< Null in the filler.
};

/// The viewer's preferences, with the font page first. Returns whether the sheet was closed with OK.
bool ShowPreferences(CBaseDoc& document, IPreferencesTarget& target, QWidget* parent);
/// The Preferences command of every editor: the startup page first, and no units page in the filler.
bool ShowCoverPreferences(CBaseDoc& document, IPreferencesTarget& target, QWidget* parent);

} // namespace kvx
