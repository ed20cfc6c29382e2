#pragma once

// How a page is shown. The numbers are stored in the settings file.
namespace kvx {

enum class ZoomCode {
    Full = 101,
    Half = 102,
    Quarter = 103,
    WholePage = 104,
    PageWidth = 632,
    Rectangle = 1315, ///< Fits the zoom rectangle into the window. Never stored.
};

enum class ViewMode {
    Standard = 0,
    Enhanced = 1, ///< A reduced page is smoothed with greys.
    Inverted = 2,
};

} // namespace kvx
