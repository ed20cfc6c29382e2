#include "faxcodec/Engine.h"
#include "faxcodec/Group3.h"
#include "faxcodec/RunCodes.h"
#include "platform/files/File.h"

#include <kvxview/OlderFaxFile.h>

#include <algorithm>
#include <array>

namespace kvx {

namespace {

enum class LineStatus { Eol = 2, CodingError = 3, OutOfData = 4, RowComplete = 5 };

/// Decodes Group 3 lines from a file for the length of one call from the host.
class FaxLineReader {
public:
    /// `usedBits` of the byte at the file's position belong to lines that were read before.
    FaxLineReader(CFile& file, int width, std::size_t usedBits)
        : m_file(file), m_row(width), m_painter(width, width / 8)
    {
        if (Refill())
            m_input.UseUpTo(usedBits);
    }

    /// Fills up to `maxRows` rows, with `copies` of each line, and gives their number.
    int ReadRows(std::uint8_t* target, int maxRows, int copies)
    {
        int rows = 0;
        int eols = 0;
        while (rows < maxRows && eols < codec::EolsEndingPage) {
            switch (DecodeFaxLine()) {
            case LineStatus::Eol:
                ++eols;
                break;
            case LineStatus::CodingError:
                if (!RecoverFaxLineError())
                    return rows;
                eols = 1;
                break;
            case LineStatus::OutOfData:
                if (m_input.Ended())
                    return rows;
                Refill();
                break;
            case LineStatus::RowComplete:
                eols = 0;
                for (int copy = 0; copy < copies && rows < maxRows; ++copy, ++rows)
                    target = std::ranges::copy(m_painter.Paint(m_row), target).out;
                break;
            }
        }
        return rows;
    }

    /// Moves the file back to the first byte that is not used up, and gives the number of its bits that are.
    std::size_t GiveBack()
    {
        const std::size_t bits = m_input.UnusedBits();
        const std::size_t bytes = (bits + 7) / 8;
        return m_file.Seek(m_file.GetPosition() - static_cast<std::int64_t>(bytes)) ? bytes * 8 - bits : 0;
    }

private:
    static constexpr std::size_t PieceSize = 512;

    bool Refill()
    {
        std::array<std::uint8_t, PieceSize> piece{};
        m_input.Supply(ByteSpan(piece.data(), m_file.Read(piece)));
        return !m_input.Ended();
    }

    LineStatus DecodeFaxLine()
    {
        if (m_input.Bits().Peek(codec::EolZeros) == 0)
            return m_input.SkipPastEol() ? LineStatus::Eol : LineStatus::OutOfData;
        const codec::Fetch fetch = codec::ReadGroup3Line(m_input, m_row);
        if (fetch == codec::Fetch::Row)
            return LineStatus::RowComplete;
        return fetch == codec::Fetch::Damaged ? LineStatus::CodingError : LineStatus::OutOfData;
    }

    /// Moves behind the next EOL. False when the file has none.
    bool RecoverFaxLineError()
    {
        while (!m_input.SkipPastEol())
            if (!Refill())
                return false;
        return true;
    }

    CFile& m_file;
    codec::CodedInput m_input;
    codec::Row m_row;
    codec::RowPainter m_painter;
};

/// Lines do not end on bytes, and a file position cannot hold the rest.
std::size_t g_usedBits = 0;

} // namespace

} // namespace kvx

int KVXReadFaxData(HFILE file, int maxRows, BYTE* rows, int width, BOOL fine, BOOL reset)
{
    using namespace kvx;

    if (reset) {
        g_usedBits = 0;
        return 1;
    }
    if (!rows || maxRows <= 0 || width <= 0 || width > MaxPageWidth)
        return 0;

    CFile source(file);
    FaxLineReader reader(source, width, g_usedBits);
    const int count = reader.ReadRows(rows, maxRows, fine ? 1 : 2);
    g_usedBits = reader.GiveBack();
    return count;
}
