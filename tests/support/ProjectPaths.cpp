/*
 * Joins string macros fixed at compile time into file paths and into the argument list that
 * configures a host with cmake.
 */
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

QString CMakeProgram()
{
    return KVX_CMAKE_COMMAND;
}

QStringList HostConfigureArguments()
{
    const QString flags = KVX_HOST_FLAGS;
    QStringList arguments{"-G", KVX_CMAKE_GENERATOR, "-DCMAKE_CXX_COMPILER=" KVX_CXX_COMPILER,
                          "-DCMAKE_CXX_FLAGS=" + flags, "-DCMAKE_EXE_LINKER_FLAGS=" + flags};
    // An empty launcher macro means no cache, and the argument is then left out.
    if (const QString ccache = KVX_CCACHE; !ccache.isEmpty())
        arguments << "-DCMAKE_CXX_COMPILER_LAUNCHER=" + ccache;
    return arguments;
}

} // namespace kvx::test
