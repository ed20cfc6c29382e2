#pragma once

#include "faxcodec/Engine.h"
#include "tests/support/PagePixels.h"

namespace kvx::test {

/// All that a run of the coding engine put out.
struct EngineOutput {
    EngineResult result = EngineResult::Failed;
    Bytes bytes;
    int rows = 0;

    bool operator==(const EngineOutput&) const = default;
};

EngineBlock BlockFor(CodingMode from, CodingMode to, int width, int height = 0);

/// Runs a block from set-up to its end, with input and output in pieces of the given sizes.
EngineOutput RunEngine(EngineBlock block, ByteSpan input, std::size_t inputPiece = 20000,
                       std::size_t outputPiece = 20000);

/// The page in `mode`, as the engine codes it.
Bytes Encode(const PagePixels& page, CodingMode mode);

/// The rows that the engine gets out of `coded`.
PagePixels Decode(ByteSpan coded, CodingMode mode, int width);

} // namespace kvx::test
