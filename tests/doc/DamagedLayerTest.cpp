#include "tests/doc/DocWindows.h"
#include "tests/doc/Group3DocTest.h"
#include "tests/support/DamagedLayers.h"

#include <QDir>

namespace kvx::test {
namespace {

/// A fax of two such pages, the second damaged.
QString WriteDamagedFax()
{
    return WriteFax("damaged.fxs", {BoxedPage(false), BoxedPage(true)});
}

/// Exports a page as a native file with its objects burnt in, and gives what the file shows.
PagePixels ExportMerged(CGroup3Doc& document, int page)
{
    QDir().mkpath(ScratchPath("out"));
    const bool exported = document.Export({.directory = ScratchPath("out"),
                                           .prefix = "PAGE",
                                           .extension = "FXS",
                                           .format = FileKind::Native,
                                           .firstPage = page,
                                           .lastPage = page,
                                           .merge = true});
    EXPECT_TRUE(exported);
    const std::vector<FaxPage> pages = exported ? ReadFax(ScratchPath("out/PAGE001.FXS")) : std::vector<FaxPage>();
    return pages.empty() ? PagePixels() : pages[0].pixels;
}

/// The box read before the damage is there, and the one after it is not.
void ExpectTheBoxThatWasRead(const PagePixels& page)
{
    EXPECT_EQ(page.CountBlack({100, 100, 180, 180}), 80 * 80);
    EXPECT_EQ(page.CountBlack({300, 100, 380, 180}), 0);
}

TEST_F(FaxDocTest, APageWhoseObjectsWereNotAllReadIsNotSavedOverThem)
{
    const QString path = WriteDamagedFax();
    const Bytes original = ReadFile(path);
    CGroup3Doc& document = Open(path);
    ExpectMessageBox(Str::ErrorReadingAnnotation);
    document.ChangeToPage(1);
    ASSERT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 1);
    Draw(document);

    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::Yes);
    ExpectMessageBox(Str::LayerNotWhole);
    document.ChangeToPage(0);
    EXPECT_EQ(document.GetCurrentPageNumber(), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(document.MergeCurrentPage());
    EXPECT_EQ(ReadFile(path), original);

    // Leaving it without saving reads it again, image and all, and the user has heard of the damage already.
    ExpectMessageBox(Str::AskSaveAnnotation, BoxAnswer::No);
    document.ChangeToPage(0);
    ASSERT_EQ(document.GetCurrentPageNumber(), 0);
    document.ChangeToPage(1);
    EXPECT_TRUE(document.GetCurrentPage()->HasImage());
    ASSERT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 1);

    // A copy elsewhere is the user's choice, and leaves the file as it is.
    Draw(document);
    const QString copy = ScratchPath("copy.fxs");
    ASSERT_TRUE(document.DoSave(copy));
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(ReadFax(copy)[1].recordCount, 2);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(FaxDocTest, TheOnlyPageOpensWithItsImageAndWhatWasReadOfItsDamagedLayer)
{
    const QString path = WriteFax("damaged.fxs", {BoxedPage(true)});
    const Bytes original = ReadFile(path);
    ExpectMessageBox(Str::ErrorReadingAnnotation);
    CGroup3Doc& document = Open(path);
    ASSERT_EQ(document.GetTotalPages(), 1);
    EXPECT_FALSE(document.IsEmpty());
    EXPECT_EQ(PagePixels::Of(document.GetCurrentPage()->GetImageList()), PagePixels());
    ASSERT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 1);
    Draw(document, {100, 500, 400, 700});

    ExpectMessageBox(Str::LayerNotWhole);
    EXPECT_FALSE(document.DoSave(path));
    EXPECT_EQ(ReadFile(path), original);

    // Export and Save As write what is shown, and leave the file as it is.
    const PagePixels exported = ExportMerged(document, 0);
    ExpectTheBoxThatWasRead(exported);
    EXPECT_GT(exported.CountBlack({100, 500, 400, 502}), 250);
    const QString copy = ScratchPath("copy.fxs");
    ASSERT_TRUE(document.DoSave(copy));
    EXPECT_EQ(ReadFax(copy)[0].recordCount, 2);
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(FaxDocTest, APageThatIsNotShownIsExportedWithWhatWasReadOfItsDamagedLayer)
{
    CGroup3Doc& document = Open(WriteDamagedFax());
    ExpectMessageBox(Str::ErrorReadingAnnotation);
    ExpectTheBoxThatWasRead(ExportMerged(document, 1));
    EXPECT_FALSE(document.GetPage(1)->HasImage());
}

TEST_F(CoverDesigner, ACoverWhoseObjectsWereNotAllReadIsNotSavedOverThem)
{
    CBaseDoc& fresh = Open();
    for (int box = 0; box < 3; ++box)
        fresh.AddObject(std::make_shared<CBox>(CRect{100 + 100 * box, 100, 180 + 100 * box, 180}, &fresh));
    const QString saved = ScratchPath("three.cvp");
    ASSERT_TRUE(fresh.DoSave(saved));
    // The second record's head no longer matches its check value.
    Bytes damaged = ReadFile(saved);
    const std::size_t second = 128 + damaged.at(128) + (std::size_t{damaged.at(129)} << 8);
    damaged.at(second + 2) ^= 0xFF;

    struct Case {
        QString path;
        StringId message;
        int objectsRead;
    };
    // A file that is no cover at all, such as a fax dropped on the designer, holds what the user would lose too.
    const QString fax = WriteFax("dropped.fxs", {FaxPage{.pixels = PagePixels::Sample(1, 1728, 200)}});
    for (const Case& c : {Case{WriteFile("damaged.cvp", damaged), Str::ErrorReadingAnnotation, 1},
                          Case{fax, Str::ErrorReadingFileHeader, 0}}) {
        SCOPED_TRACE(c.path.toStdString());
        const Bytes bytes = ReadFile(c.path);
        ExpectMessageBox(c.message);
        CBaseDoc& document = Open(PathOrList(c.path));
        ASSERT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), c.objectsRead);
        document.AddObject(std::make_shared<CBox>(CRect{100, 300, 180, 380}, &document));

        ExpectMessageBox(Str::LayerNotWhole);
        EXPECT_FALSE(document.SavePageToDisk());
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(ReadFile(c.path), bytes);

        ASSERT_TRUE(document.DoSave(ScratchPath("copy.cvp")));
        EXPECT_EQ(ReadFile(c.path), bytes);
        EXPECT_FALSE(document.IsModified());
    }
}

} // namespace
} // namespace kvx::test
