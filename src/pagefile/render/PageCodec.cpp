/*
 * Collects size, rotation and scale for a picture, then runs the fax engine once over a coded page
 * to fill it. The setters only store values; DecodeToMemory() passes them to the engine, which
 * judges them during set-up. If no scale is set, the page is decoded without scaling.
 */
#include "pagefile/render/PageCodec.h"

#include <algorithm>

namespace kvx {

namespace {

constexpr int QuarterTurn = 90;
constexpr int FullTurn = 360;

// The size comes from a header that anyone can write. An A3 sheet at 1200 dots per inch takes a quarter of this.
constexpr std::int64_t MaxPictureBytes = std::int64_t{128} << 20;

std::uint32_t Factor(int source, int target)
{
    if (source <= 0 || target <= 0)
        return 0;
    // Multiplied in 64 bits, as the product may not fit an int, and capped at what the field
    // holds. 1728 source pixels on 864 output pixels give twice UnitScale.
    return static_cast<std::uint32_t>(std::min<std::int64_t>(std::int64_t{source} * UnitScale / target, UINT32_MAX));
}

EngineResult Perform(EngineBlock& block, EngineCommand command)
{
    block.command = command;
    return HS_RUN_DE_COMPRESSOR(block);
}

} // namespace

void CPageCodec::SetRotation(int degrees)
{
    // The cast relies on Rotation counting quarter turns, so 270 becomes 3. Other angles leave the
    // earlier rotation.
    if (degrees >= 0 && degrees < FullTurn && degrees % QuarterTurn == 0)
        m_rotation = static_cast<Rotation>(degrees / QuarterTurn);
}

bool CPageCodec::IsSideways() const
{
    return m_rotation == Rotation::Quarter || m_rotation == Rotation::ThreeQuarters;
}

void CPageCodec::SetScale(std::uint32_t x, std::uint32_t y)
{
    m_scaling = EngineScaling::ByFactors;
    m_horizontalFactor = x;
    m_verticalFactor = y != 0 ? y : x;
}

void CPageCodec::SetScaleRatio(int numX, int numY, int denX, int denY)
{
    SetScale(Factor(numX, denX), Factor(numY, denY));
}

void CPageCodec::ScaleToRect(const CRect& rect, int sourceWidth, int sourceHeight)
{
    if (IsSideways())
        SetScaleRatio(sourceWidth, sourceHeight, rect.Height(), rect.Width());
    else
        SetScaleRatio(sourceWidth, sourceHeight, rect.Width(), rect.Height());
}

void CPageCodec::ScaleUniform(int target, int source)
{
    SetScaleRatio(source, source, target, target);
}

std::optional<Bytes> CPageCodec::DecodeToMemory(const CodedPage& page) const
{
    const std::int64_t size = std::int64_t{m_output.bytesPerRow} * m_output.rows;
    // Checked before any memory is taken, with the size computed in 64 bits so that it cannot
    // wrap.
    if (m_output.bytesPerRow <= 0 || m_output.rows <= 0 || size > MaxPictureBytes)
        return std::nullopt;

    EngineBlock block{.inputCode = InputCodeOf(page.mode),
                      .outputCode = OutputCode::RawRows,
                      .width = page.width,
                      .height = page.lines,
                      .inputBytesPerRow = page.bytesPerRow,
                      .outputBytesPerRow = m_output.bytesPerRow,
                      .scaling = m_scaling,
                      .horizontalFactor = m_horizontalFactor,
                      .verticalFactor = m_verticalFactor,
                      .rotation = m_rotation,
                      .onePass = true};
    // Set-up comes before the buffer is allocated, so refused settings cost no memory.
    if (Perform(block, EngineCommand::SetUp) != EngineResult::Done)
        return std::nullopt;

    Bytes rows(static_cast<std::size_t>(size));
    block.input = page.data;
    block.output = rows;
    EngineResult result = Perform(block, EngineCommand::Run);
    if (result == EngineResult::NeedInput) {
        // The whole page went in at once, so there is nothing more to give; the empty input lets
        // the engine finish with what it has.
        block.input = {};
        result = Perform(block, EngineCommand::InputSupplied);
    }
    // Data without a single line is no page, and must not pass for a white one.
    if (result != EngineResult::Done || block.totalRows == 0)
        return std::nullopt;
    return rows;
}

CBitmap CPageCodec::DecodeToBitmap(const CodedPage& page) const
{
    const std::optional<Bytes> rows = DecodeToMemory(page);
    if (!rows)
        return {};
    // The first bitmap only lies over the local `rows`, so the clone is needed to outlive them.
    return CBitmap::OverBits(rows->data(), {m_output.bytesPerRow * 8, m_output.rows}, m_output.bytesPerRow).Clone();
}

} // namespace kvx
