/*
 * Sizes and places the miniature's floating window from the page's proportions, and passes redraw
 * requests on to the active view if that is a CMiniView.
 */
#include "view/mini/MiniFrame.h"

#include "view/mini/MiniView.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

namespace kvx {

CMiniFrame::CMiniFrame()
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// On a screen 1920 wide, a page of 1728 by 2200 gives a width of 480 and a height of 480 / 0.785,
// cut to 611. A page without a size gets a square of 480, which also avoids dividing by zero.
CSize CMiniFrame::ClientSizeFor(CSize pageSize, int screenWidth)
{
    if (pageSize.cx <= 0 || pageSize.cy <= 0)
        return {screenWidth / 4, screenWidth / 4};
    const float ratio = static_cast<float>(pageSize.cx) / static_cast<float>(pageSize.cy);
    const int width = screenWidth / 4;
    return {width, static_cast<int>(static_cast<float>(width) / ratio)};
}

void CMiniFrame::PlaceWindow(CPoint position, CSize pageSize)
{
    menuBar()->hide();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The width of 1024 stands in when Qt reports no primary screen.
    const CSize client = ClientSizeFor(pageSize, screen ? screen->geometry().width() : 1024);
    // The window manager adds the caption and the border around the client area.
    setFixedSize(client.cx, client.cy);
    move(position.x, position.y);
    show();
    raise();
}

CMiniView* CMiniFrame::View() const
{
    return dynamic_cast<CMiniView*>(GetActiveView());
}

void CMiniFrame::RedrawMiniView()
{
    if (CMiniView* view = View())
        view->RedrawAll();
}

void CMiniFrame::UpdateVisibleRect()
{
    if (CMiniView* view = View())
        view->MoveVisibleRect();
}

} // namespace kvx
