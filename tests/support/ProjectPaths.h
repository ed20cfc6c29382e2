#pragma once

#include <QString>
#include <QStringList>

namespace kvx::test {

/// The full path of a file in the checkout.
[[nodiscard]] QString SourcePath(const QString& relativePath);

/// The full path of a file in the build folder, such as "kelvox".
[[nodiscard]] QString BuildPath(const QString& relativePath);

/// The cmake program that configured the build.
[[nodiscard]] QString CMakeProgram();

/// What configures a host against an installed copy of the build as the build itself is made: its generator, its
/// compiler (through ccache when the build uses it) and, in a build with the sanitizers, their flags, without which
/// the host could not load the library.
[[nodiscard]] QStringList HostConfigureArguments();

} // namespace kvx::test
