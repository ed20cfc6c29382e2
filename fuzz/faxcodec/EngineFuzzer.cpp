#include "tests/support/Coding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

// Feeds any bytes to every decoder. Beyond not crashing, the output must not depend on how the bytes are divided,
// and whatever was decoded must survive being coded again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvx;
    using enum CodingMode;
    constexpr CodingMode Modes[] = {Group4, Group3, TiffRows, RawRows, Pcx};
    constexpr int MaxHeight = 200;

    FuzzedDataProvider choices(data, size);
    const CodingMode from = choices.PickValueInArray(Modes);
    const CodingMode to = choices.PickValueInArray(Modes);
    const int width = choices.ConsumeIntegralInRange(1, choices.ConsumeBool() ? 3000 : 70);
    const int height = choices.ConsumeIntegralInRange(1, MaxHeight);
    const Scaling scaling = choices.ConsumeBool() ? Scaling::ByFactors : Scaling::None;
    const auto horizontal = choices.ConsumeIntegralInRange(100U, 2000U);
    const auto vertical = choices.ConsumeIntegralInRange(100U, 2000U);
    const auto rotation = static_cast<Rotation>(choices.ConsumeIntegralInRange(0, 3));
    const auto piece = choices.ConsumeIntegralInRange<std::size_t>(1, 40);
    const Bytes input = choices.ConsumeRemainingBytes<std::uint8_t>();

    const auto run = [&](std::size_t pieceSize) {
        EngineBlock block = test::BlockFor(from, to, width, height);
        block.scaling = scaling;
        block.horizontalFactor = horizontal;
        block.verticalFactor = vertical;
        block.rotation = rotation;
        return test::RunEngine(std::move(block), input, pieceSize, pieceSize);
    };
    // A piece that happens to be the end marker rightly ends the input.
    if (std::ranges::search(input, EndMarker).empty() && run(piece) != run(size + 1))
        std::abort();

    const test::EngineOutput rows = test::RunEngine(test::BlockFor(from, RawRows, width, height), input);
    const test::EngineOutput coded = test::RunEngine(test::BlockFor(from, to, width, height), input);
    if (test::Decode(coded.bytes, to, width).bits != rows.bytes)
        std::abort();
    return 0;
}
