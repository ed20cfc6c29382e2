/*
 * Scales a page as it is pulled through, row by row. Next asks the source for rows until an output
 * row is ready, and Take scales each one across and merges it into the row being gathered. Three
 * running counts of rows taken, ready and given decide when to merge, repeat or fetch. Factors
 * divide, so twice UnitScale halves the size, and zero is not allowed.
 */
#include "faxcodec/Scaler.h"

#include "faxcodec/Engine.h"

#include <utility>

namespace kvx::codec {

namespace {

int ScaledStart(int x, std::uint32_t factor)
{
    return static_cast<int>(static_cast<std::uint32_t>(x) * UnitScale / factor);
}

void ScaleRow(const Row& source, std::uint32_t factor, Row& scaled)
{
    if (factor == UnitScale) {
        scaled.Assign(source);
        return;
    }
    RowBuilder row(scaled);
    for (const int* black = source.Changes().data(); black[0] < source.Width(); black += 2)
        row.AddBlack(ScaledStart(black[0], factor), ScaledEnd(black[1], factor));
    row.Finish();
}

/// Makes `merged` black wherever either row is.
void MergeRows(const Row& first, const Row& second, Row& merged)
{
    RowBuilder row(merged);
    const int* next = first.Changes().data();
    const int* other = second.Changes().data();
    for (;; next += 2) {
        // Taking the run that starts first keeps the starts in order for AddBlack. A row that has
        // run out shows the width, so the loop ends when both have.
        if (*other < *next)
            std::swap(next, other);
        if (*next == merged.Width())
            break;
        row.AddBlack(next[0], next[1]);
    }
    row.Finish();
}

} // namespace

int ScaledEnd(int end, std::uint32_t factor)
{
    // At half size a run ending at 5 has 4 as its last pixel, which falls in output pixel 2, so
    // the end is 3; scaling 5 itself would give 2 and lose that pixel.
    return factor <= UnitScale ? ScaledStart(end, factor) : ScaledStart(end - 1, factor) + 1;
}

Scaler::Scaler(RowSource& source, int sourceWidth, std::uint32_t horizontalFactor, std::uint32_t verticalFactor)
    : m_source(source), m_horizontalFactor(horizontalFactor), m_verticalFactor(verticalFactor),
      m_row(ScaledEnd(sourceWidth, horizontalFactor)), m_scaled(m_row.Width()), m_merged(m_row.Width())
{
}

Fetch Scaler::Next()
{
    while (m_rowsGiven == m_rowsReady) {
        if (m_ending)
            return *m_ending;
        const Fetch fetch = m_source.Next();
        if (fetch == Fetch::NeedInput)
            return fetch;
        if (fetch == Fetch::Row) {
            Take(m_source.Current());
        } else {
            m_ending = fetch;
            // A row still being gathered is given out before the ending is reported.
            m_rowsReady += m_gathering ? 1 : 0;
        }
    }
    ++m_rowsGiven;
    return Fetch::Row;
}

void Scaler::Take(const Row& row)
{
    if (m_gathering) {
        ScaleRow(row, m_horizontalFactor, m_scaled);
        MergeRows(m_row, m_scaled, m_merged);
        std::swap(m_row, m_merged);
    } else {
        ScaleRow(row, m_horizontalFactor, m_row);
    }
    // At half height the first row makes 0 ready, so gathering starts, and the second makes 1. At
    // double height one row makes 2 ready, and Next gives m_row twice.
    m_rowsReady = ++m_rowsTaken * UnitScale / m_verticalFactor;
    m_gathering = m_rowsReady == m_rowsGiven;
}

} // namespace kvx::codec
