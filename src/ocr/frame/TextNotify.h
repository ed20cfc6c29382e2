#pragma once

#include "platform/window/Message.h"

#include <cstdint>

namespace kvx {

/// What the recognised-text view tells its frame.
enum class TextNotice : std::int32_t {
    PaneActive = 1, ///< The text pane has the focus, or its selection changed.
    CaretMoved = 2, ///< The caret is at a new line and column.
};

/// Posted by the text view: the notice, and for TextNotice::CaretMoved the caret's line (paragraph) and column, both
/// from 0; 0 and 0 otherwise.
inline constexpr Message<TextNotice, int, int> WM_OCRTEXTNOTIFY{WM_USER + 200};

} // namespace kvx
