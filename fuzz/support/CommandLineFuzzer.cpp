#include "support/CommandLine.h"
#include "support/PathOrList.h"

#include <cstdlib>

using namespace kvx;

// Any line gives either no list or a sound one with items.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int code = 0;
    HGLOBAL list = 0;
    const bool built = ProcessCommandLine(AsChars({data, size}).toByteArray().constData(), &code, &list);
    if (built == PathOrList::FromBlock(list).value_or(PathOrList()).Items().empty())
        std::abort();
    FSHandleDelete(list);
    return 0;
}
