/*
 * Reads three keyboard lights by name through the XKB extension, over the display connection that
 * Qt already holds.
 */
#include "view/bars/LockKeys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace kvx {
namespace {

/// Whether the keyboard's indicator of that name is lit.
bool IndicatorOn(Display* display, const char* name)
{
    Bool on = False;
    // True means that no new atom is made: a name the server has never met gives None, and that
    // light counts as off.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on;
}

} // namespace

std::optional<LockKeyState> QueryLockKeys()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    return LockKeyState{IndicatorOn(display, "Caps Lock"), IndicatorOn(display, "Num Lock"),
                        IndicatorOn(display, "Scroll Lock")};
}

} // namespace kvx
