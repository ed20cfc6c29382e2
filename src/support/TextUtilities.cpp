#include "support/TextUtilities.h"

#include <algorithm>

namespace kvx {
namespace {

// Every plain text file opens as the scrambled kind, so any other mask would garble it.
constexpr std::uint8_t TextMask = 0;

} // namespace

bool ContainsFieldToken(QStringView text)
{
    for (qsizetype at = text.indexOf(u'@'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'@', at + 2)) {
        if (text[at + 1] != u'@')
            return true;
    }
    return false;
}

std::int16_t ParseDecimalNumber(QStringView text)
{
    int value = 0;
    for (const QChar digit : text) {
        if (digit < u'0' || digit > u'9')
            break;
        value = std::min<int>(value * 10 + digit.digitValue(), INT16_MAX);
    }
    return static_cast<std::int16_t>(value);
}

void UnscrambleText(MutableByteSpan text)
{
    for (std::uint8_t& byte : text.first(UpToZero(text).size()))
        byte ^= TextMask;
}

} // namespace kvx
