/*
 * Runs the coding engine over whole buffers. RunEngine feeds input and collects output piece by
 * piece until the engine asks for neither; Encode and Decode call it with raw rows on one side.
 */
#include "tests/support/Coding.h"

namespace kvx::test {

EngineBlock BlockFor(CodingMode from, CodingMode to, int width, int height)
{
    return {.inputCode = InputCodeOf(from), .outputCode = OutputCodeOf(to), .width = width, .height = height};
}

EngineOutput RunEngine(EngineBlock block, ByteSpan input, std::size_t inputPiece, std::size_t outputPiece)
{
    block.command = EngineCommand::SetUp;
    // A refused set-up gives the default output: Failed, with no bytes.
    if (HS_RUN_DE_COMPRESSOR(block) != EngineResult::Done)
        return {};

    Bytes buffer(outputPiece);
    block.output = buffer;
    block.command = EngineCommand::Run;
    EngineOutput output{EngineResult::NeedInput};
    while (output.result == EngineResult::NeedInput || output.result == EngineResult::OutputFull) {
        if (output.result == EngineResult::NeedInput) {
            // 50000 bytes in pieces of 20000 go in as 20000, 20000 and 10000; after that each
            // further request gets an empty piece.
            block.input = input.first(std::min(inputPiece, input.size()));
            input = input.subspan(block.input.size());
        }
        output.result = HS_RUN_DE_COMPRESSOR(block);
        // The engine writes into the same buffer each time, so its output is copied out after
        // every call, the last one included.
        output.bytes.insert(output.bytes.end(), buffer.data(), buffer.data() + block.outputReady);
        block.command =
            output.result == EngineResult::NeedInput ? EngineCommand::InputSupplied : EngineCommand::OutputTaken;
    }
    output.rows = block.totalRows;
    return output;
}

Bytes Encode(const PagePixels& page, CodingMode mode)
{
    return RunEngine(BlockFor(CodingMode::RawRows, mode, page.Width()), page.Bits()).bytes;
}

PagePixels Decode(ByteSpan coded, CodingMode mode, int width)
{
    EngineOutput output = RunEngine(BlockFor(mode, CodingMode::RawRows, width), coded);
    return {width, std::move(output.bytes)};
}

} // namespace kvx::test
