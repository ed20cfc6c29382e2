#pragma once

#include "platform/window/Accelerators.h"
#include "platform/window/Menu.h"

#include <span>
#include <vector>

// The menu bars of the frames and the keys that go with them.
namespace kvx {

/// The viewer's menus while the page image is edited: seven of them.
[[nodiscard]] std::vector<MenuItem> ViewerPlainMenu();
/// The viewer's menus while annotations are shown and edited: nine of them.
[[nodiscard]] std::vector<MenuItem> ViewerAnnotMenu();

/// The keys of the viewer's frame, in either mode.
[[nodiscard]] std::span<const Accelerator> ViewerAccelerators();

} // namespace kvx
