#include "support/CursorCache.h"

#include <QVariant>
#include <QWidget>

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

void oCursors::SetCursor(QWidget& window, CursorId id)
{
    auto loaded = window.property(LoadedCursorProperty).value<LoadedCursor>();
    const qreal pixelRatio = window.devicePixelRatioF();
    if (loaded.id != id || loaded.pixelRatio != pixelRatio) {
        loaded = {id, pixelRatio, LoadCursor(id, pixelRatio)};
        window.setProperty(LoadedCursorProperty, QVariant::fromValue(loaded));
    }
    if (!window.testAttribute(Qt::WA_SetCursor) || window.cursor() != loaded.cursor)
        window.setCursor(loaded.cursor);
}

} // namespace kvx
