#include "tests/print/SetupWindows.h"

#include "print/setup/PageLayoutPreviewWnd.h"
#include "tests/support/Repaint.h"

#include <QLabel>

namespace kvx::test {
namespace {

/// How many runs of dark pixels a line of `image` crosses, from `from` in steps of `step`.
int DarkRuns(const QImage& image, QPoint from, QPoint step)
{
    int runs = 0;
    bool inRun = false;
    for (QPoint at = from; image.rect().contains(at); at += step) {
        const bool dark = qGray(image.pixel(at)) < 128;
        runs += dark && !inRun ? 1 : 0;
        inRun = dark;
    }
    return runs;
}

} // namespace

bool ShowsLabel(QWidget& window, const QString& text)
{
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && label->text() == text)
            return true;
    return false;
}

QSize FramedCells(CPageLayoutPreviewWnd& preview)
{
    const QImage shown = Snapshot(preview);
    // Cells are drawn 2 pixels inside their share of the client area.
    const QPoint topEdge(0, 2);
    const QPoint leftEdge(2, 0);
    return {DarkRuns(shown, topEdge, {1, 0}), DarkRuns(shown, leftEdge, {0, 1})};
}

} // namespace kvx::test
