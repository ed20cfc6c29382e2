#include "support/CursorCache.h"

#include "platform/window/Wnd.h"

#include <QVariant>

namespace kvx {
namespace {

/// The cursor last set. The window keeps it, so that no cursor outlives the application.
struct LoadedCursor {
    CursorId id = CursorId::None;
    qreal pixelRatio = 0;
    QCursor cursor;
};

constexpr const char* LoadedCursorProperty = "kvxLoadedCursor";

} // namespace

void oCursors::SetCursor(CursorId id)
{
    CWnd* window = CWnd::GetMouseWindow();
    if (!window)
        return;
    auto loaded = window->property(LoadedCursorProperty).value<LoadedCursor>();
    const qreal pixelRatio = window->devicePixelRatioF();
    if (loaded.id != id || loaded.pixelRatio != pixelRatio) {
        loaded = {id, pixelRatio, LoadCursor(id, pixelRatio)};
        window->setProperty(LoadedCursorProperty, QVariant::fromValue(loaded));
    }
    if (window->cursor() != loaded.cursor)
        CWnd::SetMouseCursor(loaded.cursor);
}

} // namespace kvx
