#include "doc/dialogs/CoverFileDialog.h"
#include "pagefile/cover/CVPFile.h"
#include "res/Strings.h"
#include "tests/pagefile/BoxLayer.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/TestFiles.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// The black pixels in the square of side 20 at the picture's top left quarter, where the icon of a cover that is
/// black at its top left shows a dense pattern and a placeholder only its frame's diagonal.
int BlackInTopLeftOfIcon(const QImage& picture)
{
    int black = 0;
    for (int y = 10; y < 30; ++y) {
        for (int x = picture.width() / 2 - 40; x < picture.width() / 2 - 20; ++x)
            black += picture.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    }
    return black;
}

TEST(CoverFileDialog, PreviewsTheCoversIconAndDescription)
{
    CCVPFile cover(ScratchPath("quarterly.cvp"));
    CCoverFileHeader header;
    header.SetDescription(u"Quarterly report");
    ASSERT_EQ(cover.Save(header, BoxLayer({BoxLayer::Box{{0, 0, 864, 1000}}})), PageResult::Ok);
    const Bytes stored = ReadFile(cover.GetFileName());
    WriteFile(ScratchPath("garbage.cvp"), Bytes(300, 'x'));

    CCoverFileDialog dialog(nullptr, Str::OpenCoverPageTitle);
    ExpectDialog<CCoverFileDialog>([&](CCoverFileDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Open Cover Page");
        shown.setDirectory(ScratchPath());
        QLabel& picture = *shown.findChild<QLabel*>("picture");
        QLabel& information = *shown.findChild<QLabel*>("information");

        SelectInList(shown, "quarterly.cvp");
        EXPECT_TRUE(picture.isVisible());
        EXPECT_EQ(information.text(), "Quarterly report");
        EXPECT_GT(BlackInTopLeftOfIcon(picture.pixmap().toImage()), 100);

        SelectInList(shown, "garbage.cvp");
        EXPECT_EQ(information.text(), "");
        EXPECT_LT(BlackInTopLeftOfIcon(picture.pixmap().toImage()), 50);
        shown.reject();
    });
    EXPECT_FALSE(dialog.DoModal());
    EXPECT_EQ(ReadFile(cover.GetFileName()), stored);
}

} // namespace
} // namespace kvx::test
