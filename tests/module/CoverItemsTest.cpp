/*
 * Checks that a filled cover in a file-set list is shown as the same page that rasterize_cover
 * writes. The test saves a cover, fills it into a data file, rasterises that file as the
 * reference, and then views a list that holds the data file itself.
 */
#include "annot/text/FillBox.h"
#include "pagefile/PageFileFactory.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/image/BlockList.h"
#include "pagefile/image/DLImageList.h"
#include "tests/module/ViewerHost.h"
#include "tests/support/CoverDocument.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/PagePixels.h"

#include <kvxview/Cover.h>
#include <kvxview/FileSet.h>

namespace kvx::test {
namespace {

/// The only page of a native file.
PagePixels PageOf(const QString& path)
{
    // The load is checked with EXPECT because the function returns a value; a fatal gtest
    // assertion needs a void function.
    const auto file = MakePageFile(FileKind::Native, path);
    CBlockList pool;
    CDLImageList image;
    CodingMode coding = CodingMode::Group3;
    EXPECT_EQ(file->LoadPage(pool, image, coding), PageResult::Ok);
    return PagePixels::Of(image);
}

using CoverItems = ViewerHostTest;

TEST_F(CoverItems, AFilledCoverInAFileSetListShowsAsItsRasterisedPage)
{
    CoverDocument document;
    CAnnotList layer(&document);
    layer.Emplace<CTextBox>(CRect{100, 100, 900, 200}, &document).SetText("To whom it may concern");
    layer.Emplace<CFillBox>(CRect{100, 300, 900, 400}, &document).SetFieldName("A");
    CCVPFile cover(ScratchPath("cover.cvp"));
    ASSERT_EQ(layer.SaveCover(cover, {1728, 1000}), PageResult::Ok);
    layer.RemoveAll();
    const QByteArray data = QFile::encodeName(ScratchPath("filled.cvr"));
    BOOL hasTokens = FALSE;
    CoverFillInvisible(QFile::encodeName(cover.GetFileName()), "", data, &hasTokens, nullptr, "Jane");
    const QByteArray fax = QFile::encodeName(ScratchPath("cover.fxs"));
    ASSERT_TRUE(rasterize_cover(nullptr, data, fax, 0, nullptr));
    const PagePixels expected = PageOf(fax);
    // Two blank pages would compare equal, so the reference must have some ink.
    ASSERT_GT(expected.CountBlack(), 0);

    // The cover item, and a converted item whose file is a data file.
    const HGLOBAL list = FSHandleCreate(qPrintable(WriteSampleFax("first.fxs", 1)), 14);
    ASSERT_TRUE(FSHandleAdd(list, data, 10));
    ASSERT_TRUE(FSHandleAdd(list, data, 3));
    ViewFax(list);
    FSHandleDelete(list);

    CGroup3Doc& shown = Document();
    ASSERT_EQ(shown.GetTotalPages(), 3);
    // The sample fax is page 0, so the two entries for the data file are pages 1 and 2. Both must
    // match the reference pixel for pixel, whichever code they were added with.
    for (const int page : {1, 2}) {
        shown.ChangeToPage(page);
        EXPECT_TRUE(SamePixels(PagePixels::Of(shown.GetCurrentPage()->GetImageList()), expected)) << page;
    }
}

} // namespace
} // namespace kvx::test
