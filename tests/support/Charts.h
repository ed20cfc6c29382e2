#pragma once

#include "tests/support/PagePixels.h"

namespace kvx::test {

/// CCITT test chart 1 to 8, 1728 by 2376, from Debian's jbigkit-testdata. Throws when that is not installed.
const PagePixels& Chart(int number);

/// Random runs of up to `longestRun` pixels, most rows resembling the one above. A seed always gives the same page.
PagePixels RandomPage(int width, int height, int longestRun, unsigned seed = 1);

} // namespace kvx::test
