#pragma once

#include "support/Units.h"

class QWidget;

namespace kvx {

/// The units in which a dialog opened over `within` gives lengths: those of the frame that holds it, else the
/// viewer's default units.
[[nodiscard]] Units DialogUnits(const QWidget* within);

} // namespace kvx
