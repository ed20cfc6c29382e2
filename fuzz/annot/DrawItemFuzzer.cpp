#include "annot/pictures/DrawOleObj.h"

#include <algorithm>
#include <cstdlib>

// Whatever bytes an item is loaded from, it stores the same again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvx;
    const ByteSpan stored(data, size);
    CDrawOleObj object({10, 10, 50, 50});
    object.GetItem().Load(stored);
    object.GetItem().UpdateObjectExtent();
    if (!std::ranges::equal(object.GetItem().Store(), stored) || object.GetRect().IsEmpty())
        std::abort();
    return 0;
}
