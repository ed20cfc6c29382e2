#include "tests/e2e/KelvoxTest.h"
#include "tests/support/DamagedLayers.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Netpbm.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace kvx::e2e {
namespace {

using Files = KelvoxTest;

TEST_F(Files, AListNamesTheFilesToOpen)
{
    // The list's lines are read as one command line, so a name with a blank in it is quoted there.
    test::WriteSampleFax("second page.fxs", 1);
    test::WriteTextFile("faxes.lst", "sample.fxs\r\n\"second page.fxs\"\r\n");
    Start({"@faxes.lst"}, "Viewer - sample.fxs$");
    ASSERT_NE(frame, 0u);
    EXPECT_TRUE(WaitFor([&] { return View().tabs.size() == 4; })) << "the pages of both files show no four tabs";
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
}

/// Message boxes are titled with the program's name, which the frame's title holds after the vendor's.
const QString MessageBoxTitle = "^Kelvox ZUL";

/// Starts kelvox on a file that it cannot show whole, and answers the one message box that tells so. Fails unless
/// the frame with the title then stands alone, with no second box after the first.
void OpenWithOneMessage(KelvoxTest& test, const QString& path, const QString& title)
{
    test.kelvox = std::make_unique<Program>(test.display, test.home, test::ScratchPath(), QStringList{path});
    const unsigned long box = test.display.WaitForWindow(MessageBoxTitle);
    ASSERT_NE(box, 0u) << "no message box";
    ASSERT_TRUE(test.display.Focus(box));
    ASSERT_TRUE(test.display.WaitForStill(box));
    test.display.Keep(box, "message");
    test.display.Keys({"Return"});
    ASSERT_TRUE(test.display.WaitForGone(box));
    // A second box would come before the frame shows, or while it is still opening the file.
    const XDisplay& display = test.display;
    ASSERT_TRUE(
        WaitFor([&] { return !display.FindWindows(MessageBoxTitle).empty() || !display.FindWindows(title).empty(); }));
    ASSERT_TRUE(display.FindWindows(MessageBoxTitle).empty()) << "a second message box";
    test.frame = test.kelvox->WaitForWindow(title);
    ASSERT_TRUE(display.WaitForStill(test.frame));
    EXPECT_TRUE(display.FindWindows(MessageBoxTitle).empty()) << "a second message box";
}

TEST_F(Files, APageWhoseLayerIsDamagedShowsWithTheObjectsReadAndIsNotSavedOverThem)
{
    const QString path = test::WriteFax("damaged.fxs", {test::BoxedPage(true)});
    const Bytes original = test::ReadFile(path);
    OpenWithOneMessage(*this, path, "Viewer - damaged.fxs$");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor([&] { return !View().page.isEmpty(); })) << "no page shows";

    // Exported with its objects merged, the page shows its image and the box read before the damage, and no other.
    ASSERT_FALSE(Export({"alt+f", "f", "alt+m"}, "d").isEmpty());
    const QString exported = test::ScratchPath("d001.FXS");
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(exported).size() > 0; }));
    const test::PagePixels page = OnlyPage(exported);
    EXPECT_EQ(page.CountBlack({100, 100, 180, 180}), 80 * 80);
    EXPECT_EQ(page.CountBlack({200, 100, 380, 180}), 0);
    EXPECT_EQ(page.CountBlack({0, 200, page.Width(), page.Height()}), 0);

    // A stroke across the blank lower half; saving it over the file would lose the objects that were not read: the
    // user is told so, and nothing is written.
    const QImage blank = PageShot();
    ClickButton(0, Pencil);
    display.Drag({OnPage(0.2, 0.8), OnPage(0.6, 0.8)});
    ASSERT_TRUE(WaitForPageChange(blank)) << "the pencil leaves no line";
    display.Keys({"ctrl+s"});
    const unsigned long refusal = display.WaitForWindow(MessageBoxTitle);
    ASSERT_NE(refusal, 0u) << "Save tells nothing";
    ASSERT_TRUE(display.Focus(refusal));
    ASSERT_TRUE(display.WaitForStill(refusal));
    display.Keep(refusal, "refusal");
    display.Keys({"Return"});
    ASSERT_TRUE(display.WaitForGone(refusal));
    EXPECT_EQ(test::ReadFile(path), original);

    // Left unsaved, the stroke is asked about once more, and the file stays as it was.
    display.Keys({"alt+f", "x"});
    const unsigned long question = display.WaitForWindow(MessageBoxTitle);
    ASSERT_NE(question, 0u);
    ASSERT_TRUE(display.Focus(question));
    ASSERT_TRUE(display.WaitForStill(question));
    display.Keys({"alt+n"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
    EXPECT_EQ(test::ReadFile(path), original);
}

TEST_F(Files, AFileCutInsideItsFirstPageIsToldOnce)
{
    // Its header still counts three pages, which the file has no room left for.
    const Bytes whole = test::ReadFile(test::WriteSampleFax("whole.fxs", 3));
    OpenWithOneMessage(*this, test::WriteFile("cut.fxs", Bytes(whole.begin(), whole.begin() + std::ssize(whole) / 6)),
                       "Viewer - cut.fxs$");
}

/// A screen of 1400 by 1000 pixels at a scale factor of 2, and as small in logical pixels at any other.
class SmallScreen : public KelvoxTest {
public:
    static constexpr QSize Size{700, 500};
    SmallScreen() : KelvoxTest(Size) {}
};

TEST_F(SmallScreen, ExportKeepsThePagesWidthBesideTheFile)
{
    // A page one pixel wider than whole bytes, black in its last column, so that a file of any other width shows.
    test::PagePixels page = test::PagePixels::Sample(1, 1729, 1200);
    page.Fill({1728, 100, 1729, 1100});
    test::WriteFax("faxes/wide.fxs", {{.pixels = page}});
    // Named from the working folder above the file's, the export still goes beside the file.
    Start({"faxes/wide.fxs"}, "Viewer - wide.fxs$");
    ASSERT_NE(frame, 0u);

    struct Format {
        QStringList keys;
        QString extension;
        std::function<test::PagePixels(const QString&)> read;
    };
    const Format formats[] = {{{}, "TIF", NetpbmReader("tifftopnm")},
                              {{"alt+f", "b"}, "BMP", NetpbmReader("bmptoppm")},
                              {{"alt+f", "p"}, "PCX", NetpbmReader("pcxtoppm")},
                              {{"alt+f", "f"}, "FXS", OnlyPage}};
    const QRect screen(QPoint(0, 0), QSize(DevicePixels(Size.width()), DevicePixels(Size.height())));
    const QDir folder(test::ScratchPath("faxes"));
    for (const Format& format : formats) {
        SCOPED_TRACE(qPrintable(format.extension));
        const QRect area = Export(format.keys, "w");
        EXPECT_TRUE(!area.isEmpty() && screen.contains(area))
            << "the dialog takes " << area.width() << " by " << area.height() << " at " << area.x() << ", " << area.y();
        const QString path = folder.filePath("w001." + format.extension);
        // Written once its length holds still.
        qint64 length = -1;
        ASSERT_TRUE(WaitFor([&] {
            const qint64 now = QFileInfo(path).size();
            const bool done = now > 0 && now == length;
            length = now;
            return done;
        })) << "not beside the fax; the working folder holds "
            << qPrintable(test::ListFolder().join(' '));
        EXPECT_TRUE(test::SamePixels(format.read(path), page));
    }
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
}

} // namespace
} // namespace kvx::e2e
