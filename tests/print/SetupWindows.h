#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace kvx {
class CPageLayoutPreviewWnd;
}

// What the tests of the page setup windows read off them as a user sees them.
namespace kvx::test {

/// Whether a label of `window` that the user can see reads `text`.
[[nodiscard]] bool ShowsLabel(QWidget& window, const QString& text);

/// The columns and rows of framed cells that a sheet preview shows, counted along its first cell's top and left
/// edges.
[[nodiscard]] QSize FramedCells(CPageLayoutPreviewWnd& preview);

} // namespace kvx::test
