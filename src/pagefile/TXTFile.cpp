/*
 * Reads text line by line in pieces of up to 256 bytes, then moves back to just behind the line's
 * end, as a piece usually reaches further.
 */
#include "pagefile/TXTFile.h"

#include <algorithm>
#include <array>

namespace kvx {

bool CTXTFile::ReadLine(QByteArray& line)
{
    bool anyRead = false;
    std::array<std::uint8_t, 256> buffer;
    while (const std::size_t count = Read(buffer)) {
        anyRead = true;
        const ByteSpan piece(buffer.data(), count);
        const auto end = std::ranges::find_if(piece, [](std::uint8_t byte) { return byte == '\r' || byte == '\n'; });
        line.append(AsChars({piece.begin(), end}));
        if (end == piece.end())
            continue;

        // With 256 bytes read from position 0 and a CR at index 10, this is 256 - 246 + 1 = 11.
        const std::int64_t behindEnd = GetPosition() - (piece.end() - end) + 1;
        const bool crLf = *end == '\r' && ReadAt(behindEnd, 1) == Bytes{'\n'};
        return crLf || SafeSeek(behindEnd);
    }
    // A last line without an end still counts.
    return anyRead;
}

} // namespace kvx
