#include "tests/support/Dialogs.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // No test may reach the user's own settings or need a display.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("KVX_TEST_PLATFORM", "offscreen").toLocal8Bit());

    testing::InitGoogleMock(&argc, argv);
    kvx::test::InstallFoldersPerTest();
    kvx::test::WatchDialogs();
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
