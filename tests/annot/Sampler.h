#pragma once

#include "annot/AnnotList.h"

#include <string>

namespace kvx::test {

/// One object of each kind that is stored, in various styles and with shadows, two of them in nested groups, on a
/// page of this size. Pictures are written to the scratch folder.
inline constexpr CSize PageOfEveryKind{1200, 900};
void AddEveryKind(CAnnotList& layer);

/// All that a record keeps of an object, members included, and with `archived` what an archive keeps besides.
[[nodiscard]] std::string DescribeStored(const CAnnot& object, bool archived = false);
[[nodiscard]] std::string DescribeStored(const CAnnotList& objects, bool archived = false);

} // namespace kvx::test
