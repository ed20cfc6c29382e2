#pragma once

#include "platform/Geometry.h"
#include "platform/print/PrinterDC.h"

#include <QPageLayout>
#include <QPageSize>

namespace kvx {

/// A paper's portrait width and height in tenths of a millimetre, as papers are measured here.
[[nodiscard]] CSize TenthsOfMillimetre(const QPageSize& paper);

/// The paper that a device mode names: by its number, else by its size; A4 when it names none.
[[nodiscard]] QPageSize PaperOf(const DevMode& mode);
[[nodiscard]] QPageLayout::Orientation OrientationOf(const DevMode& mode);

} // namespace kvx
