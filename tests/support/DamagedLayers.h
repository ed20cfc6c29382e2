#pragma once

#include "tests/support/FaxFiles.h"

namespace kvx::test {

/// A white page of three black boxes at (100, 100), (200, 100) and (300, 100), each 80 pixels square. Damaged, its
/// second box claims more bytes than the file holds, so that the third cannot be reached although it is whole: only
/// the first box is read. A program that links this stands on the annotation objects.
[[nodiscard]] FaxPage BoxedPage(bool damaged);

} // namespace kvx::test
