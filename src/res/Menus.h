#pragma once

#include "platform/window/Menu.h"

#include <vector>

// The menu bars of the frames.
namespace kvx {

/// The viewer's menus while the page image is edited: seven of them.
[[nodiscard]] std::vector<MenuItem> ViewerPlainMenu();
/// The viewer's menus while annotations are shown and edited: nine of them.
[[nodiscard]] std::vector<MenuItem> ViewerAnnotMenu();
/// The viewer's menus while regions are drawn on the page before recognition.
[[nodiscard]] std::vector<MenuItem> OcrRegionMenu();
/// The viewer's menus while the recognised text shows under the page.
[[nodiscard]] std::vector<MenuItem> OcrTextMenu();
/// The cover page filler's menus, which offer only what typing into the fields needs.
[[nodiscard]] std::vector<MenuItem> FillerMenu();
/// The cover page designer's menus: the viewer's annotation menus with the designer's File, Insert and Layout items.
[[nodiscard]] std::vector<MenuItem> CoverMenu();

} // namespace kvx
