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

} // namespace
} // namespace kvx::test
