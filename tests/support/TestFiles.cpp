/*
 * Gives tests their files: a GoogleTest listener makes a temporary folder as each test starts, and
 * the helpers resolve relative paths inside it. The helpers reach the listener through one shared
 * pointer, so InstallFoldersPerTest() has to run before any of them. Binary and text access share
 * one implementation each way, with a conversion on top.
 */
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace kvx::test {
namespace {

/// Gives each test its own scratch and settings folders, and removes them after it.
class FoldersPerTest : public testing::EmptyTestEventListener {
public:
    QString Scratch() const { return m_root.value().filePath("scratch"); }

private:
    void OnTestStart(const testing::TestInfo&) override
    {
        // The root must exist first, because Scratch() reads it through value(), which throws when
        // it is empty.
        m_root.emplace();
        QDir().mkpath(Scratch());
        m_outerSettings = qgetenv(SettingsVariable);
        qputenv(SettingsVariable, m_root->filePath("config").toLocal8Bit());
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // The variable is set back before the folder it names is removed.
        qputenv(SettingsVariable, m_outerSettings);
        m_root.reset();
    }

    static constexpr const char* SettingsVariable = "XDG_CONFIG_HOME";

    std::optional<QTemporaryDir> m_root;
    QByteArray m_outerSettings;
};

const FoldersPerTest* folders = nullptr;

} // namespace

void InstallFoldersPerTest()
{
    auto* listener = new FoldersPerTest;
    // GoogleTest owns the listener once it is appended; `folders` only points to it.
    testing::UnitTest::GetInstance()->listeners().Append(listener);
    folders = listener;
}

// Works only while a test runs, as the root folder is gone between tests. An absolute `name` comes
// back as it is.
QString ScratchPath(const QString& name)
{
    return QDir(folders->Scratch()).filePath(name);
}

QStringList ListFolder(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

Bytes ReadFile(const QString& path)
{
    QFile file(QDir::isAbsolutePath(path) ? path : ScratchPath(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << qPrintable(path);
    return ToBytes(AsBytes(file.readAll()));
}

QByteArray ReadTextFile(const QString& path)
{
    return AsChars(ReadFile(path)).toByteArray();
}

QString WriteFile(const QString& path, ByteSpan bytes)
{
    return WriteTextFile(path, AsChars(bytes));
}

QString WriteTextFile(const QString& path, QByteArrayView text)
{
    QFile file(ScratchPath(path));
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The flush brings out write errors that buffering would otherwise hide until the file closes.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text.toByteArray()) == text.size() && file.flush())
        << "cannot write " << qPrintable(path);
    return file.fileName();
}

Bytes Hex(const char* digits)
{
    // fromHex() skips characters that are not hex digits, so spaces may group the bytes freely.
    return ToBytes(AsBytes(QByteArray::fromHex(digits)));
}

} // namespace kvx::test
