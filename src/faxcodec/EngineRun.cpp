/*
 * Pulls a fax page through a chain of row sources, from the reader through HeightLimit and, where
 * asked for, Scaler and Rotator, to a writer whose bytes go into the caller's buffers. Settings
 * have to pass Accepts before a run is built from them. Continue is then called again after each
 * NeedInput or OutputFull, while Pump empties m_pending and has Produce refill it. All progress
 * lives in members, so a page can pause in the middle of a row.
 */
#include "faxcodec/EngineRun.h"

#include "faxcodec/Group3.h"
#include "faxcodec/Group4.h"
#include "faxcodec/PixelRows.h"
#include "faxcodec/Rotator.h"
#include "faxcodec/Scaler.h"
#include "faxcodec/TiffRows.h"

#include <algorithm>

namespace kvx {

using namespace codec;

namespace {

constexpr int MaxBytesPerRow = 65535;

/// Ends a page after its given height, or never if that is 0.
class HeightLimit final : public RowSource {
public:
    HeightLimit(RowSource& source, int height) : m_source(source), m_height(height) {}

    Fetch Next() override
    {
        // Tested before the source is asked, so a page of full height ends without waiting for
        // more input.
        if (m_height > 0 && m_rows == m_height)
            return Fetch::End;
        const Fetch fetch = m_source.Next();
        m_rows += fetch == Fetch::Row ? 1 : 0;
        return fetch;
    }

    const Row& Current() const override { return m_source.Current(); }

private:
    RowSource& m_source;
    int m_height;
    std::int64_t m_rows = 0;
};

constexpr std::array ReadableCodes{InputCode::Group4, InputCode::Group3,  InputCode::TiffRows,
                                   InputCode::Pcx,    InputCode::BmpRows, InputCode::RawRows};
constexpr std::array WritableCodes{OutputCode::Group4, OutputCode::Group3, OutputCode::TiffRows, OutputCode::Pcx,
                                   OutputCode::RawRows};

std::unique_ptr<RowReader> MakeReader(const EngineBlock& block)
{
    // An input row length of 0 means tightly packed: a width of 1728 then gives 216 bytes.
    const int bytesPerRow = std::max(block.inputBytesPerRow, BytesFor(block.width));
    switch (block.inputCode) {
    case InputCode::Group4:
        return std::make_unique<Group4Reader>(block.width);
    case InputCode::Group3:
        return std::make_unique<Group3Reader>(block.width);
    case InputCode::TiffRows:
        return std::make_unique<TiffRowsReader>(block.width);
    case InputCode::Pcx:
        return std::make_unique<PcxReader>(block.width, bytesPerRow);
    default:
        return std::make_unique<RawReader>(block.width, bytesPerRow);
    }
}

std::unique_ptr<RowWriter> MakeWriter(OutputCode code, int width, int bytesPerRow)
{
    switch (code) {
    case OutputCode::Group4:
        return std::make_unique<Group4Writer>(width);
    case OutputCode::Group3:
        return std::make_unique<Group3Writer>(width);
    case OutputCode::TiffRows:
        return std::make_unique<TiffRowsWriter>(width);
    case OutputCode::Pcx:
        return std::make_unique<PcxWriter>(width, bytesPerRow);
    default:
        return std::make_unique<RawWriter>(width, bytesPerRow);
    }
}

// A Row gets here only when it is one more than MaxPageRows, hence TooManyRows; NeedInput never
// does, as Produce returns before.
EngineResult ResultOf(Fetch ending)
{
    switch (ending) {
    case Fetch::End:
        return EngineResult::Done;
    case Fetch::Damaged:
        return EngineResult::Damaged;
    default:
        return EngineResult::TooManyRows;
    }
}

bool InRange(int value, int least, int most)
{
    return value >= least && value <= most;
}

} // namespace

bool EngineRun::Accepts(const EngineBlock& block)
{
    // EndOfInput is not among the readable codes: it can end a run's input, but not start a run.
    if (std::ranges::count(ReadableCodes, block.inputCode) == 0 ||
        std::ranges::count(WritableCodes, block.outputCode) == 0)
        return false;
    if (!InRange(block.width, 1, MaxPageWidth) || block.height < 0)
        return false;
    if (block.inputBytesPerRow != 0 && !InRange(block.inputBytesPerRow, BytesFor(block.width), MaxBytesPerRow))
        return false;
    if (!InRange(block.outputBytesPerRow, 0, MaxBytesPerRow))
        return false;
    // Report fills the unused end of one-pass output with white bytes, which make sense only as
    // raw page bits.
    if (block.onePass && block.outputCode != OutputCode::RawRows)
        return false;
    if (!InRange(static_cast<int>(block.rotation), 0, static_cast<int>(Rotation::ThreeQuarters)))
        return false;
    if (block.scaling == EngineScaling::None)
        return true;
    return block.scaling == EngineScaling::ByFactors && block.horizontalFactor > 0 && block.verticalFactor > 0 &&
           ScaledEnd(block.width, block.horizontalFactor) <= MaxPageWidth;
}

EngineRun::EngineRun(const EngineBlock& block)
    : m_inputCode(block.inputCode), m_outputCode(block.outputCode), m_onePass(block.onePass), m_width(block.width),
      m_bytesPerRow(block.outputBytesPerRow), m_reader(MakeReader(block))
{
    // The limit comes first, so the height counts input rows, before scaling or turning. Each
    // stage refers to the one below it, which stays put on the heap when the vector grows.
    m_stages.push_back(std::make_unique<HeightLimit>(*m_reader, block.height));
    if (block.scaling == EngineScaling::ByFactors) {
        m_stages.push_back(
            std::make_unique<Scaler>(*m_stages.back(), m_width, block.horizontalFactor, block.verticalFactor));
        m_width = ScaledEnd(m_width, block.horizontalFactor);
    }
    if (block.rotation != Rotation::None)
        m_stages.push_back(std::make_unique<Rotator>(*m_stages.back(), m_width, block.rotation));
}

EngineResult EngineRun::Continue(EngineBlock& block)
{
    if (m_over)
        return *m_ending;
    // After NeedInput the part-filled buffer stays in use and block.output is not looked at; after
    // OutputFull the same goes for block.input. So the caller has to keep both buffers alive
    // between calls.
    if (m_outputDue) {
        if (block.output.empty())
            return EngineResult::Failed;
        m_output = block.output;
        m_filled = 0;
    }
    if (m_inputDue)
        TakeInput(block);

    const EngineResult result = Pump();
    m_inputDue = result == EngineResult::NeedInput;
    m_outputDue = result == EngineResult::OutputFull;
    m_over = !m_inputDue && !m_outputDue;
    if (!m_inputDue)
        Report(block);
    return result;
}

void EngineRun::TakeInput(const EngineBlock& block)
{
    const bool knowsMarker = m_inputCode == InputCode::Group3 || m_inputCode == InputCode::TiffRows;
    // For those two codings, input that equals the whole marker counts as the end; elsewhere the
    // same bytes are data. An empty supply tells the reader that no more will come.
    const bool ended =
        block.inputCode == InputCode::EndOfInput || (knowsMarker && std::ranges::equal(block.input, EndMarker));
    m_reader->Supply(ended ? std::span<const std::uint8_t>() : block.input);
}

EngineResult EngineRun::Pump()
{
    for (;;) {
        // With 10 bytes pending and room for 4, 4 go out now and 6 open the next buffer. Produce
        // is reached only once nothing is pending, so no unsent bytes are replaced.
        const std::size_t count = std::min(m_pending.size(), m_output.size() - m_filled);
        std::copy_n(m_pending.data(), count, m_output.data() + m_filled);
        m_pending = m_pending.subspan(count);
        m_filled += count;

        // Tested before the ending: if the last bytes just fill the buffer, the caller gets
        // OutputFull now and the ending, with 0 bytes, next time. In one pass a full buffer ends
        // the page.
        if (m_filled == m_output.size()) {
            if (!m_onePass)
                return EngineResult::OutputFull;
            m_ending = EngineResult::Done;
        }
        if (m_ending)
            return *m_ending;
        if (!Produce())
            return EngineResult::NeedInput;
    }
}

bool EngineRun::Produce()
{
    RowSource& source = *m_stages.back();
    const Fetch fetch = source.Next();
    if (fetch == Fetch::NeedInput)
        return false;
    // A page without rows still needs a writer for its ending.
    if (!m_writer)
        OpenWriter(fetch == Fetch::Row ? source.Current().Width() : m_width);

    if (fetch == Fetch::Row && m_rows < MaxPageRows) {
        m_pending = m_writer->Write(source.Current());
        ++m_rows;
    } else {
        m_pending = m_writer->Finish();
        m_ending = ResultOf(fetch);
    }
    return true;
}

// Not at set-up: only its first row tells how wide a turned page is.
void EngineRun::OpenWriter(int width)
{
    if (m_bytesPerRow == 0)
        m_bytesPerRow = BytesFor(width);
    m_writer = MakeWriter(m_outputCode, width, m_bytesPerRow);
}

void EngineRun::Report(EngineBlock& block)
{
    if (m_onePass)
        std::ranges::fill(m_output.subspan(m_filled), WhiteByte);
    block.outputReady = m_filled;
    // Counts whole rows: 500 bytes at 216 a row give 2. OpenWriter has run by now and replaced a
    // row length of 0.
    if (m_outputCode == OutputCode::RawRows)
        block.outputRows = static_cast<int>(m_filled / static_cast<std::size_t>(m_bytesPerRow));
    block.totalRows = m_rows;
}

} // namespace kvx
