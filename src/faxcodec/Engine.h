#pragma once

#include "faxcodec/CodingMode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

/// \file
/// The fax coding engine: reads page bits in one coding and writes them in another, scaled and
/// rotated if asked. It can stop and go on at any byte of the input or the output.
///
///     EngineBlock block;                     // fill in codes, width and output
///     block.command = EngineCommand::SetUp;  // call; setUpResult must then be Ready
///     block.command = EngineCommand::Run;    // with the first input; call repeatedly:
///     //   NeedInput:  point `input` at more bytes (at none to end), command InputSupplied
///     //   OutputFull: take `outputReady` bytes, command OutputTaken
///     //   other:      take the last `outputReady` bytes, command Finish

namespace kvx {

enum class EngineCommand {
    None = 0,
    Run = 2,
    SetUp = 16,
    Finish = 17, ///< Releases the run's state. Destroying or resetting the block does so too.
    OutputTaken = 254,
    InputSupplied = 255,
};

enum class EngineResult {
    Done = 0, ///< The page, its given height or the input has ended.
    OutputFull = 1,
    NeedInput = 2,
    Damaged = 3,     ///< Group 4 or TIFF data that cannot be followed further; the rows so far stand.
    TooManyRows = 4, ///< The page is longer than the engine takes; the rows so far stand.
    Failed = 5,      ///< Not set up, no output buffer or no memory.
};

enum class SetUpResult {
    Refused = 0, ///< A code, size or factor that the engine cannot work with.
    Ready = 1,
    NoMemory = 26,
};

enum class EngineScaling { None = 0, ByFactors = 2 };

/// Clockwise.
enum class Rotation { None = 0, Quarter = 1, Half = 2, ThreeQuarters = 3 };

/// The widest and the longest page that the engine reads or writes.
inline constexpr int MaxPageWidth = 65535;
inline constexpr int MaxPageRows = 65535;

/// Scale factors count source pixels per output pixel in 8.8 fixed point: 512 halves, 128 doubles.
inline constexpr std::uint32_t UnitScale = 256;

/// Four EOL codes. Supplied on their own they end Group 3 or TIFF input, as an empty supply does.
inline constexpr std::array<std::uint8_t, 6> EndMarker{0x00, 0x08, 0x80, 0x00, 0x08, 0x80};

class EngineRun;

/// The parameters and the whole state of one run; blocks share nothing, so each thread may run its own.
struct EngineBlock {
    EngineCommand command = EngineCommand::None;
    SetUpResult setUpResult = SetUpResult::Refused;

    // Read at set-up.
    InputCode inputCode = InputCode::Group4;
    OutputCode outputCode = OutputCode::RawRows;
    int width = 0;             ///< Of the source, in pixels.
    int height = 0;            ///< Source lines after which the page ends; 0 to go by the data.
    int inputBytesPerRow = 0;  ///< Raw and PCX input; 0 for (width + 7) / 8.
    int outputBytesPerRow = 0; ///< Raw and PCX output, cut or padded with white; 0 for just enough.
    EngineScaling scaling = EngineScaling::None;
    std::uint32_t horizontalFactor = UnitScale; ///< Along the source's rows. Black wins when reducing.
    std::uint32_t verticalFactor = UnitScale;
    Rotation rotation = Rotation::None;
    /// Raw output only: `output` is all the room there is. Rows beyond it are dropped, what is left
    /// of it becomes white, and the result is never OutputFull.
    bool onePass = false;

    /// Read at the first run and after each NeedInput; the bytes must last until the next NeedInput.
    std::span<const std::uint8_t> input;
    /// Read at the first run and after each OutputFull, so every buffer may lie somewhere else.
    std::span<std::uint8_t> output;

    // Set by every result but NeedInput.
    std::size_t outputReady = 0; ///< Bytes at the start of `output` that are the caller's to take.
    int outputRows = 0;          ///< Raw output: the whole rows among them.
    int totalRows = 0;           ///< Rows put out since set-up, in any coding.

    /// The engine's own, from SetUp to Finish.
    struct RunDeleter {
        void operator()(EngineRun* run) const;
    };
    std::unique_ptr<EngineRun, RunDeleter> run;
};

/// Gives every field its default and drops a run in progress.
void HS_Reset_Parameters(EngineBlock& block);

/// Performs `block.command`. SetUp gives Done or Failed and leaves the reason in `setUpResult`.
/// Once a run has ended, further calls repeat its result with nothing ready.
EngineResult HS_RUN_DE_COMPRESSOR(EngineBlock& block);

} // namespace kvx
