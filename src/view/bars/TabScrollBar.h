#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

class QScrollBar;

namespace kvx {

/// From left to right: two arrow buttons, a run of page tabs, a splitter and the view's horizontal scroll bar.
/// The arrows move the run, the splitter shares the width, and a click on a tab sends WM_TABSCROLLBARMSG.
class CTabScrollBar : public QWidget {
    Q_OBJECT

public:
    enum StyleBit { TSB_SCROLLBAR = 0x0002, TSB_PREVNEXT = 0x0004, TSB_TABS = 0x0100 };
    using Style = QFlags<StyleBit>;

    /// The parts that the mouse can point at.
    enum class Element { None, Previous, Next, Tab, Splitter };

    CTabScrollBar(Style style, QWidget* parent);

    /// Who is told of clicks on tabs; the parent when null.
    void SetNotifyWindow(QWidget* window) { m_notifyWindow = window; }
    void SetStyle(Style style);

    /// The view that takes this bar sets its range and follows it.
    [[nodiscard]] QScrollBar* GetScrollBar() const { return m_scrollBar; }

    void RemoveAllTabs();
    void AddTab(const QString& text);
    /// With `makeFirst` the run then starts at that tab. Does nothing for the current tab or one that is not there.
    void SetCurrentTab(int index, bool makeFirst);
    /// Moves the run, but no further than to the first or the last tab.
    void ScrollTabsBy(int count);

    [[nodiscard]] int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    /// -1 when there is none.
    [[nodiscard]] int GetCurrentTab() const { return m_current; }
    [[nodiscard]] int GetFirstVisibleTab() const { return m_firstVisible; }

    /// Where an element lies, in Qt's pixels; for Element::Tab, the room of all tabs. Empty when it is not shown.
    [[nodiscard]] QRect GetElementRect(Element element) const;
    /// The whole of a tab, even if the splitter cuts it off. Empty for one that is out of sight.
    [[nodiscard]] QRect GetTabRect(int index) const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Hit {
        Element element = Element::None;
        int tab = -1;

        bool operator==(const Hit&) const = default;
    };

    [[nodiscard]] bool HasSplitter() const;
    [[nodiscard]] int ButtonsWidth() const;
    [[nodiscard]] QFont CurrentTabFont() const;
    /// The rectangles of the tabs in sight, from the first visible one on.
    [[nodiscard]] std::vector<QRect> VisibleTabRects() const;
    [[nodiscard]] Hit HitTest(QPoint point) const;
    [[nodiscard]] bool CanScroll(Element arrow) const;

    void RecalcLayout();
    void MoveSplitter(int x);
    void PointAt(Hit hit);
    void PressTab(int index);
    void StepRun();
    void CancelPress();

    void DrawArrow(QPainter& painter, Element arrow) const;
    void DrawTab(QPainter& painter, int index, const QRect& rect) const;
    void DrawSplitter(QPainter& painter) const;

    Style m_style;
    QPointer<QWidget> m_notifyWindow;
    QScrollBar* m_scrollBar;

    std::vector<QString> m_tabs;
    int m_current = -1;
    int m_firstVisible = 0;
    int m_splitterX = 0;

    Hit m_pointedAt;
    Element m_held = Element::None; ///< What the left button holds down.
    int m_tabBeforePress = -1;
    int m_splitterGrip = 0; ///< From the splitter's left edge to where it was taken hold of.
    QTimer m_repeat;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CTabScrollBar::Style)

} // namespace kvx
