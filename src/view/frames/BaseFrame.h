#pragma once

#include "platform/docview/FrameWnd.h"
#include "res/Settings.h"
#include "support/Units.h"

class QScrollBar;

namespace kvx {

class CBaseDoc;
class CBaseView;
class CButtonScrollBar;
class CDLLScrollBar;
class CTextBox;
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
class CBaseFrame : public CFrameWnd {
    Q_OBJECT

public:
    /// The bars exist from OnCreate on.
    [[nodiscard]] CViewStatusBar* GetStatusBar() const { return m_pStatusBar; }
    [[nodiscard]] CDLLScrollBar* GetDLLScrollBar() const { return m_pDLLScrollBar; }
    [[nodiscard]] QScrollBar* GetHorzScroll() const;
    [[nodiscard]] QScrollBar* GetBtnScroll() const;

    /// Whether annotations are shown and edited, and not the page image.
    [[nodiscard]] bool IsAnnotMode() const { return m_annotMode; }

    [[nodiscard]] Units GetUnits() const { return m_nUnits; }
    /// Also has the status bar show its measurements in them.
    void SetUnits(Units units);

    /// Shows or hides the zoom strip and the vertical scroll bar.
    void ShowHVScrollBars(bool show);
    /// Makes the tab of a page, counted from 0, the current one and the first in sight.
    void UpdateCurPageNumber(int page);
    /// While a list of pages takes the frame, the toolbars are hidden and the status bar counts pages.
    void DisplayMiniviewToolbar(bool show);

    /// Asks for a text file and puts its beginning in the place of the box's selected text.
    void InsertTextFile(CTextBox& box);

    void OnUpdateFrameTitle() override;

protected:
    explicit CBaseFrame(const FrameTraits& traits);

    /// Runs the steps below in the order in which they stand.
    [[nodiscard]] bool OnCreate() override;

    virtual void LoadFramePosition();
    virtual void CreateButtonScrollBar();
    virtual void CreateStatusBar();
    virtual void CreateScrollBar();
    virtual void CreateToolBar() {}
    virtual void CreateAnnotBar() {}
    virtual void SetupToolbarTitles() {}
    /// Left out when the toolbars have come back from a saved layout.
    virtual void SetupDocking() {}
    virtual void CreateSpecialBar() {}
    virtual void SetupMenu() {}

    /// Saves the frame's place and makes Select the current tool, however the frame came to be closed.
    void OnDestroy() override;
    virtual void SaveFramePosition();

    void OnDropFiles(const QStringList& paths) override;

    [[nodiscard]] const FrameTraits& Traits() const { return m_traits; }
    void SetAnnotMode(bool annotMode) { m_annotMode = annotMode; }

private:
    const FrameTraits m_traits;
    Units m_nUnits = Units::Inches;
    bool m_annotMode = false;

    CViewStatusBar* m_pStatusBar = nullptr;
    CDLLScrollBar* m_pDLLScrollBar = nullptr;
    CButtonScrollBar* m_pBtnScrollBar = nullptr;
};

} // namespace kvx
