/*
 * Exports pages of opened faxes to a scratch folder and checks the files left there. Most TIFF
 * output is read back through libtiff, independently of the code that wrote it, and compared with
 * the sample pixels the fax was built from. Besides the files, the tests check the return value,
 * the message boxes and that the document itself stays as it was. Message boxes and faults are set
 * up after the fax has been opened and before the export that meets them.
 */
#include "tests/doc/Group3DocTest.h"
#include "tests/support/FileFault.h"

#include <QDir>

#include <tiffio.h>

namespace kvx::test {
namespace {

using testing::ElementsAre;

/// The page in a TIFF file, as libtiff reads it.
PagePixels ReadTiffPage(const QString& path)
{
    TIFF* file = TIFFOpen(qPrintable(path), "r");
    if (!file)
        throw std::runtime_error("libtiff cannot open the file");
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(file, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(file, TIFFTAG_IMAGELENGTH, &height);
    std::vector<std::uint32_t> pixels(std::size_t{width} * height);
    // The top left orientation makes row 0 the top of the page, where libtiff's plain RGBA call
    // would start at the bottom. The last argument stops the reading at the first error, so a
    // damaged file is not taken for a partly white page.
    const int read = TIFFReadRGBAImageOriented(file, width, height, pixels.data(), ORIENTATION_TOPLEFT, 1);
    // The file is closed before the result is looked at, so that the throw below does not leak the
    // handle.
    TIFFClose(file);
    if (!read)
        throw std::runtime_error("libtiff cannot read the page");
    PagePixels page(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        // The pages are black and white, so the red channel alone tells the two apart.
        for (std::uint32_t x = 0; x < width; ++x)
            page.Set(static_cast<int>(x), static_cast<int>(y), TIFFGetR(pixels[y * width + x]) < 128);
    }
    return page;
}

class FaxExportTest : public FaxDocTest {
protected:
    // Both page numbers are indices from zero and the last one is included, so Request(1, 2) asks
    // for the second and third pages. Area and merging stay off unless a test sets them.
    ExportRequest Request(int first, int last) const
    {
        return {.directory = ScratchPath("out"),
                .prefix = "PAGE",
                .extension = "TIF",
                .format = FileKind::Tiff,
                .firstPage = first,
                .lastPage = last};
    }

    FaxExportTest() { QDir().mkpath(ScratchPath("out")); }
};

TEST_F(FaxExportTest, WritesTheRangeNumberedFromOne)
{
    CGroup3Doc& document = Open(WriteSampleFax("three.fxs", 3));
    ASSERT_TRUE(document.Export(Request(1, 2)));

    EXPECT_THAT(ListFolder(ScratchPath("out")), ElementsAre("PAGE001.TIF", "PAGE002.TIF"));
    EXPECT_EQ(ReadTiffPage(ScratchPath("out/PAGE001.TIF")), PagePixels::Sample(1));
    EXPECT_EQ(ReadTiffPage(ScratchPath("out/PAGE002.TIF")), PagePixels::Sample(2));
    // Pages that were read for the export only are let go again.
    EXPECT_FALSE(document.GetPage(1)->HasImage());
    EXPECT_EQ(document.GetCurrentPageNumber(), 0);
}

// The area takes precedence over the page range: pages 0 to 2 are asked for, but one file comes
// out, taken from the current page. Its height is 500 - 100 = 400. The file may be wider than the
// area, so black is counted in the first 800 columns only.
TEST_F(FaxExportTest, AnAreaOfTheCurrentPageIsWrittenAlone)
{
    CGroup3Doc& document = Open(WriteSampleFax("three.fxs", 3));
    document.ChangeToPage(2);
    ExportRequest request = Request(0, 2);
    request.area = CRect{0, 100, 800, 500};
    ASSERT_TRUE(document.Export(request));

    EXPECT_THAT(ListFolder(ScratchPath("out")), ElementsAre("PAGE001.TIF"));
    const PagePixels area = ReadTiffPage(ScratchPath("out/PAGE001.TIF"));
    EXPECT_GE(area.Width(), 800);
    EXPECT_EQ(area.Height(), 400);
    EXPECT_EQ(area.CountBlack({0, 0, 800, 400}), PagePixels::Sample(2).CountBlack({0, 100, 800, 500}));
}

// Keeping a file is the user's choice and no failure, so the export goes on to the next page and
// still returns true.
TEST_F(FaxExportTest, AFileThatTheUserKeepsIsSkipped)
{
    CGroup3Doc& document = Open(WriteSampleFax("three.fxs", 3));
    const QString kept = WriteTextFile("out/PAGE001.TIF", "mine");

    ExpectMessageBox(Str::FileExistsOverwrite, BoxAnswer::No);
    ASSERT_TRUE(document.Export(Request(0, 1)));
    EXPECT_EQ(ReadTextFile(kept), "mine");
    EXPECT_EQ(ReadTiffPage(ScratchPath("out/PAGE002.TIF")), PagePixels::Sample(1));
}

TEST_F(FaxExportTest, AFailedWriteIsReportedAndLeavesNoFile)
{
    CGroup3Doc& document = Open(WriteSampleFax("three.fxs", 3));
    // The fault starts after the sample fax has been written, so it strikes the export's file and
    // not the sample.
    const FileFault fault(FileOperation::Write);
    ExpectMessageBox(Str::ErrorWritingFile);
    EXPECT_FALSE(document.Export(Request(0, 2)));
    EXPECT_TRUE(ListFolder(ScratchPath("out")).isEmpty());
}

// The failed page makes the result false but does not stop the export. The third page keeps its
// number, which leaves a gap where PAGE002 would be.
TEST_F(FaxExportTest, APageThatCannotBeReadIsToldAndPassedOver)
{
    Bytes fax = BuildFax({FaxPage{}, FaxPage{}, FaxPage{}});
    // The second page's header gives it no width.
    const std::size_t second = BuildFax({FaxPage{}}).size();
    fax[second + 3] = 0;
    fax[second + 4] = 0;
    CGroup3Doc& document = Open(WriteFile("three.fxs", fax));

    ExpectMessageBox(Str::InvalidImageWidth);
    EXPECT_FALSE(document.Export(Request(0, 2)));
    EXPECT_THAT(ListFolder(ScratchPath("out")), ElementsAre("PAGE001.TIF", "PAGE003.TIF"));
}

// The fax is named just as the first exported page would be. Both a page range and an area must be
// refused before anything is written, so neither the fax changes nor do files for the other pages
// appear.
TEST_F(FaxExportTest, TheDocumentsOwnFileIsNeverExportedOver)
{
    const QString path = WriteSampleFax("out/PAGE001.FXS", 3);
    const Bytes original = ReadFile(path);
    CGroup3Doc& document = Open(path);
    ExportRequest pages = Request(0, 2);
    pages.format = FileKind::Native;
    pages.extension = "FXS";
    ExportRequest area = pages;
    area.area = CRect{0, 0, 800, 400};

    for (const ExportRequest& request : {pages, area}) {
        SCOPED_TRACE(request.area.has_value());
        ExpectMessageBox(Str::FileHoldsOtherPages);
        EXPECT_FALSE(document.Export(request));
        EXPECT_EQ(ReadFile(path), original);
        EXPECT_THAT(ListFolder(ScratchPath("out")), ElementsAre("PAGE001.FXS"));
    }
}

TEST_F(FaxExportTest, MergingBurnsTheObjectsInWithoutChangingThePage)
{
    CGroup3Doc& document = Open(WriteSampleFax("one.fxs", 1));
    Draw(document, {200, 200, 600, 500});
    ExportRequest request = Request(0, 0);
    request.merge = true;
    ASSERT_TRUE(document.Export(request));

    const PagePixels exported = ReadTiffPage(ScratchPath("out/PAGE001.TIF"));
    // The strip covers the box's top edge and holds 400 * 2 = 800 pixels, so more than 300 black
    // ones show that the edge was drawn.
    EXPECT_GT(exported.CountBlack({200, 200, 600, 202}), 300);
    EXPECT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 1);
    EXPECT_EQ(PagePixels::Of(document.GetCurrentPage()->GetImageList()), PagePixels::Sample(0));
}

// The second page's box exists only as records in the file, so the export has to read them along
// with the image while the first page stays shown.
TEST_F(FaxExportTest, APageThatIsNotShownIsExportedWithItsObjects)
{
    CAnnotList layer;
    layer.Emplace<CBox>(CRect{200, 200, 600, 500}, nullptr, LineCode::Single, Border::Square, Shade::Black);
    const FaxPage white{.pixels = PagePixels()};
    FaxPage boxed = white;
    boxed.recordCount = 1;
    boxed.records = RecordsOf(layer);
    CGroup3Doc& document = Open(WriteFax("boxed.fxs", {white, boxed}));

    ExportRequest request = Request(1, 1);
    request.merge = true;
    ASSERT_TRUE(document.Export(request));
    // The region lies wholly inside the filled box and has 300 * 200 = 60000 pixels, so the
    // threshold needs the black filling and not just an outline.
    EXPECT_GT(ReadTiffPage(ScratchPath("out/PAGE001.TIF")).CountBlack({250, 250, 550, 450}), 50000);
    EXPECT_FALSE(document.GetPage(1)->HasImage());
}

} // namespace
} // namespace kvx::test
