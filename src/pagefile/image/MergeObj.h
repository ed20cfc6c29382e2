#pragma once

#include <cstdint>

namespace kvx {

class IAnnotLayer;

/// Burns an annotation layer into page bits, band by band.
class ZMergeObj {
public:
    ZMergeObj(int width, int bandLines, const IAnnotLayer& layer)
        : m_width(width), m_bandLines(bandLines), m_layer(layer)
    {
    }

    /// Draws the layer into the `bandLines` rows at `bits`, the first of which is line `firstLine` of the page.
    void MergeBand(std::uint8_t* bits, int firstLine) const;

private:
    int m_width;
    int m_bandLines;
    const IAnnotLayer& m_layer;
};

} // namespace kvx
