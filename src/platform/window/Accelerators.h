#pragma once

#include "platform/window/Command.h"

#include <QKeySequence>

#include <span>

class QWidget;

namespace kvx {

/// A key that gives a command: `{Qt::CTRL | Qt::Key_O, Cmd::Open}`.
struct Accelerator {
    QKeyCombination key;
    CommandId id;
};

/// Replaces the accelerators of a top-level window. A text field that has the focus keeps its own editing keys.
void SetAccelerators(QWidget& window, std::span<const Accelerator> table);

/// The first key for a command among the accelerators of `widget` or of a window that holds it; empty without one.
[[nodiscard]] QKeySequence FindAccelerator(const QWidget& widget, CommandId id);

} // namespace kvx
