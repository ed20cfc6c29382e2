#include "faxcodec/RunCodes.h"
#include "faxcodec/RunLines.h"

#include <kvxview/LineCoding.h>

#include <algorithm>

namespace {

constexpr int MaxByteCount = 65535;
constexpr int CountedZeros = 2;
constexpr int UncountedZeros = 1;

} // namespace

int convert_bitmap(const BYTE* row, int byteCount, BYTE* output, int* outputLength)
{
    using namespace kvx::codec;

    if (!outputLength)
        return 0;
    *outputLength = 0;
    if (!row || !output || byteCount < 0 || byteCount > MaxByteCount)
        return 0;

    Row line(byteCount * 8);
    line.AssignPixels(row);

    // The bit writer needs spare room that the host's buffer does not have.
    std::vector<std::uint8_t> buffer(CodedLineCapacity(line.Width()));
    BitWriter bits(buffer.data());
    bits.Put(Eol);
    bits.Flush();
    WriteRunLine(bits, line);
    bits.Align();

    BYTE* const end = std::ranges::copy(bits.Take(buffer.data()), output).out;
    std::fill_n(end, CountedZeros + UncountedZeros, 0);
    *outputLength = static_cast<int>(end - output) + CountedZeros;
    return 0;
}
