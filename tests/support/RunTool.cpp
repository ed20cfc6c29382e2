#include "tests/support/RunTool.h"

#include "tests/support/TestFiles.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace kvx::test {

ToolResult RunTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    constexpr int TimeoutMs = 120'000;

    QProcess process;
    process.setWorkingDirectory(ScratchPath());
    process.start(program, arguments);
    if (process.waitForStarted(TimeoutMs)) {
        process.write(input);
        process.closeWriteChannel();
        if (process.waitForFinished(TimeoutMs) && process.exitStatus() == QProcess::NormalExit)
            return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
    ADD_FAILURE() << qPrintable(program) << ": " << qPrintable(process.errorString()) << '\n'
                  << process.readAllStandardError().constData();
    return {};
}

} // namespace kvx::test
