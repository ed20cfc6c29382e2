#include "tests/doc/DocWindows.h"
#include "tests/doc/Group3DocTest.h"

namespace kvx::test {
namespace {

/// A fax of two pages, each with three boxes; the second box of page 2 claims more bytes than the file holds, so
/// that the third cannot be reached although it is whole.
QString WriteDamagedFax()
{
    CAnnotList layer;
    for (int box = 0; box < 3; ++box)
        layer.Emplace<CBox>(CRect{100 + 100 * box, 100, 180 + 100 * box, 180}, nullptr, LineCode::Single,
                            Border::Square, Shade::Black);
    FaxPage boxed;
    boxed.recordCount = 3;
    boxed.records = RecordsOf(layer);
    FaxPage damaged = boxed;
    const std::size_t second = boxed.records.size() / 3;
    damaged.records[second] = 0xFF; // Its length,
    damaged.records[second + 1] = 0xFF;
    damaged.records[second + 6] = 99; // and a type that no object has, whose data are passed over by that length.
    return WriteFax("damaged.fxs", {boxed, damaged});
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

    // A copy elsewhere is the user's choice, and leaves the file as it is.
    const QString copy = ScratchPath("copy.fxs");
    ASSERT_TRUE(document.DoSave(copy));
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(ReadFax(copy)[1].recordCount, 2);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(CoverDesigner, ACoverWhoseObjectsWereNotAllReadIsNotSavedOverThem)
{
    CBaseDoc& fresh = Open();
    for (int box = 0; box < 3; ++box)
        fresh.AddObject(std::make_shared<CBox>(CRect{100 + 100 * box, 100, 180 + 100 * box, 180}, &fresh));
    const QString saved = ScratchPath("three.cvp");
    ASSERT_TRUE(fresh.DoSave(saved));
    // The second record's head no longer matches its check value.
    Bytes bytes = ReadFile(saved);
    const std::size_t second = 128 + bytes.at(128) + (std::size_t{bytes.at(129)} << 8);
    bytes.at(second + 2) ^= 0xFF;
    const QString path = WriteFile("damaged.cvp", bytes);

    ExpectMessageBox(Str::ErrorReadingAnnotation);
    CBaseDoc& document = Open(PathOrList(path));
    ASSERT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 1);
    document.AddObject(std::make_shared<CBox>(CRect{100, 300, 180, 380}, &document));

    ExpectMessageBox(Str::LayerNotWhole);
    EXPECT_FALSE(document.SavePageToDisk());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ReadFile(path), bytes);

    ASSERT_TRUE(document.DoSave(ScratchPath("copy.cvp")));
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_FALSE(document.IsModified());
}

} // namespace
} // namespace kvx::test
