/*
 * Hands the base class the window's image, its client rectangle and a callback that shows drawn
 * areas.
 */
#include "platform/window/ClientDC.h"

#include "platform/QtGeometry.h"
#include "platform/window/Wnd.h"

namespace kvx {

CClientDC::CClientDC(CWnd& window)
    : CDC(window.FitImage(), ToQt(window.GetClientRect()), [&window](const QRect& area) { window.ShowArea(area); })
{
}

} // namespace kvx
