#include "ocr/regions/RegionTypes.h"

#include "ocr/engine/OcrZone.h"
#include "res/Strings.h"

#include <algorithm>
#include <array>

namespace kvx {
namespace {

struct RegionType {
    StringId name;
    std::int32_t value;
};

// The kinds of text that a region may be declared to hold, as the engine takes them.
constexpr std::array<RegionType, 7> Types{{
    {Str::RegionGeneral, COcrZone::GeneralType},
    {Str::RegionNumber, 2},
    {Str::RegionMoney, 32},
    {Str::RegionTelephone, 128},
    {Str::RegionDate, 8},
    {Str::RegionTime, 16},
    {Str::RegionRomanNumeral, 4},
}};

} // namespace

std::int32_t RegionTypeFromId(int id)
{
    const auto* type = std::ranges::find_if(Types, [id](const RegionType& t) { return t.name.number == id; });
    return type != Types.end() ? type->value : COcrZone::GeneralType;
}

int RegionTypeToId(std::int32_t value)
{
    const auto* type = std::ranges::find(Types, value, &RegionType::value);
    return type != Types.end() ? type->name.number : Str::RegionGeneral.number;
}

} // namespace kvx
