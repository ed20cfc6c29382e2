#pragma once

#include <cstdint>
#include <span>

/// \file
/// Cleanup of specks: black pixels whose neighbourhood holds few black pixels become white.
namespace kvx {

/// The count limit of a cleanup of each degree, from a page's despeckle level. It never falls below 0, for a limit
/// below 0 would be compared unsigned and whiten every black pixel.
enum class CleanupDegree { Light, Medium, Heavy };
[[nodiscard]] int CleanupLevel(int pageLevel, CleanupDegree degree);

/// One pass over a band of `lines` rows, `stride` bytes apart, from byte `firstByte` on for `byteCount` bytes.
/// `state` holds one entry for each pixel of those bytes and is carried from band to band. The count of a pixel is
/// taken from the bits as the pass has left them, so a pixel made white is read as white by its neighbours; the first
/// and last column of the span and the band's last row are read but never changed.
void DespeckleStrip(std::uint8_t* bits, std::span<std::uint8_t> state, int firstByte, int byteCount, int stride,
                    int lines, int level);

} // namespace kvx
