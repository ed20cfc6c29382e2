#include "faxcodec/RunLines.h"

#include "faxcodec/RunCodes.h"

namespace kvx::codec {

// Both loops work on a copy of the bit state, which the compiler can then keep in registers.

void WriteRunLine(BitWriter& writer, const Row& row)
{
    BitWriter bits = writer;
    const int width = row.Width();
    const int* change = row.Changes().data();
    for (int x = 0;; change += 2) {
        PutRun(bits, WhiteRuns, change[0] - x);
        if (change[0] < width)
            PutRun(bits, BlackRuns, change[1] - change[0]);
        bits.Flush();
        x = change[1];
        if (x == width)
            break;
    }
    writer = bits;
}

bool ReadRunLine(BitReader& reader, Row& row)
{
    BitReader bits = reader;
    RowBuilder changes(row);
    const int width = row.Width();
    int x = 0;
    // Empty runs are legal, but endless ones must not make a line of endless length.
    for (int pairsLeft = width; pairsLeft >= 0; --pairsLeft) {
        bits.Refill();
        x += ReadRun(bits, WhiteRuns);
        if (x >= width)
            break;
        changes.Toggle(x);
        x += ReadRun(bits, BlackRuns);
        if (x >= width)
            break;
        changes.Toggle(x);
    }
    changes.Finish();
    reader = bits;
    return x == width;
}

} // namespace kvx::codec
