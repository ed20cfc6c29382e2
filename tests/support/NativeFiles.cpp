/*
 * Handles files by raw path bytes through system calls, so that a name need not be valid in any
 * encoding. NativeFolder makes its folder on construction and removes it with all its contents on
 * destruction.
 */
#include "tests/support/NativeFiles.h"

#include "platform/files/Paths.h"
#include "tests/support/TestFiles.h"

#include <QFile>

#include <array>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace kvx::test {

NativeFolder::NativeFolder(const QByteArray& name) : m_native(QFile::encodeName(ScratchPath()) + '/' + name)
{
    // mkdir also fails when the folder is already there, so a leftover of the same name fails the
    // test.
    EXPECT_EQ(::mkdir(m_native.constData(), 0755), 0) << m_native.toStdString();
}

NativeFolder::~NativeFolder()
{
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing from the
    // destructor.
    std::filesystem::remove_all(m_native.toStdString(), ignored);
}

QString NativeFolder::Path(const QString& name) const
{
    return PathFromNative(m_native) + u'/' + name;
}

void WriteNativeFile(const QByteArray& path, ByteSpan bytes)
{
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0) << path.toStdString();
    EXPECT_EQ(::write(descriptor, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(descriptor);
}

QByteArray ReadNativeFile(const QByteArray& path)
{
    QByteArray bytes;
    const int descriptor = ::open(path.constData(), O_RDONLY);
    if (descriptor < 0)
        return bytes;
    std::array<char, 4096> buffer{};
    // Ends at 0, the end of the file, or at -1 for an error, in which case the bytes read so far
    // are returned.
    for (ssize_t count = 0; (count = ::read(descriptor, buffer.data(), buffer.size())) > 0;)
        bytes.append(buffer.data(), count);
    ::close(descriptor);
    return bytes;
}

} // namespace kvx::test
