#include "plugins/speller/Descriptor.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace kvxspell;

// Whatever a dictionary descriptor holds, what it names is a language of the table and a dictionary without a folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<Descriptor> descriptor = ParseDescriptor(bytes);
    if (!descriptor)
        return 0;
    if (descriptor->language < 0 || descriptor->language > 37 || descriptor->dictionary.isEmpty() ||
        descriptor->dictionary.contains('/') || descriptor->dictionary.contains('\\') || bytes.contains('\0'))
        std::abort();
    return 0;
}
