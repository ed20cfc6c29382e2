#pragma once

#include <QLayout>
#include <QPointer>
#include <QWidget>

#include <vector>

class QWidgetAction;

namespace kvx {

class CStyleBar;

/// Lays its items out in rows, left to right, and starts a new row where the next one would pass the right edge.
class CWrapLayout : public QLayout {
public:
    explicit CWrapLayout(QWidget* parent) : QLayout(parent) {}
    ~CWrapLayout() override;

    void addItem(QLayoutItem* item) override { m_items.push_back(item); }
    [[nodiscard]] int count() const override { return static_cast<int>(m_items.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return Arrange({0, 0, width, 0}, false); }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

    void InsertWidget(int index, QWidget* widget);
    /// The number of rows that a width gives.
    [[nodiscard]] int RowsFor(int width) const;

private:
    int Arrange(const QRect& rect, bool place, int* rows = nullptr) const;

    std::vector<QLayoutItem*> m_items;
};

/// The titled, resizable tool window in which a toolbar floats. It shows the bar's buttons, and its controls while
/// it holds them, wrapped to its width; the bar itself stays in the frame, out of sight, and gets them back on docking.
class CFloatingBarWindow : public QWidget {
    Q_OBJECT

public:
    CFloatingBarWindow(CStyleBar& bar, QWidget* frame);
    ~CFloatingBarWindow() override;

    [[nodiscard]] CStyleBar* Bar() const { return m_bar; }
    /// Gives the bar back its controls, before it docks.
    void ReleaseControls();
    [[nodiscard]] int Rows() const;

signals:
    /// The user has moved the window; the array docks it when it has come to an edge of the frame.
    void Moved();
    void DockWanted();
    void Closed();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Fill();

    QPointer<CStyleBar> m_bar;
    CWrapLayout* m_layout;
    /// The controls taken from the bar, with their places in it.
    std::vector<std::pair<int, QPointer<QWidgetAction>>> m_controls;
};

} // namespace kvx
