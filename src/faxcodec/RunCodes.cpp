/*
 * Builds the tables with which PutRun and ReadRun code runs of either colour, at compile time.
 * CodeWord picks the digits for a single code word, and MakeTables turns them into an encoding
 * table indexed by run and a decoding table indexed by the next 13 bits of input. The first digit
 * sent is the lowest bit of a code, and both tables rest on that order.
 */
#include "faxcodec/RunCodes.h"

namespace kvx::codec {

namespace {

// The code words of T.4, as they are sent.
// clang-format off

// Runs of 0 to 63.
constexpr std::array<std::string_view, 64> WhiteTerminating{
    "00110101", "000111", "0111", "1000", "1011", "1100", "1110", "1111",
    "10011", "10100", "00111", "01000", "001000", "000011", "110100", "110101",
    "101010", "101011", "0100111", "0001100", "0001000", "0010111", "0000011", "0000100",
    "0101000", "0101011", "0010011", "0100100", "0011000", "00000010", "00000011", "00011010",
    "00011011", "00010010", "00010011", "00010100", "00010101", "00010110", "00010111", "00101000",
    "00101001", "00101010", "00101011", "00101100", "00101101", "00000100", "00000101", "00001010",
    "00001011", "01010010", "01010011", "01010100", "01010101", "00100100", "00100101", "01011000",
    "01011001", "01011010", "01011011", "01001010", "01001011", "00110010", "00110011", "00110100",
};
// The position is the run, so the order matters. No word here is longer than 12 bits: after a
// 13-bit makeup code that makes 25, the limit that PutRun states.
constexpr std::array<std::string_view, 64> BlackTerminating{
    "0000110111", "010", "11", "10", "011", "0011", "0010",
    "00011", "000101", "000100", "0000100", "0000101", "0000111", "00000100",
    "00000111", "000011000", "0000010111", "0000011000", "0000001000", "00001100111", "00001101000",
    "00001101100", "00000110111", "00000101000", "00000010111", "00000011000", "000011001010", "000011001011",
    "000011001100", "000011001101", "000001101000", "000001101001", "000001101010", "000001101011", "000011010010",
    "000011010011", "000011010100", "000011010101", "000011010110", "000011010111", "000001101100", "000001101101",
    "000011011010", "000011011011", "000001010100", "000001010101", "000001010110", "000001010111", "000001100100",
    "000001100101", "000001010010", "000001010011", "000000100100", "000000110111", "000000111000", "000000100111",
    "000000101000", "000001011000", "000001011001", "000000101011", "000000101100", "000001011010", "000001100110",
    "000001100111",
};

// Runs of 64, 128, ... 1728.
constexpr std::array<std::string_view, 27> WhiteMakeup{
    "11011", "10010", "010111", "0110111", "00110110", "00110111", "01100100", "01100101",
    "01101000", "01100111", "011001100", "011001101", "011010010", "011010011", "011010100", "011010101",
    "011010110", "011010111", "011011000", "011011001", "011011010", "011011011", "010011000", "010011001",
    "010011010", "011000", "010011011",
};
constexpr std::array<std::string_view, 27> BlackMakeup{
    "0000001111", "000011001000", "000011001001", "000001011011", "000000110011", "000000110100",
    "000000110101", "0000001101100", "0000001101101", "0000001001010", "0000001001011", "0000001001100",
    "0000001001101", "0000001110010", "0000001110011", "0000001110100", "0000001110101", "0000001110110",
    "0000001110111", "0000001010010", "0000001010011", "0000001010100", "0000001010101", "0000001011010",
    "0000001011011", "0000001100100", "0000001100101",
};

// Runs of 1792, 1856, ... 2560, in either colour.
constexpr std::array<std::string_view, 13> ExtendedMakeup{
    "00000001000", "00000001100", "00000001101", "000000010010", "000000010011", "000000010100", "000000010101",
    "000000010110", "000000010111", "000000011100", "000000011101", "000000011110", "000000011111",
};

// clang-format on

/// The one code word for a run below 64 or a multiple of 64.
constexpr Code CodeWord(Colour colour, std::size_t run)
{
    const bool white = colour == Colour::White;
    if (run < MakeupStep)
        return ParseCode((white ? WhiteTerminating : BlackTerminating)[run]);
    const auto& makeup = white ? WhiteMakeup : BlackMakeup;
    // 64 gives 0 and 1728 gives 26, the last of the colour's own words; 1792 gives 27, which is
    // entry 0 of the shared ones.
    const std::size_t index = run / MakeupStep - 1;
    return ParseCode(index < makeup.size() ? makeup[index] : ExtendedMakeup[index - makeup.size()]);
}

constexpr RunTables MakeTables(Colour colour)
{
    RunTables tables{};
    // PutRun repeats this word for runs past the table: 5200 goes out as 2560 twice and then
    // encode[80].
    tables.longestMakeup = CodeWord(colour, LongestMakeup);

    for (std::size_t run = 0; run < tables.encode.size(); ++run) {
        const std::size_t rest = run % MakeupStep;
        // Entries below 64 are filled first, since longer runs take their terminating code from
        // them. A white 100 is the 5 bits for 64 and then the 8 for 36; a run of exactly 64 still
        // ends with the code for 0.
        const Code last = run < MakeupStep ? CodeWord(colour, run) : tables.encode[rest];
        const Code first = run < MakeupStep ? Code{} : CodeWord(colour, run - rest);
        tables.encode[run].bits = first.bits | last.bits << first.length;
        tables.encode[run].length = first.length + last.length;
    }

    // Slots that no code word claims keep this entry, on which ReadRun skips no bits and answers
    // BadRun.
    tables.decode.fill({.length = 0, .run = NoSuchCode});
    for (std::uint16_t run = 0; run <= LongestMakeup; run += run < MakeupStep ? 1 : MakeupStep) {
        const Code code = CodeWord(colour, run);
        // The input bits after a code can be anything, so it fills each slot whose low bits match.
        // White 2, sent as 0111, has the value 14 and length 4, and takes slots 14, 30, 46 and so
        // on.
        for (std::size_t bits = code.bits; bits < tables.decode.size(); bits += std::size_t{1} << code.length)
            tables.decode[bits] = {.length = static_cast<std::uint16_t>(code.length), .run = run};
    }
    return tables;
}

} // namespace

// Being constant-initialised, the tables can be used even by static initialisers in other files.
constinit const RunTables WhiteRuns = MakeTables(Colour::White);
constinit const RunTables BlackRuns = MakeTables(Colour::Black);

} // namespace kvx::codec
