#pragma once

#include <QWidget>

class QScrollBar;
class QToolButton;

namespace kvx {

/// The narrow bar on the right of the view: its vertical scroll bar and, above that, the annotation toggle.
class CButtonScrollBar : public QWidget {
    Q_OBJECT

public:
    /// The toggle gives Cmd::ViewAnnotation and shows that command's state.
    CButtonScrollBar(QWidget* frame, bool withAnnotButton);

    /// The view that takes this bar sets its range and follows it.
    [[nodiscard]] QScrollBar* GetScrollBar() const { return m_scrollBar; }
    /// Null without one.
    [[nodiscard]] QToolButton* GetToggleButton() const { return m_toggle; }

private:
    QScrollBar* m_scrollBar;
    QToolButton* m_toggle = nullptr;
};

} // namespace kvx
