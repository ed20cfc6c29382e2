#include "tests/support/Coding.h"

#include <cstdlib>

// Feeds any bytes to every decoder. Beyond not crashing, the output must not depend on how the bytes are divided,
// whatever was decoded must survive being coded again, and a decode in one pass must give the rows that a streamed
// one does.
namespace {

using namespace kvx;

/// Decodes in one pass into room for `rows` rows of `bytesPerRow` bytes.
test::EngineOutput DecodeInOnePass(EngineBlock block, ByteSpan input, std::size_t bytesPerRow, int rows)
{
    Bytes buffer(bytesPerRow * static_cast<std::size_t>(rows));
    block.onePass = true;
    block.command = EngineCommand::SetUp;
    if (HS_RUN_DE_COMPRESSOR(block) != EngineResult::Done)
        return {};
    block.input = input;
    block.output = buffer;
    block.command = EngineCommand::Run;
    EngineResult result = HS_RUN_DE_COMPRESSOR(block);
    if (result == EngineResult::NeedInput) {
        block.input = {};
        block.command = EngineCommand::InputSupplied;
        result = HS_RUN_DE_COMPRESSOR(block);
    }
    return {result, buffer, block.totalRows};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using enum CodingMode;
    constexpr CodingMode Modes[] = {Group4, Group3, TiffRows, RawRows, Pcx};
    constexpr std::size_t ChoiceBytes = 10;

    if (size < ChoiceBytes)
        return 0;
    const CodingMode from = Modes[data[0] % std::size(Modes)];
    const CodingMode to = Modes[data[1] % std::size(Modes)];
    const int width = 1 + data[2] + data[3] % 12 * 256;
    const int height = 1 + data[4];
    const EngineScaling scaling = data[5] % 2 != 0 ? EngineScaling::ByFactors : EngineScaling::None;
    const auto rotation = static_cast<Rotation>(data[5] / 2 % 4);
    const std::uint32_t horizontal = 100 + data[6] * 7;
    const std::uint32_t vertical = 100 + data[7] * 7;
    const std::size_t piece = 1 + data[8] % 40;
    const int onePassRows = 1 + data[9] % 16;
    const ByteSpan input(data + ChoiceBytes, data + size);

    const auto blockFor = [&](CodingMode out) {
        EngineBlock block = test::BlockFor(from, out, width, height);
        block.scaling = scaling;
        block.horizontalFactor = horizontal;
        block.verticalFactor = vertical;
        block.rotation = rotation;
        return block;
    };
    // A piece that happens to be the end marker rightly ends the input.
    if (!AsChars(input).contains(AsChars(EndMarker)) &&
        test::RunEngine(blockFor(to), input, piece, piece) != test::RunEngine(blockFor(to), input, size + 1, size + 1))
        std::abort();

    const test::EngineOutput rows = test::RunEngine(test::BlockFor(from, RawRows, width, height), input);
    const test::EngineOutput coded = test::RunEngine(test::BlockFor(from, to, width, height), input);
    if (test::Decode(coded.bytes, to, width).Bits() != rows.bytes)
        std::abort();

    const test::EngineOutput streamed = test::RunEngine(blockFor(RawRows), input);
    if (streamed.rows == 0)
        return 0;
    const std::size_t bytesPerRow = streamed.bytes.size() / static_cast<std::size_t>(streamed.rows);
    const test::EngineOutput onePass = DecodeInOnePass(blockFor(RawRows), input, bytesPerRow, onePassRows);
    Bytes expected = streamed.bytes;
    expected.resize(onePass.bytes.size(), 0xFF);
    const bool clipped = onePass.bytes.size() <= streamed.bytes.size();
    if (onePass.result != (clipped ? EngineResult::Done : streamed.result) || onePass.bytes != expected)
        std::abort();
    return 0;
}
