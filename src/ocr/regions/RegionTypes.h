#pragma once

#include <cstdint>

namespace kvx {

/// The region type of a region type box entry, from the entry's string id: -1 ("General") for any id that names none.
[[nodiscard]] std::int32_t RegionTypeFromId(int id);
/// The string id of the entry that shows a region type: that of "General" for any value that names none.
[[nodiscard]] int RegionTypeToId(std::int32_t type);

} // namespace kvx
