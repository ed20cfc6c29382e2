#pragma once

#include "faxcodec/Engine.h"
#include "faxcodec/RowStream.h"

#include <optional>

namespace kvx {

/// One page on its way through the engine: moves rows along the chain that the block describes,
/// and their bytes into the caller's buffers.
class EngineRun {
public:
    /// Whether a run can be made from the block's settings.
    [[nodiscard]] static bool Accepts(const EngineBlock& block);

    explicit EngineRun(const EngineBlock& block);

    /// Works until input or room runs out or the page ends.
    [[nodiscard]] EngineResult Continue(EngineBlock& block);

private:
    void TakeInput(const EngineBlock& block);
    EngineResult Pump();
    /// Makes the next row's bytes, or the page's ending, pending. False when that needs input.
    bool Produce();
    void OpenWriter(int width);
    void Report(EngineBlock& block);

    const InputCode m_inputCode;
    const OutputCode m_outputCode;
    const bool m_onePass;
    int m_width;
    int m_bytesPerRow;

    std::unique_ptr<codec::RowReader> m_reader;
    std::vector<std::unique_ptr<codec::RowSource>> m_stages;
    std::unique_ptr<codec::RowWriter> m_writer;

    std::span<const std::uint8_t> m_pending;
    std::span<std::uint8_t> m_output;
    std::size_t m_filled = 0;
    int m_rows = 0;
    bool m_inputDue = true;
    bool m_outputDue = true;
    std::optional<EngineResult> m_ending;
    bool m_over = false;
};

} // namespace kvx
