#include "platform/memory/GlobalBlock.h"
#include "support/PathOrList.h"

#include <cstdlib>

using namespace kvx;

// Any block can be read and added to, and a sound list packs to the same items again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const HGLOBAL list = MakeGlobalBlock({data, size});
    const std::optional<PathOrList> source = PathOrList::FromBlock(list);
    if (source && source->IsList()) {
        const Bytes packed = PackFileSet(source->Items()).value();
        if (PathOrList::FromBytes(packed) != source)
            std::abort();
    }

    WORD type = 0;
    char name[KVX_MAX_PATH];
    const bool added = FSHandleAdd(list, "added", 1);
    if (!FSHandleGetNth(list, FSHandleGetCount(list), &type, name) && added)
        std::abort();
    FSHandleDelete(list);
    return 0;
}
