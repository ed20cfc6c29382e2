#include "tests/support/Coding.h"

#include <cstdlib>

// Feeds any bytes to every decoder. Beyond not crashing, the output must not depend on how the bytes are divided,
// and whatever was decoded must survive being coded again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvx;
    using enum CodingMode;
    constexpr CodingMode Modes[] = {Group4, Group3, TiffRows, RawRows, Pcx};
    constexpr std::size_t ChoiceBytes = 9;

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
    const ByteSpan input(data + ChoiceBytes, data + size);

    const auto run = [&](std::size_t pieceSize) {
        EngineBlock block = test::BlockFor(from, to, width, height);
        block.scaling = scaling;
        block.horizontalFactor = horizontal;
        block.verticalFactor = vertical;
        block.rotation = rotation;
        return test::RunEngine(std::move(block), input, pieceSize, pieceSize);
    };
    // A piece that happens to be the end marker rightly ends the input.
    if (!AsChars(input).contains(AsChars(EndMarker)) && run(piece) != run(size + 1))
        std::abort();

    const test::EngineOutput rows = test::RunEngine(test::BlockFor(from, RawRows, width, height), input);
    const test::EngineOutput coded = test::RunEngine(test::BlockFor(from, to, width, height), input);
    if (test::Decode(coded.bytes, to, width).Bits() != rows.bytes)
        std::abort();
    return 0;
}
