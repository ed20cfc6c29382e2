/*
 * Drives the coding engine for decoding, encoding and transcoding through one shared control
 * block. A Begin function stores the files and sets the engine up; a run then feeds input and
 * hands output on until the engine is done, fails or wants more. RunOverFile supplies input from a
 * file in chunks, while EncodeStrip takes it from the caller strip by strip. What happens to the
 * output depends on the handler: it fills image bands, passes rows to a callback or writes to a
 * file.
 */
#include "pagefile/coding/CodecStream.h"

#include "pagefile/image/DLImageList.h"
#include "pagefile/pcx/PcxHeader.h"
#include "platform/files/File.h"

#include <algorithm>

namespace kvx {

namespace {

constexpr std::int64_t InputChunkSize = 20000;
constexpr std::size_t EncodeBlockSize = 4096;
constexpr std::size_t TranscodeBlockSize = 40000;

std::size_t BandSize(int width)
{
    return static_cast<std::size_t>(BytesPerRow(width)) * BandLines;
}

} // namespace

bool CCodecStream::SetUp(const CodedFormat& format, CodingMode inMode, CodingMode outMode)
{
    // Clears what an earlier page left in the block, since the fields below are set only in part,
    // some of them under conditions.
    HS_Reset_Parameters(m_block);
    if (inMode == CodingMode::None || outMode == CodingMode::None)
        return false;

    m_block.inputCode = InputCodeOf(inMode);
    m_block.outputCode = OutputCodeOf(outMode);
    m_block.width = format.width;
    m_block.height = format.height;
    m_block.inputBytesPerRow = format.rowBytes;
    if (outMode == CodingMode::Pcx)
        m_block.outputBytesPerRow = PcxHeader::RowBytesFor(format.width);
    if (format.doubleRows) {
        m_block.scaling = EngineScaling::ByFactors;
        // Half the unit scale is what gives each line twice.
        m_block.verticalFactor = UnitScale / 2;
    }
    // The first call only prepares the engine. The command must be Run before the first input
    // arrives, so it is changed here and not by the callers.
    m_block.command = EngineCommand::SetUp;
    HS_RUN_DE_COMPRESSOR(m_block);
    m_block.command = EngineCommand::Run;
    return m_block.setUpResult == SetUpResult::Ready;
}

void CCodecStream::UseOwnOutput(std::size_t size)
{
    // The block holds a view of this buffer, so the resize has to come first: it may move the
    // bytes.
    m_output.resize(size);
    m_block.output = m_output;
}

CCodecStream::OutputHandler CCodecStream::WriteOutput()
{
    // Having nothing ready counts as success and leaves the file alone. The handler keeps a
    // pointer to this stream and must not outlive it.
    return [this](ByteSpan ready, bool) { return ready.empty() || m_writer->Write(ready); };
}

// Calls the engine until it has used up the present input, finished or failed. The command left in
// the block tells the engine why it is called again, so each way round the loop sets its own.
EngineResult CCodecStream::RunUntilInputNeeded(const OutputHandler& take)
{
    for (;;) {
        const EngineResult result = HS_RUN_DE_COMPRESSOR(m_block);
        if (result == EngineResult::NeedInput) {
            // Set now for the next call, before which the caller must have put new input into the
            // block.
            m_block.command = EngineCommand::InputSupplied;
            return result;
        }
        const bool more = result == EngineResult::OutputFull;
        // A failed call's output is not handed on. Otherwise the handler sees both full buffers
        // and the last, partly filled one, for which `more` is false. A handler that returns false
        // ends the run as a failure.
        if (result == EngineResult::Failed || !take(m_block.output.first(m_block.outputReady), more)) {
            HS_Reset_Parameters(m_block);
            m_block.command = EngineCommand::Run;
            return EngineResult::Failed;
        }
        if (!more)
            return result;
        // By now the handler has used the output or, as DecodeToImage does, put a new buffer in
        // its place.
        m_block.command = EngineCommand::OutputTaken;
    }
}

EngineResult CCodecStream::RunOverFile(std::int64_t length, const OutputHandler& take)
{
    // Checked before anything is read, so a length beyond the file costs no work and leaves no
    // output.
    if (!m_reader || length < 0 || length > m_reader->GetRemaining())
        return EngineResult::Failed;

    Bytes chunk;
    EngineResult result = EngineResult::NeedInput;
    while (result == EngineResult::NeedInput) {
        // The empty chunk after the last one tells the engine that the data have ended.
        chunk.resize(static_cast<std::size_t>(std::min(length, InputChunkSize)));
        // A length of 45000 gives chunks of 20000, 20000, 5000 and then 0. An engine that finishes
        // sooner ends the loop with the rest unread.
        length -= std::ssize(chunk);
        if (!chunk.empty() && !m_reader->ReadExact(chunk))
            return EngineResult::Failed;
        // The block views the chunk, which is refilled only after the engine has asked for more.
        m_block.input = chunk;
        result = RunUntilInputNeeded(take);
    }
    return result;
}

bool CCodecStream::BeginDecode(CFile& reader, const CodedFormat& format)
{
    m_reader = &reader;
    return SetUp(format, format.mode, CodingMode::RawRows);
}

int CCodecStream::DecodeToImage(CDLImageList& image, CBlockList& pool, std::int64_t length)
{
    image.RemoveAllBands();
    // The width must be known before the first band is made, because it decides the size of the
    // band's block.
    image.SetWidth(m_block.width);

    // Lets the engine write straight into a band's memory, with no copy between. Without a block
    // it returns false, which ends the run and leads to the removal of the bands below.
    const auto decodeIntoNewBand = [&] {
        CImage& band = image.AddBand();
        CBlock* block = band.GetBlock(pool, image.GetWidth());
        if (block)
            m_block.output = {block->GetBits(), BandSize(image.GetWidth())};
        return block != nullptr;
    };
    const auto takeBand = [&](ByteSpan, bool more) {
        // A band is added before it is known whether rows will follow. When the page ends just at
        // a band's edge, the last one stays empty and is dropped again.
        if (m_block.outputRows == 0)
            image.RemoveLastBand();
        else
            image.GetBand(image.GetBandCount() - 1).SetLines(m_block.outputRows);
        return !more || decodeIntoNewBand();
    };

    if (!decodeIntoNewBand() || RunOverFile(length, takeBand) == EngineResult::Failed)
        image.RemoveAllBands();
    return image.GetHeight();
}

bool CCodecStream::DecodeRows(std::int64_t length, const std::function<void(ByteSpan)>& take)
{
    UseOwnOutput(BandSize(m_block.width));
    // The same buffer serves the whole run, so `take` must finish with the rows before it returns.
    const auto takeRows = [&take](ByteSpan rows, bool) {
        take(rows);
        return true;
    };
    return RunOverFile(length, takeRows) != EngineResult::Failed;
}

std::optional<int> CCodecStream::CountLines(CFile& reader, const CodedFormat& format, std::int64_t length)
{
    // Counting takes a full decode; the rows are thrown away and the engine's own total is the
    // answer.
    if (!BeginDecode(reader, format) || !DecodeRows(length, [](ByteSpan) {}))
        return std::nullopt;
    return GetRows();
}

std::optional<PageIcon> CCodecStream::MakeThumbnail(CFile& reader, const CodedFormat& format, std::int64_t length)
{
    IconReducer reducer(format.width);
    if (!BeginDecode(reader, format) || !DecodeRows(length, [&reducer](ByteSpan rows) { reducer.AddPageRows(rows); }))
        return std::nullopt;
    return reducer.GetIcon();
}

bool CCodecStream::BeginEncode(CFile& writer, const CodedFormat& format)
{
    m_writer = &writer;
    const bool ready = SetUp(format, CodingMode::RawRows, format.mode);
    // Raw rows come out whole, however wide they are.
    UseOwnOutput(std::max<std::size_t>(EncodeBlockSize, ready ? BytesPerRow(format.width) : 0));
    return ready;
}

StripResult CCodecStream::EncodeStrip(ByteSpan rows)
{
    // The engine would take an empty supply for the end of the page.
    if (rows.empty())
        return StripResult::NeedNextStrip;

    m_block.input = rows;
    // NeedInput means that the strip is used up before the page's end, Done that the page is
    // complete.
    switch (RunUntilInputNeeded(WriteOutput())) {
    case EngineResult::NeedInput:
        return StripResult::NeedNextStrip;
    case EngineResult::Done:
        return StripResult::PageComplete;
    default:
        return StripResult::Failed;
    }
}

bool CCodecStream::BeginTranscode(CFile& reader, const CodedFormat& format, CFile& writer, CodingMode outMode)
{
    m_reader = &reader;
    m_writer = &writer;
    const bool ready = SetUp(format, format.mode, outMode);
    UseOwnOutput(TranscodeBlockSize);
    return ready;
}

bool CCodecStream::Transcode(std::int64_t length)
{
    // Stricter than decoding to an image: the engine must report the end of the page, and at least
    // one row must have come out. Output written before a failure is not taken back.
    return RunOverFile(length, WriteOutput()) == EngineResult::Done && GetRows() > 0;
}

} // namespace kvx
