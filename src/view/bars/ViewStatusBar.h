#pragma once

#include "platform/Geometry.h"
#include "platform/window/CmdTarget.h"
#include "support/Units.h"

#include <QStatusBar>

#include <array>
#include <optional>

class QProgressBar;

namespace kvx {

class CStatusPane;

/// The status bar of a document frame: the message, a progress bar on request, the panes of one of three layouts and
/// the lock keys. It is fed by the status messages of FrameMessages.h.
class CViewStatusBar : public QStatusBar, public CCmdTarget {
    Q_OBJECT

public:
    enum class Layout { Object, PageCount, KeyState };

    /// Starts in the key-state layout, measuring in inches.
    explicit CViewStatusBar(QWidget* frame);

    /// Selection status, position, size, units and tool. Changing the layout resets the first three.
    void SetObjectLayout() { SwitchLayout(Layout::Object); }
    /// The selected page out of how many.
    void SetPageLayout() { SwitchLayout(Layout::PageCount); }
    /// Only the lock keys.
    void SetKeyStateLayout() { SwitchLayout(Layout::KeyState); }
    [[nodiscard]] Layout GetLayout() const { return m_layout; }

    [[nodiscard]] Units GetUnits() const { return m_units; }
    /// Shows the last object rectangle again, in the current units.
    void RefreshObjectPanes() { ShowObjectRect(m_objectRect); }

    /// A length in page units, in the bar's units.
    [[nodiscard]] double PixelsToUnits(int length) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddPanes();
    void SwitchLayout(Layout layout);
    void ShowObjectRect(std::optional<CRect> rect);
    [[nodiscard]] QString FormatLength(int length) const;
    void ShowLockKeys();
    void OnSetUnits(Units units);

    void MapProgressMessages();
    void OnShowProgress(int width);
    void OnSetProgressPosition(int position);
    void OnDestroyProgress();

    Layout m_layout = Layout::KeyState;
    Units m_units = Units::Inches;
    CRect m_objectRect;

    CStatusPane* m_selection = nullptr;
    CStatusPane* m_position = nullptr;
    CStatusPane* m_size = nullptr;
    CStatusPane* m_unitsName = nullptr;
    CStatusPane* m_tool = nullptr;
    CStatusPane* m_pageLabel = nullptr;
    CStatusPane* m_pagePosition = nullptr;
    std::array<CStatusPane*, 3> m_lockKeys{};

    QProgressBar* m_progress = nullptr; ///< Null while no progress is shown.
    int m_progressStep = 0;
    int m_progressPosition = 0; ///< The highest position given since a progress bar was last removed.
};

} // namespace kvx
