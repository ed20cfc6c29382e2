#pragma once

#include "platform/memory/Bytes.h"

#include <QByteArray>
#include <QString>

// Files named by the system's bytes, for names that are not UTF-8 and so cannot pass through Qt's file classes.
namespace kvx::test {

/// A folder of the scratch folder named by `name`'s bytes, removed with the object: the scratch folder's own cleaning,
/// going by names, cannot reach into it.
class NativeFolder {
public:
    explicit NativeFolder(const QByteArray& name);
    ~NativeFolder();
    NativeFolder(const NativeFolder&) = delete;
    NativeFolder& operator=(const NativeFolder&) = delete;

    /// The folder's bytes, and the path of `name` in it.
    const QByteArray& Native() const { return m_native; }
    QByteArray Native(const QByteArray& name) const { return m_native + '/' + name; }
    /// The folder as the module keeps such a path, and the path of `name` in it.
    QString Path(const QString& name = {}) const;

private:
    QByteArray m_native;
};

void WriteNativeFile(const QByteArray& path, ByteSpan bytes);
/// Empty when the file cannot be read.
QByteArray ReadNativeFile(const QByteArray& path);

} // namespace kvx::test
