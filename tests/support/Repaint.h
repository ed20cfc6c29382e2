#pragma once

#include "platform/window/Wnd.h"

#include <gtest/gtest.h>

namespace kvx::test {

/// What the window shows once pending paints are done.
[[nodiscard]] QImage Snapshot(CWnd& window);

/// Whether the window shows just what a full repaint gives: no trails, seams or stale areas. Leaves it repainted.
[[nodiscard]] testing::AssertionResult EqualsFullRepaint(CWnd& window);

} // namespace kvx::test
