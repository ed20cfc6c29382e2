#include "pagefile/graphic/Dib.h"
#include "platform/gdi/DC.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"

#include <cstdlib>

// Loads any bytes as an archived bitmap. One that loads must draw, and must come back from its own archive.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvx;
    ByteReader archive({data, size});
    CDib dib;
    if (!dib.Serialize(archive) || dib.IsEmpty())
        return 0;

    CBitmap page = CBitmap::Colored({32, 32});
    CDC dc(page);
    if (!dib.Draw(dc, {0, 0, 32, 32}, CRect::FromSize({}, dib.GetSize())))
        std::abort();

    ByteWriter stored;
    dib.Serialize(stored);
    ByteReader again(stored.Data());
    CDib copy;
    if (!copy.Serialize(again) || copy.ToBmpFile() != dib.ToBmpFile())
        std::abort();
    return 0;
}
