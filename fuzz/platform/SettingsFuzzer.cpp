#include "platform/files/IniStore.h"
#include "platform/files/Paths.h"

#include <cstdlib>

using namespace kvx;

// Whatever a settings file holds, a value put into it comes back and its neighbour is not disturbed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes = AsChars({data, size});
    const QString value = PathFromNative(bytes);

    IniText text(bytes);
    const std::optional<QString> neighbour = text.Get("A", "B");
    text.Set("A", "C", value);

    const IniText reread(text.ToBytes());
    if (reread.Get("A", "C") != value || reread.Get("A", "B") != neighbour)
        std::abort();
    return 0;
}
