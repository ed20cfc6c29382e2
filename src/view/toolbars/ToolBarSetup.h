#pragma once

#include "platform/window/Command.h"
#include "platform/window/Dialog.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kvx {

class CStyleBar;
class CToolBarArray;

/// The setup of a frame's toolbars: which are shown, new and deleted bars, their buttons, large buttons and tips.
/// Every change shows at once; the caller puts the layout back when the user cancels.
class CToolBarSetup : public CDialog {
    Q_OBJECT

public:
    explicit CToolBarSetup(CToolBarArray& array);

    [[nodiscard]] QListWidget& BarList() const { return *m_bars; }

private:
    void Fill();
    void UpdateButtons();
    [[nodiscard]] CStyleBar* CurrentBar() const;
    void OnNew();
    void OnDelete();
    void OnCustomize();

    CToolBarArray& m_array;
    QListWidget* m_bars;
    QLineEdit* m_name;
    QPushButton* m_new;
    QPushButton* m_delete;
    QPushButton* m_customize;
    QCheckBox* m_large;
    QCheckBox* m_tips;
};

/// Adds, removes and reorders the buttons and gaps of one bar.
class CCustomizeBarDialog : public CDialog {
    Q_OBJECT

public:
    CCustomizeBarDialog(const CStyleBar& bar, QWidget* owner);

    [[nodiscard]] const std::vector<CommandId>& Buttons() const { return m_buttons; }
    [[nodiscard]] QListWidget& Available() const { return *m_available; }

private:
    void FillBar();
    void Move(int step);

    std::vector<CommandId> m_buttons;
    QListWidget* m_available;
    QListWidget* m_onBar;
};

} // namespace kvx
