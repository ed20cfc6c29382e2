#include "plugins/speller/WordList.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace kvxspell;

// Whatever a word list holds, one that reads comes back word for word once written, and one that does not is refused
// for a zero byte or a long line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<Words> words = ParseWordList(bytes);
    if (!words) {
        qsizetype longest = 0;
        for (const QByteArray& line : bytes.split('\n'))
            longest = std::max(longest, line.size() - (line.endsWith('\r') ? 1 : 0));
        if (!bytes.contains('\0') && longest <= 255)
            std::abort();
        return 0;
    }
    for (const QByteArray& word : *words) {
        if (word.size() > 255 || word.contains('\n'))
            std::abort();
    }
    if (ParseWordList(WriteWordList(*words)) != words)
        std::abort();
    return 0;
}
