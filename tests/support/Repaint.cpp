/*
 * Captures what a window shows and compares it, pixel by pixel on a mismatch, with what it shows
 * after being invalidated.
 */
#include "tests/support/Repaint.h"

namespace kvx::test {

QImage Snapshot(CWnd& window)
{
    window.UpdateWindow();
    // The copy has pixels of its own, so a later paint cannot alter a snapshot already taken.
    return window.GetImage().copy();
}

testing::AssertionResult EqualsFullRepaint(CWnd& window)
{
    // This must come before Invalidate(), or the stale pixels would be painted over before being
    // compared.
    const QImage shown = Snapshot(window);
    window.Invalidate();
    const QImage repainted = Snapshot(window);
    if (shown == repainted)
        return testing::AssertionSuccess();

    QRect area;
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != repainted.pixel(x, y)) {
                area |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    return testing::AssertionFailure() << count << " pixels differ from a full repaint, between (" << area.left()
                                       << ", " << area.top() << ") and (" << area.right() << ", " << area.bottom()
                                       << ")";
}

} // namespace kvx::test
