#pragma once

#include "platform/window/Command.h"
#include "res/Settings.h"
#include "view/toolbars/BarLayout.h"

#include <QFont>
#include <QPointer>
#include <QToolBar>

#include <span>
#include <vector>

class QWidgetAction;

namespace kvx {

class CToolBarArray;
class CFloatingBarWindow;

/// Bits of the toolbars' style word.
namespace BarStyle {
inline constexpr std::uint32_t ToolTips = 0x01;
inline constexpr std::uint32_t Large = 0x04;
inline constexpr std::uint32_t Captions = 0x08;
/// With Captions: the largest buttons.
inline constexpr std::uint32_t Huge = 0x10;
/// What new bars are made with: tips on.
inline constexpr std::uint32_t Default = 0x21;
} // namespace BarStyle

/// A toolbar of a document frame: buttons for a list of commands, where 0 is a gap, with sizes and tips set by the
/// array's style word. It docks through the frame and floats in a CFloatingBarWindow.
class CStyleBar : public QToolBar {
    Q_OBJECT

public:
    CStyleBar(int id, const QString& name, QWidget* frame);
    ~CStyleBar() override;

    [[nodiscard]] int GetID() const { return m_id; }
    [[nodiscard]] virtual BarType Type() const { return BarType::Plain; }

    /// Names the bar and gives it these buttons.
    void SetBTNData(const QString& name, std::span<const CommandId> ids);
    [[nodiscard]] const std::vector<CommandId>& Buttons() const { return m_ids; }
    /// One record per button, for the stored layout.
    void SetData(Bytes records) { m_records = std::move(records); }
    [[nodiscard]] Bytes GetData() const;

    /// Sets the button and picture sizes by the style word, and whether tips show.
    void ApplyStyle(std::uint32_t style);
    [[nodiscard]] std::uint32_t Style() const { return m_style; }
    [[nodiscard]] QSize GetButtonSize() const { return m_buttonSize; }

    /// Appends the part of `text` before its first line break as the caption of the next item; a text without a
    /// line break gives an empty caption. Captions count separators as items.
    void AddButtonText(const QString& text);
    [[nodiscard]] const QStringList& Captions() const { return m_captions; }

    /// The font and region-type bars make their combos here.
    [[nodiscard]] virtual bool InitControls(IniSection defaults);

    // The bar's own settings, which the layout keeps.
    bool m_bVisible = true;
    bool m_bFixedSize = false;
    bool m_bReadOnly = false;
    bool m_bNonRemovable = false;
    bool m_bSave = true;

    void SetArray(CToolBarArray* array);
    /// The tool window that holds it while it floats; null while docked.
    [[nodiscard]] CFloatingBarWindow* FloatingWindow() const;
    void SetFloatingWindow(CFloatingBarWindow* window);
    /// The side the bar was last docked on, where it goes back from its tool window.
    [[nodiscard]] Qt::ToolBarArea LastSide() const { return m_lastSide; }
    void SetLastSide(Qt::ToolBarArea side) { m_lastSide = side; }
    /// Where its tool window last stood, client area in screen coordinates; empty before it first floats.
    void SetLastFloat(const QRect& geometry) { m_lastFloat = geometry; }

protected:
    /// The control that stands in the place of item `position`; null for a plain button or gap.
    [[nodiscard]] virtual QWidgetAction* ControlAt(int position) const;
    /// Makes room in the button list for the bar's controls.
    virtual void PlaceControls(std::vector<CommandId>&) {}
    /// Lays the items out again, for a derived bar whose controls have changed.
    void RebuildItems();

    // For the bars with controls.
    /// An item that shows `control`, which the bar owns.
    [[nodiscard]] QWidgetAction* MakeControlAction(QWidget* control);
    /// Gaps up to and including `position`, then that place given to `command`.
    static void ReservePosition(std::vector<CommandId>& ids, int position, CommandId command);
    /// Gives a control the tip and the status-bar prompt of its command.
    static void SetPrompt(QWidget& control, CommandId command);
    /// The font of the bars' combos.
    [[nodiscard]] static QFont ControlFont();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    void SizeButtons();

    int m_id;
    std::vector<CommandId> m_ids;
    Bytes m_records;
    std::vector<QAction*> m_ownActions;
    QStringList m_captions;
    std::uint32_t m_style = BarStyle::Default;
    QSize m_buttonSize{22, 21};
    QPointer<CToolBarArray> m_array;
    QPointer<CFloatingBarWindow> m_floating;
    Qt::ToolBarArea m_lastSide = Qt::TopToolBarArea;
    QRect m_lastFloat;
};

} // namespace kvx
