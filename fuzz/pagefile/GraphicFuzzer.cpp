#include "pagefile/graphic/GrphImage.h"
#include "platform/gdi/DC.h"

// Opens any bytes as a graphic, and draws what opens in every way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvx;
    CGrphImage graphic;
    if (!graphic.OpenData({data, size}))
        return 0;

    CBitmap page = CBitmap::Mono({64, 64});
    CDC dc(page);
    graphic.SetTransparent(size % 2 != 0);
    graphic.Draw(dc, {3, 3, 70, 50}, static_cast<Scaling>(size % 3));
    return 0;
}
