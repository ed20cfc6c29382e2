/*
 * Converts between Windows-1252 bytes and QString, and between line endings. Decoding and encoding
 * use the same table, one by index and the other by search, so a change to an entry changes both.
 */
#include "platform/memory/Windows1252.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kvx {
namespace {

// The code page differs from Latin-1 only from 0x80 to 0x9F. Its five unassigned bytes stand for themselves.
constexpr unsigned FirstSpecial = 0x80;
// Indexed by the byte less 0x80. No value may appear twice, or two bytes would decode alike and
// encode to one.
constexpr std::array<char16_t, 32> Specials{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsSpecial(unsigned code)
{
    return code >= FirstSpecial && code < FirstSpecial + Specials.size();
}

std::optional<std::uint8_t> Encode(QChar character)
{
    const char16_t code = character.unicode();
    if (code <= UINT8_MAX && !IsSpecial(code))
        return static_cast<std::uint8_t>(code);
    // U+2122 stands at index 25, so it becomes 0x80 + 25 = 0x99. U+0081 finds itself here, while
    // U+0080 is not in the table and has no encoding.
    const auto special = std::ranges::find(Specials, code);
    if (special == Specials.end())
        return std::nullopt;
    return static_cast<std::uint8_t>(FirstSpecial + (special - Specials.begin()));
}

} // namespace

QString FromWindows1252(ByteSpan bytes)
{
    QString text;
    text.reserve(std::ssize(bytes));
    for (const char16_t byte : bytes)
        text += QChar(IsSpecial(byte) ? Specials[byte - FirstSpecial] : byte);
    return text;
}

Bytes ToWindows1252(QStringView text)
{
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    QChar previous;
    for (const QChar character : text) {
        // A character beyond U+FFFF comes as two surrogates. The first has already given a '?', so
        // the second adds nothing.
        const bool endsPair = previous.isHighSurrogate() && character.isLowSurrogate();
        if (!endsPair)
            bytes.push_back(Encode(character).value_or('?'));
        previous = character;
    }
    return bytes;
}

bool FitsWindows1252(QStringView text)
{
    return std::ranges::all_of(text, [](QChar character) { return Encode(character).has_value(); });
}

QString ToCrLf(QString text)
{
    // Bringing all endings to LF first keeps an existing CR LF from gaining a second CR.
    return FromCrLf(std::move(text)).replace(u'\n', QLatin1String("\r\n"));
}

QString FromCrLf(QString text)
{
    // The pairs must go first, or each would turn into two line ends.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

} // namespace kvx
