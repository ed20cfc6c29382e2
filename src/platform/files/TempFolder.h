#pragma once

#include <QString>

namespace kvx {

/// This process's private folder for temporary files: made on first use, open to its user alone, and removed with all
/// that is in it at exit. Empty when it cannot be made.
QString PrivateTempFolder();

/// Creates an empty file named `prefix`, a number and `suffix` in the private folder. Gives its path, or an empty one.
[[nodiscard]] QString CreateTempFile(const QString& prefix, const QString& suffix);

} // namespace kvx
