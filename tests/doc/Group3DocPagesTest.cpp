/*
 * Drives a fax document through page changes, saves, merges, reverts and turns, and checks the
 * outcome both in memory and on disk. The tests write sample faxes to the scratch directory, open
 * them through the fixture's template and read the file back with ReadFax or ReadFile, since the
 * page objects alone cannot show what became of the other pages in the file. A box that the
 * document will raise is announced with ExpectMessageBox before the call that raises it. A
 * FileFault makes one kind of file operation fail while it is in scope.
 */
#include "platform/files/Paths.h"
#include "tests/doc/Group3DocTest.h"
#include "tests/support/FileFault.h"

#include <sys/stat.h>

namespace kvx::test {
namespace {

TEST_F(FaxDocTest, LeavingAChangedPageDoesWhatTheUserAnswers)
{
    // Yes puts the one box into the file and moves on, No moves on with nothing written, and
    // Cancel stays on page 0 with the change still pending and the file untouched.
    const struct {
        BoxAnswer answer;
        int pageAfter;
        int recordsInFile;
        bool stillModified;
    } cases[] = {
        {BoxAnswer::Yes, 1, 1, false},
        {BoxAnswer::No, 1, 0, false},
        {BoxAnswer::Cancel, 0, 0, true},
    };
    // The sample is written anew in each round, because the Yes round leaves a record in the file.
    // Cancel is the one answer that ends with unsaved changes, and it comes last, so no later Open
    // meets a modified document.
    for (const auto& item : cases) {
        SCOPED_TRACE(static_cast<int>(item.answer));
        const QString path = WriteSampleFax("three.fxs", 3);
        CGroup3Doc& document = Open(path);
        Draw(document);
        ASSERT_TRUE(document.IsModified());

        ExpectMessageBox(Str::AskSaveAnnotation, item.answer);
        document.ChangeToPage(1);

        EXPECT_EQ(document.GetCurrentPageNumber(), item.pageAfter);
        EXPECT_EQ(document.GetPage(0)->IsModified(), item.stillModified);
        // Saving keeps the box on the page as an object, so the count is 1 after Yes as well as
        // after Cancel.
        EXPECT_EQ(document.GetPage(0)->GetAnnotList().GetCount(), item.answer == BoxAnswer::No ? 0 : 1);
        EXPECT_EQ(document.IsModified(), item.stillModified);
        const std::vector<FaxPage> pages = ReadFax(path);
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(pages[0].recordCount, item.recordsInFile);
        EXPECT_EQ(pages[1].pixels, PagePixels::Sample(1));
        // After Cancel the current page is still page 0, so its image must not be compared with
        // sample 1.
        if (item.pageAfter == 1) {
            EXPECT_EQ(PagePixels::Of(document.GetCurrentPage()->GetImageList()), PagePixels::Sample(1));
        }
    }
}

// A page index outside the fax is moved to the nearest end: with three pages, 7 becomes 2 and -3
// becomes 0. Page 0 is swapped out while another page is current and has its pixels again once it
// is shown.
TEST_F(FaxDocTest, PagesAreClampedAndKeptInMemoryOnceRead)
{
    CGroup3Doc& document = Open(WriteSampleFax("three.fxs", 3));
    document.ChangeToPage(7);
    EXPECT_EQ(document.GetCurrentPageNumber(), 2);
    EXPECT_TRUE(document.GetPage(0)->IsSwappedOut());
    document.ChangeToPage(-3);
    EXPECT_EQ(document.GetCurrentPageNumber(), 0);
    EXPECT_FALSE(document.GetPage(0)->IsSwappedOut());
    EXPECT_EQ(PagePixels::Of(document.GetCurrentPage()->GetImageList()), PagePixels::Sample(0));

    EXPECT_TRUE(document.SendCommand(Cmd::PageLast));
    EXPECT_EQ(document.GetCurrentPageNumber(), 2);
    // There is no page after index 2, so the command is disabled rather than clamped.
    EXPECT_FALSE(document.QueryCommand(Cmd::PageNext).IsEnabled());
    EXPECT_TRUE(document.SendCommand(Cmd::PagePrevious));
    EXPECT_EQ(document.GetCurrentPageNumber(), 1);
}

TEST_F(FaxDocTest, SwitchingPagesDropsChangesWithoutAsking)
{
    const QString path = WriteSampleFax("three.fxs", 3);
    const Bytes original = ReadFile(path);
    CGroup3Doc& document = Open(path);
    Draw(document);

    // SwitchToPage counts pages from 1, unlike ChangeToPage, which counts from 0: 3 means index 2
    // here, and the 1 below means index 0.
    document.SwitchToPage(3);
    EXPECT_EQ(document.GetCurrentPageNumber(), 2);
    EXPECT_FALSE(document.IsModified());
    // The dropped page gives up its image too, so showing it again has to fetch it from the file,
    // where the box was never stored.
    EXPECT_FALSE(document.GetPage(0)->HasImage());
    document.SwitchToPage(1);
    EXPECT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 0);
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(FaxDocTest, ATurnedPageAsksAboutItsImage)
{
    const QString path = WriteSampleFax("two.fxs", 2);
    CGroup3Doc& document = Open(path);
    EXPECT_TRUE(document.SendCommand(Cmd::RotateRight));
    EXPECT_EQ(document.GetCurrentPageSize(), (CSize{2176, 1728}));
    // Turning alters the pixels and not the objects, so the question is the one about the image,
    // not the one about annotations.
    ExpectMessageBox(Str::AskSaveImage, BoxAnswer::Yes);
    document.ChangeToPage(1);

    const std::vector<FaxPage> pages = ReadFax(path);
    // The turned page is as wide as whole words of bits allow; turned back, that is one white line at the top.
    ASSERT_EQ(pages[0].pixels.Width(), 2176);
    // Three more quarter turns complete the circle, which gives a page 1728 wide and 2176 high.
    // Leaving out row 0 leaves the 2175 rows of the sample.
    EXPECT_EQ(pages[0].pixels.Turned(3).Rows(1, 2175), PagePixels::Sample(0));
    EXPECT_EQ(pages[1].pixels, PagePixels::Sample(1));
}

TEST_F(FaxDocTest, SaveAsOfAnUnchangedFaxGivesTheSameBytes)
{
    const QString path = WriteSampleFax("three.fxs", 3);
    const Bytes original = ReadFile(path);
    CGroup3Doc& document = Open(path);
    document.ChangeToPage(1);

    // Saving onto the file that the pages are read from must not damage it, although two of the
    // three pages are not current at this moment.
    ASSERT_TRUE(document.DoSave(path));
    EXPECT_EQ(ReadFile(path), original);

    const QString copy = ScratchPath("copy.fxs");
    ASSERT_TRUE(document.DoSave(copy));
    EXPECT_EQ(ReadFile(copy), original);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(document.GetPathName(), copy);
    // Pages hold a file name of their own, so all three have to follow the document to the copy,
    // including page 2, which was never shown. A page left behind would put its next change into
    // the old file.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(document.GetPage(index)->GetFileName(), copy) << index;
}

TEST_F(FaxDocTest, SaveAsOfAChangedPageWritesTheWholeFaxThere)
{
    const QString path = WriteSampleFax("three.fxs", 3);
    const Bytes original = ReadFile(path);
    CGroup3Doc& document = Open(path);
    document.ChangeToPage(1);
    Draw(document);

    const QString copy = ScratchPath("copy.fxs");
    // Just page 1 has changed, yet the copy needs the other two pages as well, and the box must
    // reach the copy without touching the file that was opened.
    ASSERT_TRUE(document.DoSave(copy));
    EXPECT_EQ(ReadFile(path), original);
    const std::vector<FaxPage> pages = ReadFax(copy);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].recordCount, 0);
    EXPECT_EQ(pages[1].recordCount, 1);
    EXPECT_EQ(pages[2].pixels, PagePixels::Sample(2));
    EXPECT_FALSE(document.IsModified());

    // The pages belong to the copy now: the next change goes there.
    document.ChangeToPage(2);
    Draw(document);
    // SavePageToDisk writes the current page to the file which that page names, so this shows
    // where the pages point after the save.
    EXPECT_TRUE(document.SavePageToDisk());
    EXPECT_EQ(ReadFax(copy)[2].recordCount, 1);
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(FaxDocTest, AFailedSaveIsReportedAndKeepsTheChanges)
{
    const QString path = WriteSampleFax("three.fxs", 3);
    const Bytes original = ReadFile(path);
    CGroup3Doc& document = Open(path);
    Draw(document);

    {
        // The fault lasts until the end of this block, so the checks after it work with normal
        // file access. The user's Yes starts the save, the write fails, the second box reports it
        // and the page change is given up.
        const FileFault fault(FileOperation::Write);
        ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::Yes);
        ExpectMessageBox(Str::ErrorWritingFile);
        document.ChangeToPage(1);
        // Without this check the test could pass although no write was ever attempted.
        EXPECT_TRUE(fault.Triggered());
    }
    // A failed save ends like Cancel: same page, same box, still modified. Moving on would lose
    // the only copy of the change.
    EXPECT_EQ(document.GetCurrentPageNumber(), 0);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 1);
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(FaxDocTest, AReadOnlyFileOpensButIsNotOverwritten)
{
    // A file of one page is written anew, a page of several is put back in its place.
    for (const int pages : {1, 2}) {
        SCOPED_TRACE(pages);
        const QString path = WriteSampleFax(QString("kept%1.fxs").arg(pages), pages);
        const Bytes original = ReadFile(path);
        // Mode 0444 leaves read permission for everyone and takes write permission away, so the
        // fax can be opened and the save is what fails.
        ASSERT_EQ(::chmod(PathToNative(path).constData(), 0444), 0);

        CGroup3Doc& document = Open(path);
        EXPECT_FALSE(document.IsEmpty());
        Draw(document);
        ExpectMessageBox(Str::CannotCreateDataFile.Text() + '\n' + Str::AccessDenied.Text());
        EXPECT_FALSE(document.SavePageToDisk());
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(ReadFile(path), original);
        // The box could not be saved, so the document is still modified. Clearing the flag lets
        // the next Open replace it without a question about the changes.
        document.SetModifiedFlag(false);
    }

    // Nor is it overwritten by a copy of an unchanged fax.
    const QString kept = ScratchPath("kept2.fxs");
    const Bytes original = ReadFile(kept);
    const QString source = WriteSampleFax("source.fxs", 3);
    CGroup3Doc& document = Open(source);
    ExpectMessageBox(Str::CannotCreateDataFile.Text() + '\n' + Str::AccessDenied.Text());
    EXPECT_FALSE(document.DoSave(kept));
    EXPECT_EQ(ReadFile(kept), original);
    // The document and its page move to a new name only when the save succeeds, so both still name
    // the source.
    EXPECT_EQ(document.GetPathName(), source);
    EXPECT_EQ(document.GetCurrentPage()->GetFileName(), source);
}

TEST_F(FaxDocTest, ASaveCannotGoOverAnotherFileOfTheDocument)
{
    const QString first = WriteSampleFax("first.fxs", 1);
    const QString second = WriteSampleFax("second.fxs", 1);
    const Bytes secondBytes = ReadFile(second);
    CGroup3Doc& document = Open(FileSet{{FileSetType::Fax, first}, {FileSetType::LaterFax, second}});

    // The document shows one page from each file. Saving it over the second file would destroy a
    // page that the document itself still refers to, so the save is refused before anything is
    // written.
    ExpectMessageBox(Str::FileHoldsOtherPages);
    EXPECT_FALSE(document.DoSave(second));
    EXPECT_EQ(ReadFile(second), secondBytes);
}

TEST_F(FaxDocTest, AFileReplacedSinceItWasOpenedIsWrittenWholeOrNotAtAll)
{
    // Another window, or another program, has put a file of another kind in the fax's place. A fax of one page is
    // written anew, as the user asked; a page of several cannot be put back among pages that are no longer there.
    const QByteArray text("Not a fax any more, but another document of the user's.\n");
    const Bytes other(AsBytes(text).begin(), AsBytes(text).end());
    for (const int pageCount : {1, 3}) {
        SCOPED_TRACE(pageCount);
        const QString path = WriteSampleFax(QString("replaced%1.fxs").arg(pageCount), pageCount);
        CGroup3Doc& document = Open(path);
        Draw(document);
        // The file changes behind the document's back, after page 0 and its image have been read
        // into memory.
        WriteFile(path, other);

        if (pageCount == 1) {
            EXPECT_TRUE(document.SavePageToDisk());
            const std::vector<FaxPage> pages = ReadFax(path);
            ASSERT_EQ(pages.size(), 1u);
            EXPECT_EQ(pages[0].recordCount, 1);
            // The pixels can only come from memory, as the file held nothing but text when the
            // save began.
            EXPECT_EQ(pages[0].pixels, PagePixels::Sample(0));
            EXPECT_FALSE(document.IsModified());
        } else {
            // The message ends with the path in brackets on a line of its own, and the change
            // stays in the document so that it can still be saved elsewhere.
            ExpectMessageBox(Str::ErrorReadingImage.Text() + "\n[" + path + ']');
            EXPECT_FALSE(document.SavePageToDisk());
            EXPECT_EQ(ReadFile(path), other);
            EXPECT_TRUE(document.IsModified());
            EXPECT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 1);
        }
        document.SetModifiedFlag(false);
    }
}

TEST_F(FaxDocTest, MergingBurnsTheObjectsIntoTheFileOrChangesNothing)
{
    const QString path = WriteSampleFax("two.fxs", 2);
    const Bytes original = ReadFile(path);
    CGroup3Doc& document = Open(path);
    // A black filling, unlike the transparent one that Draw uses, gives the merged box an inside
    // whose pixels can be counted.
    document.AddObject(
        std::make_shared<CBox>(CRect{100, 100, 400, 300}, &document, LineCode::Single, Border::Square, Shade::Black));
    {
        // Making the rename fail stops the merge at a late step. The file must then be as it was
        // and the box must still be an object, or the user would lose it from both places.
        const FileFault fault(FileOperation::Rename);
        EXPECT_FALSE(document.MergeCurrentPage());
    }
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 1);

    ASSERT_TRUE(document.MergeCurrentPage());
    EXPECT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 0);
    EXPECT_FALSE(document.IsModified());
    const std::vector<FaxPage> pages = ReadFax(path);
    EXPECT_EQ(pages[0].recordCount, 0);
    // The box spans 100 to 400 across and 100 to 300 down. The counted area lies 20 inside each
    // edge, so the border has no part in it: 380 - 120 = 260 by 280 - 120 = 160, which is 41600
    // black pixels.
    EXPECT_EQ(pages[0].pixels.CountBlack({120, 120, 380, 280}), 260 * 160);
    EXPECT_EQ(pages[1].pixels, PagePixels::Sample(1));
}

TEST_F(FaxDocTest, RevertDropsTheChangesWhenTheUserAgrees)
{
    CGroup3Doc& document = Open(WriteSampleFax("one.fxs", 1));
    Draw(document);
    ExpectMessageBox(Str::AskRevert, BoxAnswer::No);
    // True says that the command was handled, not that anything was reverted: it is also the
    // result when the user answers No.
    EXPECT_TRUE(document.SendCommand(Cmd::FileRevert));
    EXPECT_TRUE(document.IsModified());
    ExpectMessageBox(Str::AskRevert, BoxAnswer::Yes);
    EXPECT_TRUE(document.SendCommand(Cmd::FileRevert));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 0);
    // With the changes gone there is nothing to go back to, so the command is disabled.
    EXPECT_FALSE(document.QueryCommand(Cmd::FileRevert).IsEnabled());
}

TEST_F(FaxDocTest, RotateAllTurnsAndSavesEveryPageWithoutAsking)
{
    const QString path = WriteSampleFax("three.fxs", 3);
    CGroup3Doc& document = Open(path);
    EXPECT_TRUE(document.SendCommand(Cmd::RotateAll180));

    const std::vector<FaxPage> pages = ReadFax(path);
    ASSERT_EQ(pages.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        // Two quarter turns make the 180 degrees. The result is read from the file, which shows
        // that the pages not on display were saved too.
        EXPECT_EQ(pages[index].pixels, PagePixels::Sample(index).Turned(2)) << index;
        EXPECT_FALSE(document.GetPage(index)->IsModified()) << index;
    }
    // The image of a page that is not current is released after its save, while the current page
    // keeps its turned image.
    EXPECT_FALSE(document.GetPage(1)->HasImage());
    EXPECT_EQ(PagePixels::Of(document.GetCurrentPage()->GetImageList()), PagePixels::Sample(0).Turned(2));
}

TEST_F(FaxDocTest, AFileListedTwiceIsShownOnceAndTurnedOnce)
{
    const QString path = WriteSampleFax("two.fxs", 2);
    // The second entry reaches the same file through "./", so comparing the path texts alone would
    // count four pages instead of two.
    CGroup3Doc& document = Open(FileSet{{FileSetType::Fax, path}, {FileSetType::LaterFax, ScratchPath("./two.fxs")}});
    ASSERT_EQ(document.GetTotalPages(), 2);

    // Turned twice, the pages would come back as they were.
    EXPECT_TRUE(document.SendCommand(Cmd::RotateAll180));
    const std::vector<FaxPage> pages = ReadFax(path);
    ASSERT_EQ(pages.size(), 2u);
    for (int index = 0; index < 2; ++index)
        EXPECT_EQ(pages[index].pixels, PagePixels::Sample(index).Turned(2)) << index;
    EXPECT_EQ(PagePixels::Of(document.GetCurrentPage()->GetImageList()), pages[0].pixels);
}

TEST_F(FaxDocTest, RotateAllStopsAtTheFirstPageThatCannotBeSaved)
{
    const QString path = WriteSampleFax("three.fxs", 3);
    const Bytes original = ReadFile(path);
    CGroup3Doc& document = Open(path);
    {
        const FileFault fault(FileOperation::Write);
        // One error is announced for three pages, as the command stops at the first failure
        // instead of reporting it page by page.
        ExpectMessageBox(Str::ErrorWritingFile);
        EXPECT_TRUE(document.SendCommand(Cmd::RotateAllRight));
    }
    EXPECT_EQ(ReadFile(path), original);
    // The page was turned in memory before its save failed. It has to be turned back and be
    // unmodified, or the screen would no longer match the file.
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(PagePixels::Of(document.GetCurrentPage()->GetImageList()), PagePixels::Sample(0));
}

} // namespace
} // namespace kvx::test
