#include "tests/e2e/KelvoxTest.h"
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

    const auto netpbm = [](const QString& converter) {
        return [converter](const QString& path) { return test::ReadWithNetpbm(converter, path); };
    };
    const auto ours = [](const QString& path) {
        const std::vector<test::FaxPage> pages = test::ReadFax(path);
        return pages.size() == 1 ? pages[0].pixels : test::PagePixels(0, 0);
    };
    struct Format {
        QStringList keys;
        QString extension;
        std::function<test::PagePixels(const QString&)> read;
    };
    const Format formats[] = {{{}, "TIF", netpbm("tifftopnm")},
                              {{"alt+f", "b"}, "BMP", netpbm("bmptoppm")},
                              {{"alt+f", "p"}, "PCX", netpbm("pcxtoppm")},
                              {{"alt+f", "f"}, "FXS", ours}};
    const QRect screen(QPoint(0, 0), QSize(DevicePixels(Size.width()), DevicePixels(Size.height())));
    const QDir folder(test::ScratchPath("faxes"));
    for (const Format& format : formats) {
        SCOPED_TRACE(qPrintable(format.extension));
        display.Keys({"alt+f", "e"});
        const unsigned long dialog = display.WaitForWindow("^Export$");
        ASSERT_NE(dialog, 0u);
        ASSERT_TRUE(display.Focus(dialog));
        ASSERT_TRUE(display.WaitForStill(dialog));
        const QRect area = display.WindowArea(dialog);
        EXPECT_TRUE(screen.contains(area))
            << "the dialog takes " << area.width() << " by " << area.height() << " at " << area.x() << ", " << area.y();
        display.Keep(dialog, "export-" + format.extension);
        for (const QString& key : format.keys) {
            display.Keys({key});
            ASSERT_TRUE(display.WaitForStill(dialog));
        }
        display.Keys({"alt+p"});
        display.Type("w");
        display.Keys({"Return"});
        ASSERT_TRUE(display.WaitForNoWindow("^Export$"));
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
