#include "tests/support/RunTool.h"

#include "tests/support/Spawn.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {

ToolResult RunTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    constexpr int TimeoutMs = 120'000;

    // Not through QProcess, whose child ThreadSanitizer cannot follow: the tests of workers read their PDFs too.
    const SpawnResult run = Spawn(program, arguments, ScratchPath(), input, TimeoutMs);
    if (run.finished && run.exitCode >= 0)
        return {run.exitCode, run.output, run.errors};
    ADD_FAILURE() << qPrintable(program) << ": missing, killed or hanging\n" << run.errors.constData();
    return {};
}

} // namespace kvx::test
