/*
 * Drives the engine through its command block: set up, run, then hand over input or take output
 * until it is done. Some tests use RunEngine for the whole exchange, while others issue the
 * commands themselves through Command and Start to check the results in between. The block carries
 * the state from one command to the next, so a test keeps to one block for a page. Expected pages
 * come from the page builders, from Encode or from a plain pixel-by-pixel model of scaling.
 */
#include "tests/support/Charts.h"
#include "tests/support/Coding.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <future>

namespace kvx::test {
namespace {

using enum CodingMode;

// Group3TwoDimensional is left out because set-up refuses it for input and output alike.
constexpr std::array AllModes{Group4, Group3, TiffRows, BmpRows, RawRows, Pcx};

EngineResult Command(EngineBlock& block, EngineCommand command)
{
    block.command = command;
    return HS_RUN_DE_COMPRESSOR(block);
}

/// Sets a block up and runs it once.
EngineResult Start(EngineBlock& block, ByteSpan input, Bytes& output)
{
    // EXPECT, since ASSERT cannot be used in a function that returns a value. The block only
    // refers to the input and output, so both must outlive its later commands.
    EXPECT_EQ(Command(block, EngineCommand::SetUp), EngineResult::Done);
    block.input = input;
    block.output = output;
    return Command(block, EngineCommand::Run);
}

TEST(Engine, TranscodesBetweenAllModesHoweverTheBytesAreDivided)
{
    const PagePixels page = RandomPage(333, 30, 70);
    // Pairs of input and output sizes. A raw row of 333 pixels is 42 bytes, so the last pair takes
    // in the raw page at once and gives out one raw row at a time.
    const std::pair<std::size_t, std::size_t> pieces[] = {{1, 1}, {2, 7}, {13, 3}, {9999, 42}};
    for (const CodingMode from : AllModes) {
        for (const CodingMode to : AllModes) {
            const EngineOutput expected{EngineResult::Done, Encode(page, to), page.Height()};
            for (const auto& [in, out] : pieces)
                EXPECT_EQ(RunEngine(BlockFor(from, to, page.Width()), Encode(page, from), in, out), expected)
                    << static_cast<int>(from) << " to " << static_cast<int>(to) << " in pieces of " << in;
        }
    }
}

TEST(Engine, StreamsFullBuffersToWhereverTheCallerPointsThenTheRest)
{
    const PagePixels page = RandomPage(16, 5, 5);
    const Bytes coded = Encode(page, Group4);
    // A raw row is two bytes, so four bytes hold two rows and the five rows arrive as 2, 2 and 1.
    // outputRows counts those in the current buffer, not the total.
    std::array<Bytes, 3> buffers{Bytes(4), Bytes(4), Bytes(4)};
    EngineBlock block = BlockFor(Group4, RawRows, 16);

    EXPECT_EQ(Start(block, coded, buffers[0]), EngineResult::OutputFull);
    EXPECT_EQ(block.outputRows, 2);
    block.output = buffers[1];
    EXPECT_EQ(Command(block, EngineCommand::OutputTaken), EngineResult::OutputFull);
    block.output = buffers[2];
    EXPECT_EQ(Command(block, EngineCommand::OutputTaken), EngineResult::Done);
    EXPECT_EQ(block.outputRows, 1);
    buffers[2].resize(block.outputReady);
    EXPECT_EQ(buffers, (std::array{page.Rows(0, 2).Bits(), page.Rows(2, 2).Bits(), page.Rows(4, 1).Bits()}));

    // Running again after the end is harmless and yields nothing, but after Finish the block no
    // longer runs.
    EXPECT_EQ(Command(block, EngineCommand::Run), EngineResult::Done);
    EXPECT_EQ(block.outputReady, 0U);
    Command(block, EngineCommand::Finish);
    EXPECT_EQ(Command(block, EngineCommand::Run), EngineResult::Failed);
}

TEST(Engine, EveryWayToEndTheInputKeepsTheWholeRowsOfDataCutAnywhere)
{
    const PagePixels page = RandomPage(200, 12, 30);
    for (const CodingMode mode : AllModes) {
        const Bytes coded = Encode(page, mode);
        for (std::size_t size = 1; size < coded.size(); ++size) {
            const ByteSpan cut = ByteSpan(coded).first(size);
            const EngineOutput byEmptySupply = RunEngine(BlockFor(mode, RawRows, page.Width()), cut);
            ASSERT_EQ(byEmptySupply.result, EngineResult::Done);
            ASSERT_EQ(byEmptySupply.bytes, page.Rows(0, byEmptySupply.rows).Bits());

            // The same cut again, now ended by hand. The 12 raw rows take 300 bytes, so the output
            // never fills and only input can be asked for.
            EngineBlock block = BlockFor(mode, RawRows, page.Width());
            Bytes output(1000);
            if (Start(block, cut, output) != EngineResult::NeedInput)
                continue;
            // Group3 and TiffRows are ended by a marker given as input, the other modes by a
            // change of input code. Either way, InputSupplied tells the engine to go on.
            if (mode == Group3 || mode == TiffRows)
                block.input = EndMarker;
            else
                block.inputCode = InputCode::EndOfInput;
            ASSERT_EQ(Command(block, EngineCommand::InputSupplied), EngineResult::Done);
            ASSERT_EQ(block.outputRows, byEmptySupply.rows);
        }
    }
}

// Six of the nine rows are coded and the rest ignored; the output still gets its proper Group4
// ending.
TEST(Engine, AGivenHeightEndsThePageWithoutAskingForMore)
{
    const PagePixels page = RandomPage(64, 9, 10);
    EngineBlock block = BlockFor(RawRows, Group4, 64, 6);
    Bytes output(1000);
    ASSERT_EQ(Start(block, page.Bits(), output), EngineResult::Done);
    output.resize(block.outputReady);
    EXPECT_EQ(output, Encode(page.Rows(0, 6), Group4));
}

TEST(Engine, DamagedGroup3RepeatsTheLineBeforeAndGoesOn)
{
    const PagePixels page = Chart(4).Rows(600, 9);
    Bytes repeated = page.Bits();
    std::ranges::copy(page.Rows(3, 1).Bits(), repeated.begin() + 4 * page.Stride());

    // Where line y ends, rounded up to a whole byte, without the nine bytes that close a Group3
    // page. The next line may thus start within the byte before.
    const auto endOfLine = [&](int y) { return Encode(page.Rows(0, y + 1), Group3).size() - 9; };
    Bytes overwritten = Encode(page, Group3);
    Bytes shortened = overwritten;
    std::fill_n(overwritten.begin() + endOfLine(3) + 10, 4, 0xFF);
    shortened.erase(shortened.begin() + endOfLine(3) + 10, shortened.begin() + endOfLine(4) - 2);
    for (const Bytes& coded : {overwritten, shortened})
        EXPECT_EQ(RunEngine(BlockFor(Group3, RawRows, 1728), coded), (EngineOutput{EngineResult::Done, repeated, 9}));
}

TEST(Engine, DamagedGroup4AndTiffRowsStopWithTheRowsSoFar)
{
    const PagePixels page = Chart(4).Rows(600, 9);
    for (const CodingMode mode : {Group4, TiffRows}) {
        Bytes coded = Encode(page, mode);
        // No code starts with so many zeros. TiffRows has no EOL to resume at, and Group4 codes
        // each row from the one above, so neither can go on. Group4's size includes three ending
        // bytes, which puts its damage a little further into row 4.
        std::fill_n(coded.begin() + Encode(page.Rows(0, 4), mode).size() + 2, 4, 0);
        EXPECT_EQ(RunEngine(BlockFor(mode, RawRows, 1728), coded),
                  (EngineOutput{EngineResult::Damaged, page.Rows(0, 4).Bits(), 4}));
    }
}

TEST(Engine, StopsAtTheLongestPage)
{
    for (const Rotation rotation : {Rotation::None, Rotation::Half}) {
        for (const int rows : {MaxPageRows, MaxPageRows + 1}) {
            EngineBlock block = BlockFor(Group4, RawRows, 8);
            block.rotation = rotation;
            Bytes coded(MaxPageRows / 8, 0xFF); // One bit for each white row.
            // The division drops a remainder, which must be 7 for this test. Read from the lowest
            // bit, 0x7F adds those seven rows, and 0xFF adds eight, one too many.
            coded.push_back(rows == MaxPageRows ? 0x7F : 0xFF);
            const EngineOutput output = RunEngine(std::move(block), coded);
            EXPECT_EQ(output.result, rows == MaxPageRows ? EngineResult::Done : EngineResult::TooManyRows);
            EXPECT_EQ(output.rows, MaxPageRows);
        }
    }
}

TEST(Engine, RefusesWhatItCannotDo)
{
    // Widths 0 and MaxPageWidth + 1 lie just outside the range, 17 pixels do not fit in two bytes,
    // and a rotation has only the values 0 to 3.
    EngineBlock blocks[] = {
        BlockFor(Group3TwoDimensional, RawRows, 8),
        BlockFor(RawRows, Group3TwoDimensional, 8),
        BlockFor(Group3, RawRows, 0),
        BlockFor(Group3, RawRows, MaxPageWidth + 1),
        {.inputCode = InputCode::RawRows, .width = 17, .inputBytesPerRow = 2},
        {.width = 8, .scaling = EngineScaling::ByFactors, .verticalFactor = 0},
        {.width = 1728, .scaling = EngineScaling::ByFactors, .horizontalFactor = 1},
        {.width = 8, .scaling = static_cast<EngineScaling>(1)},
        {.width = 8, .rotation = static_cast<Rotation>(4)},
    };
    for (EngineBlock& block : blocks) {
        EXPECT_EQ(Command(block, EngineCommand::SetUp), EngineResult::Failed);
        EXPECT_EQ(block.setUpResult, SetUpResult::Refused);
        EXPECT_EQ(Command(block, EngineCommand::Run), EngineResult::Failed);
    }
}

/// Pixel by pixel: every black source pixel blackens all that it covers, and it covers at least one.
PagePixels Scaled(const PagePixels& page, int horizontal, int vertical)
{
    // A factor is the number of source pixels for 256 scaled ones. At 100, pixel 1 covers columns
    // 2 to 4; at 512, pixels 0 and 1 share column 0, which is black if either is.
    const auto start = [](int i, int factor) { return i * 256 / factor; };
    const auto end = [&](int i, int factor) { return std::max(start(i + 1, factor), start(i, factor) + 1); };
    // The size follows the last pixel's end, which the one-pixel minimum can push out: 203 pixels
    // at 512 give 102 columns, not 101.
    PagePixels scaled(end(page.Width() - 1, horizontal), end(page.Height() - 1, vertical));
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x)
            for (int row = start(y, vertical); page.IsBlack(x, y) && row < end(y, vertical); ++row)
                for (int column = start(x, horizontal); column < end(x, horizontal); ++column)
                    scaled.Set(column, row);
    return scaled;
}

TEST(Engine, ScalesAlongTheSourcesAxesThenTurnsClockwise)
{
    const PagePixels page = RandomPage(203, 37, 25);
    // The last pair shrinks the page to a single pixel. With 256 and 128 the page becomes 203 by
    // 74, and a quarter turn then makes it 74 wide with 203 rows.
    const std::pair<int, int> factors[] = {{256, 256}, {256, 128}, {512, 768}, {100, 333}, {700, 90}, {99999, 99999}};
    for (const auto& [horizontal, vertical] : factors) {
        for (int quarters = 0; quarters < 4; ++quarters) {
            EngineBlock block = BlockFor(Group3, RawRows, page.Width());
            block.scaling = EngineScaling::ByFactors;
            block.horizontalFactor = horizontal;
            block.verticalFactor = vertical;
            block.rotation = static_cast<Rotation>(quarters);
            const PagePixels expected = Scaled(page, horizontal, vertical).Turned(quarters);
            EXPECT_EQ(RunEngine(std::move(block), Encode(page, Group3), 50, 33),
                      (EngineOutput{EngineResult::Done, expected.Bits(), expected.Height()}))
                << horizontal << ", " << vertical << ", " << quarters;
        }
    }
}

TEST(Engine, OnePassClipsToItsBufferAndLeavesTheRestWhite)
{
    const Bytes coded = Encode({12, Hex("12 3F 45 6F")}, Group4);
    // One byte per row leaves room for just the first 8 pixels of the first row, yet the result is
    // Done, not OutputFull. Three per row give nine bytes: a white byte after each row, then a
    // whole white row.
    const std::pair<int, Bytes> cases[] = {
        {2, Hex("12 3F 45 6F")},
        {1, Hex("12")},
        {3, Hex("12 3F FF 45 6F FF FF FF FF")},
    };
    for (const auto& [bytesPerRow, expected] : cases) {
        EngineBlock block{.width = 12, .outputBytesPerRow = bytesPerRow, .onePass = true};
        Bytes output(expected.size());
        EXPECT_EQ(Start(block, coded, output), EngineResult::Done);
        EXPECT_EQ(output, expected);
    }
}

TEST(Engine, BlocksRunSideBySideOnTwoThreads)
{
    const auto roundTrip = [](const PagePixels& page) { return Decode(Encode(page, Group4), Group4, page.Width()); };
    const PagePixels& first = Chart(2);
    // The explicit policy forces a second thread; the default could put the work off until get()
    // and run the two in turn.
    auto second = std::async(std::launch::async, roundTrip, Chart(4));
    EXPECT_EQ(roundTrip(first), first);
    EXPECT_EQ(second.get(), Chart(4));
}

} // namespace
} // namespace kvx::test
