#pragma once

#include "annot/AnnotTypes.h"

#include <array>

// What the writer and the reader of archives must agree on.

namespace kvx {

/// Follows each class name. An object with another number is refused.
inline constexpr std::uint16_t ArchiveSchema = 0;

/// In their stored order.
inline constexpr std::array ArchivedAllowFlags{
    &AllowFlags::graphicFile, &AllowFlags::text,   &AllowFlags::border,  &AllowFlags::shade,
    &AllowFlags::line,        &AllowFlags::arrows, &AllowFlags::scaling, &AllowFlags::effects,
};

} // namespace kvx
