#pragma once

#include <optional>

namespace kvx {

/// Which lock keys are on.
struct LockKeyState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

/// Asks the X server; nothing where the display is not an X server's, which does not tell.
[[nodiscard]] std::optional<LockKeyState> QueryLockKeys();

} // namespace kvx
