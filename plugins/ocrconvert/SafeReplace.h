#pragma once

#include <optional>
#include <string>

namespace kvxocrconvert {

/// The whole of a file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path);

/// Writes `bytes` to a new file beside `destination`, flushes it to the disk and renames it over the destination, so
/// that a failure leaves an existing destination as it was and no new file behind. An existing destination keeps its
/// permissions; one that is a symbolic link has its target replaced.
[[nodiscard]] bool ReplaceFile(const std::string& destination, const std::string& bytes);

} // namespace kvxocrconvert
