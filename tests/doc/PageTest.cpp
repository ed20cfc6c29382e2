/*
 * Checks a fax page through its whole life: read from a scratch file, turned, given objects,
 * saved, merged and read again. Image and objects are loaded by separate calls, LoadPage and Load,
 * and can be saved apart, so the page has to remember how far its image in memory is turned from
 * the stored one. Most checks compare the page in memory with what a second object or ReadFax
 * finds on disk. Failing saves are provoked with FileFault, and each message box is announced
 * before the call that shows it.
 */
#include "doc/pages/Page.h"
#include "annot/shapes/Box.h"
#include "annot/text/FillBox.h"
#include "doc/BaseDoc.h"
#include "doc/pages/FillerPage.h"
#include "pagefile/PageFileFactory.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileFault.h"
#include "tests/support/PagePixels.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

using Angle = PageTurn::Angle;

/// Page 1 of a native file of three small pages, read.
class FaxPageTest : public testing::Test {
protected:
    // The file has to be written before LoadPage, which reads the image, and Load, which reads the
    // objects. The checks are EXPECT ones because the fatal ASSERT macros return from the function
    // and do not compile in a constructor.
    FaxPageTest()
    {
        for (int i = 0; i < 3; ++i)
            pages.push_back({.pixels = PagePixels::Sample(i, 1728, 480)});
        WriteFax(path, pages);
        stored = ReadFile(path);
        EXPECT_TRUE(page.LoadPage(pool, true));
        EXPECT_TRUE(page.Load());
    }

    /// The page as a fresh object reads it from the file.
    std::pair<PagePixels, std::vector<CRect>> Reread()
    {
        // Shares nothing with the fixture's page but the document and the pool, so changes that
        // are still only in memory do not show in the result.
        CPage fresh(document, path, 1, FileKind::NativeMultiPage);
        EXPECT_TRUE(fresh.LoadPage(pool, true));
        EXPECT_TRUE(fresh.Load());
        std::vector<CRect> rects;
        for (const AnnotPtr& object : fresh.GetAnnotList())
            rects.push_back(object->GetRect());
        return {PagePixels::Of(fresh.GetImageList()), rects};
    }

    // Members are built in this order, and `page` takes `document` and `path`, so both have to
    // stay above it. The page is built before the constructor's body writes the file.
    const QString path = ScratchPath("three.fxs");
    std::vector<FaxPage> pages;
    // The file's bytes before a test touches it, for comparison after a failed save.
    Bytes stored;
    CBaseDoc document;
    CBlockList pool;
    CPage page{document, path, 1, FileKind::NativeMultiPage};
};

TEST_F(FaxPageTest, TurnsAddUpAndAreGoneOnceTheyAreSavedOrDropped)
{
    struct Case {
        std::vector<Angle> turns;
        int rotation;
        int quarters; ///< Clockwise, that the stored page then shows.
    };
    // Turns add up modulo 360: a half and three quarters make 180 + 270 = 450, which is 90, or one
    // quarter. Four quarters make 0, yet the image still counts as modified.
    for (const Case& c : {Case{{Angle::Quarter}, 90, 1}, Case{{Angle::ThreeQuarters}, 270, 3},
                          Case{{Angle::Half, Angle::ThreeQuarters}, 90, 1},
                          Case{{Angle::Quarter, Angle::Quarter, Angle::Quarter, Angle::Quarter}, 0, 0}}) {
        SCOPED_TRACE(c.rotation);
        // The case before left its turned page in the file, so each case starts from the unturned
        // pages again.
        WriteFax(path, pages);
        ASSERT_TRUE(page.LoadPage(pool, true));
        for (const Angle angle : c.turns)
            ASSERT_TRUE(page.Rotate(pool, angle));
        EXPECT_EQ(page.GetRotation(), c.rotation);
        EXPECT_TRUE(page.IsImageModified());
        const PagePixels turned = pages[1].pixels.Turned(c.quarters);
        EXPECT_EQ(PagePixels::Of(page.GetImageList()), turned);

        ASSERT_TRUE(page.SaveImageAndLayer());
        // The stored image is now the turned one, so the angle between memory and file is back to
        // nothing.
        EXPECT_EQ(page.GetRotation(), 0);
        EXPECT_FALSE(page.IsModified());
        EXPECT_EQ(Reread().first, turned);
        const std::vector<FaxPage> saved = ReadFax(path);
        ASSERT_EQ(saved.size(), 3U);
        // Saving the middle page must carry its neighbours over unchanged.
        EXPECT_EQ(saved[0].pixels, pages[0].pixels);
        EXPECT_EQ(saved[2].pixels, pages[2].pixels);

        // A turn that is dropped by reading the page again is not counted either.
        ASSERT_TRUE(page.Rotate(pool, Angle::Half));
        ASSERT_TRUE(page.LoadPage(pool, true));
        EXPECT_EQ(page.GetRotation(), 0);
        EXPECT_FALSE(page.IsImageModified());
        // Only the half turn is lost; the turns saved above are in the file and come back with it.
        EXPECT_EQ(PagePixels::Of(page.GetImageList()), turned);
    }
}

TEST_F(FaxPageTest, ObjectsTurnWithThePageAndAreStoredWhereTheStoredImageHasThem)
{
    const CRect box{100, 50, 300, 120};
    page.GetAnnotList().Emplace<CBox>(box, &document);
    ASSERT_TRUE(page.SaveImageAndLayer());

    ASSERT_TRUE(page.Rotate(pool, Angle::Quarter));
    const CRect turned = page.GetAnnotList().GetAt(0).GetRect();
    // The page size given is the one before the turn. The box of 200 by 70 becomes one of 70 by
    // 200.
    EXPECT_EQ(turned, (PageTurn{Angle::Quarter, {1728, 480}}.Apply(box)));

    // The objects alone go over the image that is stored, which is not turned.
    ASSERT_TRUE(page.Save());
    // Save leaves the image alone, so the objects have to be turned back for the file. Stored as
    // they lie in memory, they would be out of place on the unturned image.
    EXPECT_EQ(Reread(), std::pair(pages[1].pixels, std::vector{box}));
    EXPECT_EQ(page.GetAnnotList().GetAt(0).GetRect(), turned);
    EXPECT_TRUE(page.IsImageModified());

    // Read again under the turned image that is still in memory, they are turned alike.
    ASSERT_TRUE(page.Load());
    EXPECT_EQ(page.GetAnnotList().GetAt(0).GetRect(), turned);

    // Now the image goes out as well, so the file holds both turned and the objects are no longer
    // turned back.
    ASSERT_TRUE(page.SaveImageAndLayer());
    EXPECT_EQ(Reread(), std::pair(pages[1].pixels.Turned(1), std::vector{turned}));
}

TEST_F(FaxPageTest, AFailedSaveIsToldAndChangesNeitherThePageNorItsFile)
{
    // Turned once, outside the loop: every failed save has to leave the turn pending for the next
    // attempt.
    ASSERT_TRUE(page.Rotate(pool, Angle::Half));
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush, FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operation));
        const FileFault fault(operation);
        ExpectMessageBox("Error writing file to disk.");
        EXPECT_FALSE(page.SaveImageAndLayer());
        // Proves that the save got as far as the operation that was made to fail, and did not give
        // up earlier for another reason.
        EXPECT_TRUE(fault.Triggered());
        EXPECT_TRUE(page.IsImageModified());
        EXPECT_EQ(page.GetRotation(), 180);
        EXPECT_EQ(ReadFile(path), stored);
    }
    // A save that fails at the last step, the rename, must not leave its unfinished file behind
    // either.
    EXPECT_EQ(ListFolder(), QStringList{"three.fxs"});
}

TEST(FaxPage, AFileOfOnePageIsMadeAnewOnlyWhenAllOfItHasBeenWritten)
{
    const QString path = WriteSampleFax("one.fxs");
    const Bytes stored = ReadFile(path);
    CBaseDoc document;
    CBlockList pool;
    CPage page(document, path, 0, FileKind::Native);
    ASSERT_TRUE(page.LoadPage(pool, true));
    page.GetAnnotList().Emplace<CBox>(CRect{10, 10, 90, 90}, &document);
    // Set by hand, so that the loop can see the flag outlive each failed save.
    page.SetAnnotModified(true);
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush, FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operation));
        const FileFault fault(operation);
        ExpectMessageBox("Error writing file to disk.");
        EXPECT_FALSE(page.SaveImageAndLayer());
        EXPECT_EQ(ReadFile(path), stored);
        EXPECT_TRUE(page.IsAnnotModified());
    }
    // With no fault in force the same page object saves at once, so the failures have cost it
    // neither its image nor its box.
    ASSERT_TRUE(page.SaveImageAndLayer());
    const std::vector<FaxPage> saved = ReadFax(path);
    ASSERT_EQ(saved.size(), 1U);
    // The one record is the box; the image beside it is unchanged.
    EXPECT_EQ(saved[0].recordCount, 1);
    EXPECT_EQ(saved[0].pixels, PagePixels::Sample(0));
    EXPECT_EQ(ListFolder(), QStringList{"one.fxs"});
}

TEST_F(FaxPageTest, ASwappedOutPageComesBackWithTheSameBits)
{
    page.SwapOut();
    EXPECT_TRUE(page.IsSwappedOut());
    ASSERT_TRUE(page.SwapIn());
    // Compared with the pixels the file was made from, not with a copy taken before the swap.
    EXPECT_EQ(PagePixels::Of(page.GetImageList()), pages[1].pixels);
}

TEST_F(FaxPageTest, AMergeBurnsTheObjectsIntoThePage)
{
    page.GetAnnotList().Emplace<CBox>(CRect{100, 50, 300, 120}, &document, LineCode::Single, Border::Square,
                                      Shade::Black);
    page.SetAnnotModified(true);
    ASSERT_TRUE(page.Merge(pool));
    EXPECT_TRUE(page.GetAnnotList().IsEmpty());
    // Merge stores the page itself, so nothing is left to save.
    EXPECT_FALSE(page.IsModified());
    const auto [pixels, objects] = Reread();
    EXPECT_TRUE(objects.empty());
    EXPECT_EQ(PagePixels::Of(page.GetImageList()), pixels);
    // The area lies 10 pixels inside the box on every side, clear of its border. It is 180 wide
    // and 50 high, so all 9000 pixels have to be black.
    EXPECT_EQ(pixels.CountBlack({110, 60, 290, 110}), 180 * 50);
}

TEST_F(FaxPageTest, AMergeThatCannotBeReadBackIsToldButCountsAsDone)
{
    page.GetAnnotList().Emplace<CBox>(CRect{100, 50, 300, 120}, &document, LineCode::Single, Border::Square,
                                      Shade::Black);
    page.SetAnnotModified(true);
    // No memory for the bands of the page that was written.
    CBlockList starved([] { return std::uint64_t{0}; });
    ExpectMessageBox("[" + path + "]");
    // The result tells whether the merge was written, not whether the new image could be loaded.
    // The objects are gone because they are now part of the stored image; kept, they would be
    // drawn twice.
    EXPECT_TRUE(page.Merge(starved));
    EXPECT_TRUE(page.GetAnnotList().IsEmpty());
    EXPECT_FALSE(page.IsModified());
    EXPECT_FALSE(page.HasImage());
    // Reads with the fixture's own pool, which has memory, and so shows that the file is complete.
    const auto [pixels, objects] = Reread();
    EXPECT_TRUE(objects.empty());
    EXPECT_EQ(pixels.CountBlack({110, 60, 290, 110}), 180 * 50);
}

TEST(FaxPage, APageOfAFormatWithoutRecordsIsSavedOnlyWithoutObjects)
{
    CBaseDoc document;
    CBlockList pool;
    const PagePixels pixels = PagePixels::Sample(3, 1728, 480);
    const QString path = ScratchPath("page.pcx");
    {
        const CDLImageList bands = pixels.ToBands(pool);
        ASSERT_EQ(MakePageFile(FileKind::Pcx, path)->CreateWithPage({.image = bands}), PageResult::Ok);
    }
    const Bytes stored = ReadFile(path);
    CPage page(document, path, 0, FileKind::Pcx);
    ASSERT_TRUE(page.LoadPage(pool, true));
    ASSERT_TRUE(page.Rotate(pool, Angle::Half));
    page.GetAnnotList().Emplace<CBox>(CRect{10, 10, 90, 90}, &document);

    // The save is refused as a whole: the turned image is not written without the box, and the
    // turn stays pending.
    ExpectMessageBox("This file format cannot hold annotations.");
    EXPECT_FALSE(page.SaveImageAndLayer());
    EXPECT_EQ(ReadFile(path), stored);
    EXPECT_TRUE(page.IsImageModified());

    // Without the object the same save goes through and brings the half turn, two quarters, to the
    // file.
    page.GetAnnotList().RemoveAll();
    ASSERT_TRUE(page.SaveImageAndLayer());
    CPage fresh(document, path, 0, FileKind::Pcx);
    ASSERT_TRUE(fresh.LoadPage(pool, true));
    EXPECT_EQ(PagePixels::Of(fresh.GetImageList()), pixels.Turned(2));
}

TEST(FaxPage, APageWithoutAFileOrAnImageHasNothingToDo)
{
    CBaseDoc document;
    CBlockList pool;
    CPage first(document, 0);
    const CPage second(document, 3);
    // With no file to go by, the kind follows from the page's index: 0 gives a file of one page, 3
    // one of several.
    EXPECT_EQ(first.GetFileType(), FileKind::Native);
    EXPECT_EQ(second.GetFileType(), FileKind::NativeMultiPage);
    EXPECT_TRUE(first.LoadPage(pool, true));
    EXPECT_TRUE(first.Load());
    // Loading nothing succeeds, but turning nothing fails and leaves no angle behind that a later
    // save would act on.
    EXPECT_FALSE(first.Rotate(pool, Angle::Quarter));
    EXPECT_EQ(first.GetRotation(), 0);
    EXPECT_FALSE(first.IsModified());
}

TEST(FaxPage, AFileThatCannotBeReadIsToldAndLeavesNoImage)
{
    CBaseDoc document;
    CBlockList pool;
    CPage missing(document, ScratchPath("missing.fxs"), 0, FileKind::Native);
    ExpectMessageBox("Error opening the FXS file.");
    EXPECT_FALSE(missing.LoadPage(pool, true));
    EXPECT_FALSE(missing.HasImage());
    EXPECT_EQ(missing.GetLoadResult(), PageResult::OpenFailed);

    CPage foreign(document, WriteTextFile("foreign.fxs", "plain words, no fax"), 0, FileKind::Native);
    // This file opens but its content is no fax, so the user gets another message than for a
    // missing file.
    ExpectMessageBox("Error reading image file.");
    EXPECT_FALSE(foreign.LoadPage(pool, true));
    EXPECT_FALSE(foreign.HasImage());
}

TEST(FillerPage, TheCurrentFieldIsForgottenOnceItLeavesThePage)
{
    CBaseDoc document;
    CFillerPage quickCover(document);
    EXPECT_TRUE(quickCover.GetFileName().isEmpty());
    EXPECT_EQ(quickCover.GetPageSize(), DefaultPageSize);

    CFillBox& field = quickCover.GetAnnotList().Emplace<CFillBox>(CRect{10, 10, 90, 40}, &document);
    quickCover.SetCurrentFillBox(&field);
    EXPECT_EQ(quickCover.GetCurrentFillBox(), &field);
    // Remove hands the field over, and `kept` holds it alive. The page therefore has to forget the
    // field when it leaves the list, not when it is destroyed.
    const AnnotPtr kept = quickCover.GetAnnotList().Remove(field);
    EXPECT_EQ(quickCover.GetCurrentFillBox(), nullptr);
}

} // namespace
} // namespace kvx::test
