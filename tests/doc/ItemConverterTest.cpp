/*
 * Checks what the picture converter gives back for a stored fax, for an ordinary picture and for
 * input it cannot read. Convert returns temporary files, which PagesOf loads through the page file
 * reader and reduces to pixels for comparison with the samples.
 */
#include "doc/fax/ItemConverter.h"
#include "pagefile/PageFileFactory.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/TestFiles.h"

#include <QImage>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// The pages of the converted files, which must be native files of one page each.
std::vector<PagePixels> PagesOf(const std::vector<TempFile>& files)
{
    std::vector<PagePixels> pages;
    for (const TempFile& file : files) {
        // EXPECT is needed here, because the fatal ASSERT macros can only be used in functions
        // that return void.
        EXPECT_EQ(GetFileKind(file.Path()), FileKind::Native);
        const auto reader = MakePageFile(FileKind::Native, file.Path());
        CBlockList pool;
        CDLImageList image;
        CodingMode coding = CodingMode::Group3;
        EXPECT_EQ(reader->LoadPage(pool, image, coding), PageResult::Ok);
        pages.push_back(PagePixels::Of(image));
    }
    return pages;
}

TEST(PictureConverter, MakesFreshPagesOfPageFiles)
{
    const QString stored = WriteSampleFax("stored.fxs", 2);
    CPictureConverter converter;
    const std::vector<TempFile> files = converter.Convert("prefix", {.name = stored}, {});
    const std::vector<PagePixels> pages = PagesOf(files);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], PagePixels::Sample(0));
    EXPECT_EQ(pages[1], PagePixels::Sample(1));
    // The pages must be new files even when the source is already a native fax, so that the stored
    // file is not handed out as a temporary one.
    for (const TempFile& file : files)
        EXPECT_NE(file.Path(), stored);
}

TEST(PictureConverter, MakesAPageOfFaxWidthOfAPicture)
{
    QImage picture(400, 500, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The top left quarter, 200 by 250, is black, which shows both the scale and the position of
    // the result.
    for (int y = 0; y < 250; ++y) {
        for (int x = 0; x < 200; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    }
    ASSERT_TRUE(picture.save(ScratchPath("scan.png")));

    CPictureConverter converter;
    // A bare name is looked for in the data directory.
    const std::vector<PagePixels> pages = PagesOf(converter.Convert({}, {.name = "scan.png"}, ScratchPath()));
    ASSERT_EQ(pages.size(), 1u);
    const PagePixels& page = pages[0];
    EXPECT_EQ(page.Width(), 1728);
    // Widening 400 to 1728 scales by 4.32, which makes 500 rows 2160, and the factor 196/204
    // brings that down to about 2075.
    EXPECT_NEAR(page.Height(), 500.0 * 1728 / 400 * 196 / 204, 2);
    // The black quarter now reaches 864 across and about 1037 down. The areas checked keep clear
    // of that edge, where scaling may blur the border: black up to 800, white from 900.
    EXPECT_EQ(page.CountBlack({0, 0, 800, 1000}), 800 * 1000);
    EXPECT_EQ(page.CountBlack({900, 0, 1728, page.Height()}), 0);
}

TEST(PictureConverter, GivesNothingForWhatItCannotRead)
{
    CPictureConverter converter;
    // A file that is no picture and a file that does not exist both give an empty list, not an
    // exception.
    EXPECT_TRUE(converter.Convert({}, {.name = WriteTextFile("note.xyz", "no picture")}, {}).empty());
    EXPECT_TRUE(converter.Convert({}, {.name = ScratchPath("missing.png")}, ScratchPath()).empty());
}

} // namespace
} // namespace kvx::test
