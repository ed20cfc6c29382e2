#pragma once

#include "doc/PageFrame.h"
#include "platform/docview/FrameWnd.h"
#include "res/Settings.h"
#include "res/StringId.h"
#include "support/Units.h"
#include "view/sheets/PreferencesSheet.h"
#include "view/toolbars/BarLayout.h"

#include <QSize>

#include <memory>
#include <span>
#include <vector>

class QScrollBar;
class QToolBar;

namespace kvx {

class CBaseDoc;
class CButtonScrollBar;
class CDLLScrollBar;
class CTextBox;
class CToolBarArray;
class CViewStatusBar;
struct TextFormat;

/// What sets one kind of frame apart from the others before it has built anything.
struct FrameTraits {
    IniSection posSection; ///< Holds the frame's place and the last session's settings.
    IniSection defSection; ///< Holds the units and the other defaults.
    IniSection toolbarSection;
    bool pageTabs = true;
    bool annotButton = true;
};

/// The base of every document frame: it owns the bars around the view, remembers its place, relays the messages of
/// FrameMessages.h and answers the commands that all frames share.
class CBaseFrame : public CFrameWnd, public IPageFrame, public IPreferencesTarget {
    Q_OBJECT

public:
    /// The bars exist from OnCreate on.
    [[nodiscard]] CViewStatusBar* GetStatusBar() const { return m_pStatusBar; }
    [[nodiscard]] CDLLScrollBar* GetDLLScrollBar() const { return m_pDLLScrollBar; }
    [[nodiscard]] CButtonScrollBar* GetButtonScrollBar() const { return m_pBtnScrollBar; }
    /// The scroll bars that the page view drives in place of its own.
    [[nodiscard]] QScrollBar* GetHorzScroll() const;
    [[nodiscard]] QScrollBar* GetBtnScroll() const;
    /// The toolbar of that id (Str::CommandToolbar and the like); null when the frame has none.
    [[nodiscard]] QToolBar* FindToolBar(StringId name) const;
    /// Makes, docks, floats and saves the toolbars; exists from OnCreate on.
    [[nodiscard]] CToolBarArray* GetToolBarArray() const { return m_pToolBarArray.get(); }

    /// Whether annotations are shown and edited, and not the page image.
    [[nodiscard]] bool IsAnnotMode() const { return m_annotMode; }

    [[nodiscard]] Units GetUnits() const { return m_nUnits; }
    /// Also has the status bar show its measurements, and the object panes, in them.
    void SetUnits(Units units) override;
    void SetReproducible(bool reproducible) override;
    /// The font bar, if the frame has one, shows them.
    void SetTextFont(const QString& face, int pointSize) override;
    void Redraw() override;

    /// Shows or hides the zoom strip and the vertical scroll bar.
    void ShowHVScrollBars(bool show);
    /// Makes the tab of a page, counted from 0, the current one and the first in sight.
    void UpdateCurPageNumber(int page) override;
    /// While a list of pages takes the frame, the toolbars are hidden and the status bar counts pages.
    void DisplayMiniviewToolbar(bool show);
    /// The toolbars go with the menu bar, docked or floating, each keeping its own setting for when they come back.
    void OnSetPreviewMode(bool preview, CPrintPreviewState& state) override;

    [[nodiscard]] std::optional<int> RunGoToPageDialog(int currentPage, const QString& information) override;
    /// The preferences sheet of every editor, for the active view.
    void ShowCoverPreferences() override;

    void OnUpdateFrameTitle() override;

    /// Replaces the selection of the box's text control with the beginning of a text file that the user chooses.
    void InsertTextFile(CTextBox& box);

protected:
    explicit CBaseFrame(const FrameTraits& traits);
    ~CBaseFrame() override;

    /// Runs the steps below in the order in which they stand.
    [[nodiscard]] bool OnCreate() override;

    virtual void LoadFramePosition();
    /// The window manager's border is known only once the frame is shown: then the whole frame is fitted to the
    /// screen, so that no bar lies below its edge.
    void showEvent(QShowEvent* event) override;
    void FitFrameToScreen(int triesLeft);
    virtual void CreateButtonScrollBar();
    virtual void CreateStatusBar();
    virtual void CreateScrollBar();
    virtual void CreateToolBar() {}
    virtual void CreateAnnotBar() {}
    virtual void SetupToolbarTitles() {}
    virtual void SetupDocking() {}
    virtual void CreateSpecialBar() {}
    virtual void SetupMenu() {}

    /// Saves the frame's place and makes Select the current tool, however the frame came to be closed.
    void OnDestroy() override;
    virtual void SaveFramePosition();

    /// Opens them in the active document, which asks first about its unsaved changes.
    void OnDropFiles(const QStringList& paths) override;

    /// A default toolbar of buttons for `commands`, where an empty id is a gap. `breakBefore` starts a new row.
    void AddCommandBar(StringId name, std::span<const CommandId> commands, bool breakBefore,
                       BarType type = BarType::Plain);
    /// Makes the bar `name`, added by AddCommandBar, one of captioned buttons that the user cannot change.
    void MakeCaptionBar(StringId name, std::span<const CommandId> commands);
    /// The font bar of the frames that edit text: after its face and size combos, the alignment and style buttons.
    void AddFontBar();
    /// The zoom strip and the button scroll bar take their names.
    void TitleScrollBars();
    /// The line styles of annotations, with their arrows, take the place of Format Line in the menu bar.
    void AttachLineStylePicker();
    /// The status bar shows its object panes, with Select as the current tool.
    void ShowObjectStatus();

    /// The active document if it is one of the editors' documents with pages; null for any other.
    [[nodiscard]] CBaseDoc* GetActivePageDocument() const;

    [[nodiscard]] const FrameTraits& Traits() const { return m_traits; }
    void SetAnnotMode(bool annotMode) { m_annotMode = annotMode; }

private:
    void MapStatusMessages();
    /// The text box that is the first object selected takes the format.
    void OnRtfChangeFont(const TextFormat* format);
    void OnTabScrollBarMsg(int code, int page);
    void OnStatusBarOnOff();
    /// Shows the grid's property sheet for the active view.
    void OnSetupGrid();
    void OnViewToolbar();
    [[nodiscard]] bool ToolbarsWanted() const;

    const FrameTraits m_traits;
    Units m_nUnits = Units::Inches;
    bool m_annotMode = false;
    bool m_fittedToScreen = false;
    QSize m_placedSize; ///< The size that LoadFramePosition gave the frame.

    CViewStatusBar* m_pStatusBar = nullptr;
    CDLLScrollBar* m_pDLLScrollBar = nullptr;
    CButtonScrollBar* m_pBtnScrollBar = nullptr;
    std::unique_ptr<CToolBarArray> m_pToolBarArray;
};

} // namespace kvx
