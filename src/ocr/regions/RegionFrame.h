#pragma once

namespace kvx {

class CRegionTypeBar;

/// What the recognition regions ask of the frame that shows them: its manual-select bar and the page it shows.
class IRegionFrame {
public:
    virtual ~IRegionFrame() = default;

    /// The manual-select bar with the region type box; null when the frame has none.
    [[nodiscard]] virtual CRegionTypeBar* GetRegionTypeBar() const = 0;
    /// The page that the frame shows, from 0.
    [[nodiscard]] virtual int GetCurrentPageNumber() const = 0;
};

} // namespace kvx
