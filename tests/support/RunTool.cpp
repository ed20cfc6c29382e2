#include "tests/support/RunTool.h"

#include "tests/support/Spawn.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {

ToolResult RunTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    constexpr int TimeoutMs = 120'000;

    // Spawned, not started by QProcess, so that the tests of workers can judge their output under ThreadSanitizer.
    const SpawnResult result = Spawn(program, arguments, ScratchPath(), input, TimeoutMs);
    if (result.finished && result.exitCode >= 0)
        return {result.exitCode, result.output, result.errors};
    ADD_FAILURE() << qPrintable(program) << " did not run to its end\n" << result.errors.constData();
    return {};
}

} // namespace kvx::test
