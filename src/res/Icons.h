#pragma once

#include "platform/window/Command.h"

#include <QIcon>

namespace kvx {

/// The icon of a name: one of ours ("kvx-..."), else the desktop theme's, else Breeze's. An empty name gives a null
/// icon. Nothing is read until the icon is first drawn, and it follows the application's palette from then on.
[[nodiscard]] QIcon LoadIcon(const QString& name);

/// The icon that the command table gives a command; null when it gives none.
[[nodiscard]] QIcon CommandIcon(CommandId id);

/// The icon of the module's windows.
[[nodiscard]] QIcon ApplicationIcon();

} // namespace kvx
