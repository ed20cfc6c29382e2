#include "tests/support/Dialogs.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

/// Keeps the offscreen platform's remarks on what it cannot do out of the tests' output.
void QuietenOffscreenPlatform()
{
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith(u"This plugin does not support"))
                print(type, context, text);
        });
}

} // namespace

/// What the system's own libraries leak is no finding of ours. LeakSanitizer asks the program itself, so this holds
/// however a test is run; kelvox says the same.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    // Qt's printer support keeps CUPS's cache of each queue's driver options, which is never freed.
    return "leak:_ppdCacheCreateWithPPD\n";
}

int main(int argc, char** argv)
{
    // No test may reach the user's own settings or need a display.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("KVX_TEST_PLATFORM", "offscreen").toLocal8Bit());

    QuietenOffscreenPlatform();
    testing::InitGoogleMock(&argc, argv);
    kvx::test::InstallFoldersPerTest();
    kvx::test::WatchDialogs();
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
