#pragma once

#include <QString>

namespace kvx::test {

/// The full path of a file in the checkout.
[[nodiscard]] QString SourcePath(const QString& relativePath);

/// The full path of a file in the build folder, such as "kelvox".
[[nodiscard]] QString BuildPath(const QString& relativePath);

} // namespace kvx::test
