/*
 * Times the engine against libtiff at decoding and encoding four charts, in Group 3 and in Group
 * 4. What both sides read, and the buffers the engine writes, are made before the timing, so a
 * timed round holds only the coding work. Convert takes a fresh engine block through set-up and
 * one run for each chart, and a chart that does not come through whole raises an exception.
 */
#include "bench/Bench.h"
#include "tests/support/Charts.h"
#include "tests/support/Coding.h"
#include "tests/support/LibTiff.h"

#include <deque>
#include <stdexcept>

namespace kvx::bench {
namespace {

using namespace test;

constexpr std::array ChartNumbers{1, 2, 3, 4};
constexpr int Rounds = 100;

/// One whole run of the engine, from set-up to finish, between two buffers that are already there.
void Convert(const PagePixels& chart, CodingMode from, CodingMode to, ByteSpan input, Bytes& output)
{
    EngineBlock block = BlockFor(from, to, chart.Width(), chart.Height());
    block.command = EngineCommand::SetUp;
    HS_RUN_DE_COMPRESSOR(block);
    block.input = input;
    block.output = output;
    block.command = EngineCommand::Run;
    // Done alone is not enough: the row count must match too, or a conversion that stopped early
    // would pass for a fast one.
    if (HS_RUN_DE_COMPRESSOR(block) != EngineResult::Done || block.totalRows != chart.Height())
        throw std::runtime_error("The engine did not get through a chart");
}

double DecodingSpeed(CodingMode mode)
{
    std::map<int, Bytes> coded;
    std::deque<TiffDecoder> decoders;
    for (const int number : ChartNumbers) {
        coded[number] = Encode(Chart(number), mode);
        decoders.emplace_back(coded[number], mode, Chart(number).Width(), Chart(number).Height());
    }
    std::map<int, Bytes> output;
    for (const int number : ChartNumbers)
        output[number].resize(Chart(number).Bits().size() + 1);

    // The first callable is libtiff's, so the ratio is its time over the engine's: 2 means that
    // the engine needs half the time.
    return TimeRatio([&] { std::ranges::for_each(decoders, &TiffDecoder::DecodeStrip); },
                     [&] {
                         for (const int number : ChartNumbers)
                             Convert(Chart(number), mode, CodingMode::RawRows, coded[number], output[number]);
                     },
                     Rounds);
}

double EncodingSpeed(CodingMode mode)
{
    std::deque<TiffEncoder> encoders;
    for (const int number : ChartNumbers)
        encoders.emplace_back(Chart(number), mode);
    // One buffer serves all four charts in turn, so each coded chart has to fit in the size of
    // chart 1's plain bits.
    Bytes output(Chart(1).Bits().size());

    return TimeRatio([&] { std::ranges::for_each(encoders, &TiffEncoder::Encode); },
                     [&] {
                         for (const int number : ChartNumbers)
                             Convert(Chart(number), CodingMode::RawRows, mode, Chart(number).Bits(), output);
                     },
                     Rounds);
}

KVX_BENCHMARK(EngineAgainstLibtiff)
{
    Report("Group 3 decode, speed over libtiff's", DecodingSpeed(CodingMode::Group3), AtLeast(1.5));
    Report("Group 4 decode, speed over libtiff's", DecodingSpeed(CodingMode::Group4), AtLeast(2));
    Report("Group 3 encode, speed over libtiff's", EncodingSpeed(CodingMode::Group3), AtLeast(3));
    Report("Group 4 encode, speed over libtiff's", EncodingSpeed(CodingMode::Group4), AtLeast(4));
}

} // namespace
} // namespace kvx::bench
