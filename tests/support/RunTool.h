#pragma once

#include <QByteArray>
#include <QStringList>

namespace kvx::test {

struct ToolResult {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

/// Runs an outside program in the scratch folder and waits for it. Fails the test when it is missing, crashes or hangs.
ToolResult RunTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

} // namespace kvx::test
