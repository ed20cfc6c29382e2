#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvxsafe {

/// How a finished draft takes the file's place.
enum class Replace {
    /// Over whatever file is there.
    Always,
    /// Only where there is no file yet: one that another process has made meanwhile stays as it is, and that counts
    /// as done.
    OnlyWhenMissing,
};

/// Writes `bytes` in place of the file at `path` (the system's bytes), through its symbolic links: a draft beside the
/// file at the end of the links, flushed to the disk, then renamed over it, so that a write cut short anywhere leaves
/// the old file or the new one, whole, and the links as they were. The draft is named as the module names its own,
/// hidden and with no extension, so that nothing takes one left behind for a file of its kind. A file that is there
/// hands on its owner, group, mode and access list, as far as this user and the file system allow; a new one is made
/// as any new file of its folder. False, with the file as it was and no draft behind, when something other than a
/// regular file is in the way or a step fails.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes, Replace replace = Replace::Always);

/// The whole of a regular file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path);

} // namespace kvxsafe
