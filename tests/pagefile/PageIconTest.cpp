#include "pagefile/native/FXFile.h"

#include "tests/support/FaxFiles.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

TEST(PageIcons, CountEveryOtherRowAndCarryTheErrorRightAndDown)
{
    PagePixels page(128, 70);
    page.Fill({0, 1, 16, 2});      // 16 make cell 0 black and leave it and cell 1 in debt by 120
    page.Fill({16, 0, 32, 14});    // so 112 do not show,
    page.Fill({0, 15, 16, 30});    // nor 128 in the row below.
    page.Fill({48, 2, 64, 3});     // A row that is not counted.
    page.Fill({64, 3, 79, 4});     // 15 stay white, and carry 7
    page.Fill({80, 3, 89, 4});     // to these 9.
    page.Fill({112, 15, 128, 16}); // The 16th row belongs to the next row of the icon.
    page.Fill({0, 63, 128, 70});   // The rows from the last multiple of 16 on are left out.

    IconReducer reducer(128);
    reducer.AddPageRows(page.Bits());
    EXPECT_EQ(reducer.GetIcon(), (PageIcon{2, Hex("7B FF  FE FF  FF FF  FF FF")}));
}

TEST(PageIcons, HaveTheSizeThatAHeaderCanHold)
{
    struct Case {
        int width, lines;
        bool fine;
        int bytesPerRow, rows;
    };
    const Case cases[] = {
        {1728, 2200, true, 14, 137},  {1728, 1100, false, 14, 136}, {1728, 5000, true, 14, 255},
        {1728, 2200, false, 14, 254}, {3471, 32, true, 28, 2},      {1600, 32, true, 12, 2},
        {3472, 32, true, 0, 0},       {64, 32, true, 0, 0},         {1728, 15, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.lines);
        const PagePixels black = PagePixels(c.width, c.lines).Fill({0, 0, c.width, c.lines});
        const QString path = WriteFax("a.fxs", {{.pixels = black, .fine = c.fine}});
        const PageIcon unstored = FXFile(path).GetPageIcon();

        EXPECT_EQ(FXFile(path).AppendPageIcon(), c.rows ? PageResult::Ok : PageResult::NothingToDo);
        const PageIcon icon = ReadFax(path).at(0).icon;
        EXPECT_EQ(icon.bytesPerRow, c.bytesPerRow);
        EXPECT_EQ(icon.Rows(), c.rows);
        EXPECT_EQ(icon, unstored);
        EXPECT_EQ(icon, FXFile(path).GetPageIcon());

        const Bytes before = ReadFile(path);
        EXPECT_EQ(FXFile(path).AppendPageIcon(), PageResult::NothingToDo);
        EXPECT_EQ(ReadFile(path), before);
    }
}

} // namespace
} // namespace kvx::test
