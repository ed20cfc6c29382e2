#include "annot/records/Archive.h"

#include <cstdlib>

// Takes any bytes for an archive. What loads is stored again, and that loads and stores alike.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvx;
    const std::optional<CAnnotList> objects = LoadArchive(ByteSpan(data, size), nullptr);
    if (!objects)
        return 0;
    const std::optional<Bytes> stored = StoreArchive(*objects);
    if (!stored)
        std::abort();
    const std::optional<CAnnotList> again = LoadArchive(*stored, nullptr);
    if (!again || StoreArchive(*again) != stored)
        std::abort();
    return 0;
}
