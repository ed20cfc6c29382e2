#pragma once

#include <QImage>

class QPrintPreviewWidget;

namespace kvx::test {

/// The sheet in the middle of a print preview, as the user sees it: the paper around the widget's centre, cut out of
/// a picture of the widget, without the background around it.
[[nodiscard]] QImage SheetInSight(QPrintPreviewWidget& preview);

/// The share of the picture's pixels that are dark, from 0 to 1, in the columns from `left` to `right` (a share of
/// the width each).
[[nodiscard]] double DarkShare(const QImage& image, double left = 0, double right = 1);

} // namespace kvx::test
