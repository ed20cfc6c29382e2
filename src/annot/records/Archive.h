#pragma once

#include "annot/AnnotList.h"
#include "platform/memory/Bytes.h"
#include "res/Strings.h"

#include <optional>

// The form in which objects travel on the clipboard. See docs/ANNOTATION-FORMATS.md.

namespace kvx {

/// The name of the clipboard format, for QMimeData.
inline constexpr StringId g_cfAnnotObjects = Str::ObjectsClipboardFormat;

/// The objects with all that they hold, pasted pictures included; bit boxes are left out. Nothing when an object cannot
/// be carried whole, so that a Cut must not go ahead.
[[nodiscard]] std::optional<Bytes> StoreArchive(const CAnnotList& objects);

/// New objects for `document`, which share nothing with those stored. Nothing unless the whole archive is sound.
/// Bytes after its end are ignored.
[[nodiscard]] std::optional<CAnnotList> LoadArchive(ByteSpan archive, IAnnotDocument* document);

} // namespace kvx
