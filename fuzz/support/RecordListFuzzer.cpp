#include "platform/memory/GlobalBlock.h"
#include "support/ListBlock.h"
#include "support/RecordList.h"

#include <cstdlib>

using namespace kvx;

// Any block can be read and added to. What can be read of it, record by record, is what the whole reading gives; a
// sound list packs to the same bytes; a record is added whole, or the block stays as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteSpan bytes{data, size};
    if (const std::optional<ListRecords> sound = UnpackRecordList(bytes)) {
        if (PackRecordList(*sound) != ToBytes(bytes.first(ListBlock::TotalSize(bytes))))
            std::abort();
    }

    const HGLOBAL list = MakeGlobalBlock(bytes);
    const ListRecords readable = ReadRecordList(list).value_or(ListRecords{});
    for (std::size_t n = 0; n < readable.size(); ++n) {
        if (RecordListGet(bytes, static_cast<std::uint16_t>(n)) != readable[n])
            std::abort();
    }

    const bool added = PEHandle_Add(list, 1, "added", 2);
    if (added ? ReadRecordList(list).value().back() != ListRecord{1, 2, "added"}
              : ToBytes(GlobalLock(list).Data()) != ToBytes(bytes))
        std::abort();
    PEHandle_Delete(list);
    return 0;
}
