#include "tests/e2e/KelvoxTest.h"
#include "tests/ocr/OcrJobFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

namespace kvx::e2e {
namespace {

const QString SetupTitle = "^Recognize Setup$";

class Ocr : public KelvoxTest {
protected:
    /// Runs kelvox --ocr-setup with the values, lets `answer` work the dialog and gives what kelvox printed.
    QByteArray Setup(const QStringList& values, const std::function<void()>& answer)
    {
        kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--ocr-setup"} + values);
        frame = kelvox->WaitForWindow(SetupTitle);
        EXPECT_NE(frame, 0u);
        if (frame == 0 || !display.Focus(frame) || !display.WaitForStill(frame))
            return {};
        answer();
        EXPECT_EQ(kelvox->WaitForExit(), 0);
        return kelvox->Output();
    }
};

TEST_F(Ocr, SetupPrintsTheValuesChosen)
{
    const QByteArray printed = Setup({"0", "103", "/before"}, [&] {
        // From "ASCII Standard (*.txt)" down the list to "Excel 4.0 (*.xls)".
        // A mnemonic clicks its radio button a moment later, and only then are the file's controls enabled.
        display.Keys({"alt+x"});
        ASSERT_TRUE(display.WaitForStill(frame));
        display.Keys({"alt+i", "Down", "Down", "Down", "Down", "Down", "Down"});
        display.Keys({"alt+p", "ctrl+a"});
        display.Type("/out");
        display.Keep(frame, "recognize-setup");
        display.Keys({"Return"});
    });
    EXPECT_EQ(printed, "1\n114\n/out\n");
}

TEST_F(Ocr, SetupCancelledOrGivenAFolderTooLongPrintsTheValuesGiven)
{
    EXPECT_EQ(Setup({"1", "115", "/before"}, [&] { display.Keys({"Escape"}); }), "1\n115\n/before\n");
    EXPECT_EQ(Setup({"1", "115", "/before"},
                    [&] {
                        display.Keys({"alt+p", "ctrl+a"});
                        display.Type("/" + QString(299, u'f'));
                        display.Keys({"Return"});
                    }),
              "1\n115\n/before\n");
}

/// The size of the engine's result file in kelvox's private folder under `temporary`; 0 before there is one.
qint64 ResultFileSize(const QString& temporary)
{
    QDirIterator files(temporary, {"~fo*.@dc"}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? QFileInfo(files.next()).size() : 0;
}

TEST_F(Ocr, CancelDuringTheSecondPageSavesNothing)
{
    QStringList files;
    for (const char* name : {"FX000121.FXS", "FX000122.FXS", "FX000123.FXS"}) {
        files << test::ScratchPath(name);
        ASSERT_TRUE(QFile::rename(test::LongFax(), files.back()));
    }
    // kelvox keeps its temporary files where the test sees them.
    const QString temporary = test::ScratchPath("tmp");
    QDir().mkpath(temporary);
    const QByteArray systemTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    kelvox = std::make_unique<Program>(display, home, test::ScratchPath(), QStringList{"--ocr", "--progress"} + files);
    qputenv("TMPDIR", systemTemporary);

    const unsigned long progress = kelvox->WaitForWindow("^Kelvox ZUL OCR$");
    ASSERT_NE(progress, 0u);
    // The status line, above the bar.
    const auto statusLine = [&] {
        const QImage shot = display.Grab(progress);
        return shot.copy(0, 0, shot.width(), shot.height() / 3);
    };
    // The engine starts its result with the document's head and adds each page once it is done. While that grows
    // the status line says "Recognizing page... 1...".
    qint64 started = 0;
    ASSERT_TRUE(WaitFor([&] { return (started = ResultFileSize(temporary)) > 0; }, 60000));
    const QImage firstPage = statusLine();
    ASSERT_TRUE(WaitFor([&] { return ResultFileSize(temporary) > started; }, 60000));
    // Then the line passes through the short steps between the pages, and rests on the second page.
    QImage last;
    ASSERT_TRUE(WaitFor(
        [&] {
            const QImage now = statusLine();
            const bool resting = now == last && now != firstPage;
            last = now;
            if (!resting)
                QThread::msleep(150);
            return resting;
        },
        60000));
    ASSERT_TRUE(display.Focus(progress));
    display.Keep(progress, "progress");
    // Cancel is the dialog's one button, and has the focus.
    display.Keys({"space"});

    ASSERT_EQ(kelvox->WaitForExit(), 0);
    EXPECT_EQ(kelvox->Output(), "FALSE\n");
    EXPECT_FALSE(QFile::exists(test::ScratchPath("FX000120.txt")));
}

} // namespace
} // namespace kvx::e2e
