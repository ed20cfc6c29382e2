#pragma once

#include "platform/Geometry.h"

#include <cstdint>

namespace kvx {

/// A region of a page to recognise, as the user drew it. The connection passes only the rectangle to the engine.
struct COcrZone {
    /// The value that the job gives every region it makes.
    static constexpr std::int32_t JobValue = 263;
    /// The region type "General".
    static constexpr std::int32_t GeneralType = -1;

    COcrZone() = default;
    COcrZone(const CRect& rect, std::int32_t page, std::int32_t value, std::int32_t type)
        : m_page(page), m_rect(rect), m_value(value), m_type(type)
    {
    }

    /// The page on which the region was drawn; 0 until then.
    std::int32_t m_page = 0;
    /// In image pixels, origin at the top left.
    CRect m_rect;
    std::int32_t m_value = JobValue;
    std::int32_t m_type = GeneralType;
};

} // namespace kvx
