#pragma once

#include "platform/memory/Bytes.h"

#include <QString>
#include <QStringList>

// Every test starts with an empty scratch folder and an empty settings folder of its own, with no fixture needed.
namespace kvx::test {

/// Called once, by main().
void InstallFoldersPerTest();

/// The path of `name` in the running test's scratch folder; the folder itself without a name.
QString ScratchPath(const QString& name = {});

/// The sorted names in a folder, hidden ones included.
QStringList ListFolder(const QString& folder = ScratchPath());

/// The bytes of a file. Fails the test when it cannot be read.
Bytes ReadFile(const QString& path);
QByteArray ReadTextFile(const QString& path);

/// Writes a file, and the folders that lead to it, and returns its path. A relative path is in the scratch folder.
QString WriteFile(const QString& path, ByteSpan bytes);
QString WriteTextFile(const QString& path, QByteArrayView text);

/// The bytes of a text such as "54 09 0B".
Bytes Hex(const char* digits);

} // namespace kvx::test
