#pragma once

#include <QWidget>

class QScrollBar;

namespace kvx {

class CTabScrollBar;

/// The strip below the view: the zoom buttons, then the page tabs and the horizontal scroll bar.
class CDLLScrollBar : public QWidget {
    Q_OBJECT

public:
    /// `frame` gets the zoom commands and is told of clicks on the tabs, wherever its layout puts the strip.
    explicit CDLLScrollBar(QWidget* frame);

    /// Leaves only the scroll bar beside the zoom buttons, or brings the tabs back.
    void SetNoPageTabs(bool noPageTabs);

    [[nodiscard]] CTabScrollBar* GetTabScrollBar() const { return m_pTabScrollBar; }
    [[nodiscard]] QScrollBar* GetScrollBar() const;

private:
    CTabScrollBar* m_pTabScrollBar;
};

} // namespace kvx
