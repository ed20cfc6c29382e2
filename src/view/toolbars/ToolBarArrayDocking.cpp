#include "view/toolbars/FloatingBarWindow.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarArray.h"

#include <QApplication>
#include <QMainWindow>

#include <algorithm>
#include <functional>

// Floating a bar in a window of its own, and docking it again at a side of the frame.

namespace kvx {
namespace {

// A floating bar docks when the user brings its window this close to an edge of the frame.
constexpr int DockDistance = 24;

} // namespace

void CToolBarArray::FloatBar(CStyleBar& bar, QRect geometry)
{
    if (CFloatingBarWindow* old = bar.FloatingWindow()) {
        bar.SetFloatingWindow(nullptr);
        delete old;
    } else if (const Qt::ToolBarArea side = m_frame.toolBarArea(&bar); side != Qt::NoToolBarArea && !bar.isFloating()) {
        bar.SetLastSide(side);
    }
    m_frame.removeToolBar(&bar);
    auto* window = new CFloatingBarWindow(bar, &m_frame);
    bar.SetFloatingWindow(window);
    window->setGeometry(geometry);
    connect(window, &CFloatingBarWindow::Moved, this, [this, &bar] { OnFloatingMoved(bar); });
    connect(window, &CFloatingBarWindow::DockWanted, this, [this, &bar] { DockBar(bar, bar.LastSide()); });
    connect(window, &CFloatingBarWindow::Closed, this, [this, &bar] { ShowBar(bar, false); });
    UpdateVisibility(bar);
}

void CToolBarArray::DockBar(CStyleBar& bar, Qt::ToolBarArea side, bool newRow)
{
    if (CFloatingBarWindow* window = bar.FloatingWindow()) {
        bar.SetLastFloat(window->geometry());
        bar.SetFloatingWindow(nullptr);
        window->ReleaseControls();
        window->deleteLater();
        window->hide();
    }
    if (newRow)
        m_frame.addToolBarBreak(side);
    m_frame.addToolBar(side, &bar);
    UpdateVisibility(bar);
}

void CToolBarArray::TakeOverQtFloat(CStyleBar& bar)
{
    // Qt floats a dragged bar in a window with no title that cannot wrap; ours takes its place once the drag is over.
    auto takeOver = [this, bar = QPointer<CStyleBar>(&bar), from = m_frame.toolBarArea(&bar)] {
        if (!bar || !bar->isFloating())
            return;
        const QRect geometry = bar->geometry();
        // A child of the frame again, so that the frame can place it or hide it.
        bar->setParent(&m_frame);
        m_frame.addToolBar(Qt::TopToolBarArea, bar);
        FloatBar(*bar, geometry);
        // It goes back to the side it was dragged from, not to where it was parked.
        if (from != Qt::NoToolBarArea)
            bar->SetLastSide(from);
        // A bar from the left or right side floats as the column it was, as narrow as its widest item.
        if (CFloatingBarWindow* window = bar->FloatingWindow();
            window && (from == Qt::LeftToolBarArea || from == Qt::RightToolBarArea))
            window->resize(window->minimumSizeHint().width(), window->height());
    };
    if (QApplication::mouseButtons() == Qt::NoButton) {
        QMetaObject::invokeMethod(this, takeOver, Qt::QueuedConnection);
        return;
    }
    struct ReleaseFilter : QObject {
        std::function<void()> done;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonRelease) {
                QMetaObject::invokeMethod(parent(), done, Qt::QueuedConnection);
                deleteLater();
            }
            return QObject::eventFilter(watched, event);
        }
    };
    auto* filter = new ReleaseFilter;
    filter->setParent(this);
    filter->done = takeOver;
    bar.installEventFilter(filter);
}

void CToolBarArray::OnFloatingMoved(CStyleBar& bar)
{
    CFloatingBarWindow* window = bar.FloatingWindow();
    // Ctrl held while moving keeps the bar floating, wherever the window is put.
    if (!window || !m_frame.isVisible() || (QApplication::queryKeyboardModifiers() & Qt::ControlModifier))
        return;
    // The middle of the window's title decides: near an edge of the frame's client area, the bar docks there.
    const QPoint title(window->frameGeometry().center().x(), window->frameGeometry().top());
    QRect client(m_frame.mapToGlobal(QPoint(0, 0)), m_frame.size());
    if (const QWidget* menu = m_frame.menuWidget())
        client.setTop(client.top() + menu->height());
    if (!client.contains(title))
        return;
    const std::pair<int, Qt::ToolBarArea> distances[] = {{title.y() - client.top(), Qt::TopToolBarArea},
                                                         {client.bottom() - title.y(), Qt::BottomToolBarArea},
                                                         {title.x() - client.left(), Qt::LeftToolBarArea},
                                                         {client.right() - title.x(), Qt::RightToolBarArea}};
    const auto nearest = std::min_element(std::begin(distances), std::end(distances));
    if (nearest->first < DockDistance)
        QMetaObject::invokeMethod(
            this,
            [this, bar = QPointer<CStyleBar>(&bar), side = nearest->second] {
                if (bar && bar->FloatingWindow())
                    DockBar(*bar, side);
            },
            Qt::QueuedConnection);
}

} // namespace kvx
