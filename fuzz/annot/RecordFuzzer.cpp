#include "annot/records/RecordReader.h"
#include "annot/records/RecordWriter.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace kvx;

CAnnotList Load(const RecordBlock& block, bool textsOnly)
{
    CAnnotList objects;
    RecordReader reader(block);
    static_cast<void>(textsOnly ? reader.LoadTexts(objects, false) : reader.LoadAll(objects));
    return objects;
}

} // namespace

// Takes any bytes for the records of a page, in each of the forms, and loads and scans them. What was loaded is
// written, and that is read back and written again alike.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t ChoiceBytes = 3;
    if (size < ChoiceBytes)
        return 0;
    const RecordFormat format{.older = (data[0] & 1) != 0, .cover = (data[0] & 2) != 0};
    const bool textsOnly = (data[0] & 4) != 0;
    const RecordBlock block{.bytes = Bytes(data + ChoiceBytes, data + size),
                            .count = data[1] | data[2] << 8,
                            .format = format,
                            .path = "/nowhere/page.fxs"};

    RecordReader(block).Scan([](AnnotType, ByteSpan classData) { static_cast<void>(classData.size()); });
    const CAnnotList objects = Load(block, textsOnly);

    const RecordFormat current{.cover = format.cover};
    const std::optional<Bytes> written = WriteRecords(objects, current);
    if (!written)
        return 0;
    const RecordBlock again{.bytes = *written, .count = objects.GetCount(), .format = current, .path = block.path};
    CAnnotList reread;
    if (!RecordReader(again).LoadAll(reread) || WriteRecords(reread, current) != written)
        std::abort();
    return 0;
}
