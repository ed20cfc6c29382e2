#pragma once

#include "annot/Annot.h"

#include <string_view>

namespace kvx {

/// A kind of object that can be built from a record or an archive.
struct StoredKind {
    AnnotType type;
    std::string_view className; ///< What archives call it.
    AnnotPtr (*make)();
};

/// Null for the bit box, and for whatever is not an annotation object.
[[nodiscard]] const StoredKind* FindStoredKind(AnnotType type);
[[nodiscard]] const StoredKind* FindStoredKind(std::string_view className);

} // namespace kvx
