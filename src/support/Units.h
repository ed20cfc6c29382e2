#pragma once

namespace kvx {

/// The units in which lengths are shown to the user. The numbers stand in the settings and index Str::UnitNames.
enum class Units { Inches = 0, Millimetres = 1, Centimetres = 2, Pixels = 3, Picas = 4 };

} // namespace kvx
