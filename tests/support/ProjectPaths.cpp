#include "tests/support/ProjectPaths.h"

namespace kvx::test {

QString SourcePath(const QString& relativePath)
{
    return KVX_SOURCE_DIR "/" + relativePath;
}

QString BuildPath(const QString& relativePath)
{
    return KVX_BINARY_DIR "/" + relativePath;
}

} // namespace kvx::test
