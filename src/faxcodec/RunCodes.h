#pragma once

#include "faxcodec/Bits.h"

#include <array>
#include <string_view>

/// \file
/// The run-length codes of T.4, which Group 3, Group 4 and TIFF rows share.

namespace kvx::codec {

enum class Colour { White, Black };

/// A code word from its digits in the order in which they are sent.
constexpr Code ParseCode(std::string_view digits)
{
    Code code;
    for (const char digit : digits)
        code.bits |= std::uint32_t{digit == '1'} << code.length++;
    return code;
}

inline constexpr Code Eol = ParseCode("000000000001");
/// No sequence of other code words holds this many zeros in a row.
inline constexpr unsigned EolZeros = 11;
/// This many EOLs in a row end a Group 3 page.
inline constexpr int EolsEndingPage = 6;

inline constexpr int MakeupStep = 64;
inline constexpr int LongestMakeup = 2560;
inline constexpr unsigned LongestRunCode = 13;

/// In place of a run in a decoding table.
inline constexpr int NoSuchCode = 4095;
/// What ReadRun gives for bad data: it overshoots any row, so one test catches both faults.
inline constexpr int BadRun = 1 << 20;

/// The codes of one colour.
struct RunTables {
    struct Entry {
        std::uint16_t length : 4;
        std::uint16_t run : 12;
    };

    /// By run: its makeup code, if any, and its terminating code, joined.
    std::array<Code, LongestMakeup + MakeupStep> encode;
    Code longestMakeup;
    /// By the next bits of the input: the code word that they begin with.
    std::array<Entry, 1U << LongestRunCode> decode;
};

extern const RunTables WhiteRuns;
extern const RunTables BlackRuns;

/// Puts at most 25 unflushed bits.
inline void PutRun(BitWriter& bits, const RunTables& colour, int run)
{
    for (; run >= LongestMakeup + MakeupStep; run -= LongestMakeup)
        [[unlikely]]
        {
            bits.Put(colour.longestMakeup);
            bits.Flush();
        }
    bits.Put(colour.encode[static_cast<std::size_t>(run)]);
}

/// Reads makeup codes up to a terminating code, using at most LongestRunCode bits of the reader's window.
inline int ReadRun(BitReader& bits, const RunTables& colour)
{
    int run = 0;
    while (run < BadRun) {
        const RunTables::Entry entry = colour.decode[bits.Peek(LongestRunCode)];
        bits.Skip(entry.length);
        run += entry.run;
        if (entry.run < MakeupStep) [[likely]]
            return run;
        if (entry.run == NoSuchCode)
            break;
        bits.Refill();
    }
    return BadRun;
}

} // namespace kvx::codec
