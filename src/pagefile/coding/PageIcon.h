#pragma once

#include "platform/memory/Bytes.h"

#include <vector>

namespace kvx {

/// A page reduced to one sixteenth, in page bits.
struct PageIcon {
    /// A header holds each side in one byte.
    static constexpr int MaxRows = 255;

    int bytesPerRow = 0;
    Bytes bits;

    [[nodiscard]] bool IsEmpty() const { return bits.empty(); }
    [[nodiscard]] int Rows() const { return IsEmpty() ? 0 : static_cast<int>(bits.size()) / bytesPerRow; }
    /// With every row twice, for a page of standard resolution, as far as MaxRows allows.
    [[nodiscard]] PageIcon Doubled() const;

    friend bool operator==(const PageIcon&, const PageIcon&) = default;
};

/// Makes an icon from a page's rows: a pixel for each cell of 16 by 16, with the error carried right and down.
/// A page that is too wide or too narrow gives an empty icon; one that is too long gives the icon of its top.
class IconReducer {
public:
    static constexpr int CellSize = 16;

    explicit IconReducer(int width);

    /// Takes the next whole rows of a fax page.
    void AddPageRows(ByteSpan rows);

    // The two steps of AddPageRows(), for a caller that paces them itself.

    /// Adds the black pixels of a row to the cells.
    void CountRow(const std::uint8_t* row);
    /// Turns the cells into the next row of the icon and empties them.
    void EmitRow();

    [[nodiscard]] const PageIcon& GetIcon() const { return m_icon; }

private:
    int m_stride;
    int m_line = 0;
    std::vector<int> m_counts;
    std::vector<int> m_errors;
    PageIcon m_icon;
};

} // namespace kvx
