#pragma once

#include "tests/support/PagePixels.h"

#include <QString>

namespace kvx::test {

/// Runs a netpbm program that turns the file at `path` into a portable any-map, and gives its picture. Fails the test
/// when the program fails or gives none.
PagePixels ReadWithNetpbm(const QString& program, const QString& path);

} // namespace kvx::test
