#pragma once

#include "annot/AnnotList.h"
#include "annot/records/Record.h"

#include <optional>

namespace kvx {

/// The records of the objects, in order, each group followed by its members. Nothing when they could not be read back
/// whole: a picture is lost, or a count or the nesting is beyond the format.
[[nodiscard]] std::optional<Bytes> WriteRecords(const CAnnotList& objects, RecordFormat format = {});

} // namespace kvx
