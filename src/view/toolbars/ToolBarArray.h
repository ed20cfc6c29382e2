#pragma once

#include "platform/files/IniStore.h"
#include "platform/window/Command.h"
#include "res/Settings.h"
#include "res/StringId.h"
#include "view/toolbars/BarLayout.h"

#include <QObject>
#include <QPointer>

#include <span>
#include <vector>

class QMainWindow;

namespace kvx {

class CStyleBar;

/// A bar that a frame has when no layout was saved.
struct BarDefinition {
    StringId name; ///< Its number is the bar's id.
    std::vector<CommandId> ids;
    bool newRow = false; ///< Starts a row of its own.
    BarType type = BarType::Plain;
};

/// The toolbars of one frame: it makes them, docks and floats them, keeps each one's settings, and saves and
/// restores their whole arrangement in registry.ini under the frame's section.
class CToolBarArray : public QObject {
    Q_OBJECT

public:
    CToolBarArray(QMainWindow& frame, QString section, IniSection defaults, IniStore store = RegistryStore());
    ~CToolBarArray() override;

    /// Notes a default bar; none is made before Restore.
    void AddDefaultBar(BarDefinition bar);
    /// Rebuilds the saved layout, or makes the default bars when none was saved or it is damaged. Returns whether a
    /// saved layout was restored.
    bool Restore();
    /// Rebuilds the saved layout alone. False, with no bars, when there is none or it is damaged.
    [[nodiscard]] bool LoadBarState();
    /// Writes the layout. Returns whether it was written.
    [[nodiscard]] bool SaveBarState();

    /// The arrangement as it stands, in the order in which it is stored.
    [[nodiscard]] BarLayout Capture();
    /// Replaces every bar by the bars of `layout`. False, with no bars, when one of them cannot be made.
    bool Apply(const BarLayout& layout);
    void MakeDefaultBars();
    /// Makes one bar as a default bar, docked at the top after the others. Null when it cannot be made.
    CStyleBar* MakeDefaultBar(const BarDefinition& definition);

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_bars.size()); }
    [[nodiscard]] CStyleBar* GetToolBar(int index) const;
    [[nodiscard]] CStyleBar* FindBar(int id) const;
    [[nodiscard]] int IndexOf(const CStyleBar& bar) const;

    /// Makes the bar `name` one of captioned buttons, the first lines of their commands' prompts, that the user cannot
    /// change. A layout saved without the bar gets it back, under an id of its own. Null when it cannot be made.
    CStyleBar* MakeCaptionBar(StringId name, std::span<const CommandId> commands);
    /// A bar of the user's, with the next free id, docked at the top. Null when it has no buttons.
    CStyleBar* CreateNewBar(const QString& name, std::span<const CommandId> ids);
    /// Only a bar that may be removed is.
    bool DeleteBar(CStyleBar& bar);

    [[nodiscard]] std::uint32_t GetStyle() const { return m_style; }
    /// Gives every bar the style word.
    void SetStyle(std::uint32_t style);
    /// Whether the toolbars are on at all.
    [[nodiscard]] bool AreBarsVisible() const;

    /// Floats the bar in its tool window; `geometry` is the window's client area in screen coordinates. Taken by value,
    /// for it may be the geometry of the bar's present window, which this replaces.
    void FloatBar(CStyleBar& bar, QRect geometry);
    /// Docks the bar at the end of the side's last row, or in a new row.
    void DockBar(CStyleBar& bar, Qt::ToolBarArea side, bool newRow = false);

    /// The user's own showing or hiding of a bar.
    void ShowBar(CStyleBar& bar, bool show);
    /// The frame's mode may put a bar away; the bar's own setting stays as it is.
    void SetHiddenByMode(int id, bool hidden);
    [[nodiscard]] bool IsHiddenByMode(const CStyleBar& bar) const;
    /// The frame's switch of all its toolbars; each bar's own setting stays as it is.
    void SetBarsOn(bool on);
    /// Puts the bars that are shown away while a list of pages takes the frame, and brings them back.
    void ShowActiveBars(bool show);
    /// Whether the bar, docked or in its tool window, is on the screen as far as the array decides.
    [[nodiscard]] bool IsShown(const CStyleBar& bar) const;

    /// The menu of the bars, the customising of `bar` and the tips switch.
    void ShowContextMenu(CStyleBar& bar, const QPoint& globalPos);
    /// Runs a command of the bars' menu, as a bar receives it.
    void OnBarCommand(CStyleBar& bar, CommandId command);
    /// The setup page. Cancel puts everything back as it was.
    void RunSetup();
    /// Lets the user change the buttons of `bar`. Returns whether the user accepted.
    bool RunCustomize(CStyleBar& bar);

    [[nodiscard]] QMainWindow& Frame() const { return m_frame; }

private:
    CStyleBar* CreateBar(BarType type, int id, const QString& name, std::span<const CommandId> ids);
    void AddBar(CStyleBar* bar);
    void DestroyBars();
    void UpdateVisibility(CStyleBar& bar);
    void OnFloatingMoved(CStyleBar& bar);
    void TakeOverQtFloat(CStyleBar& bar);
    [[nodiscard]] BarRecord RecordOf(CStyleBar& bar) const;

    QMainWindow& m_frame;
    QString m_section;
    IniSection m_defaults;
    IniStore m_store;
    std::vector<BarDefinition> m_defaultBars;
    std::vector<QPointer<CStyleBar>> m_bars;
    std::vector<int> m_hiddenByMode;
    std::uint32_t m_style = 0x21;
    bool m_barsOn = true;
    bool m_activeShown = true;
};

} // namespace kvx
