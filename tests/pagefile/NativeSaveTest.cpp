#include <kvxview/FaxCoding.h>

#include "pagefile/native/FXFile.h"
#include "platform/files/Paths.h"
#include "platform/files/TempFolder.h"
#include "tests/pagefile/BoxLayer.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileFault.h"
#include "tests/support/TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

PageIcon IconOf(const PagePixels& pixels)
{
    IconReducer reducer(pixels.Width());
    reducer.AddPageRows(pixels.Bits());
    return reducer.GetIcon();
}

/// A file of three unlike pages, and a page to save into it.
class NativeSave : public testing::Test {
protected:
    std::unique_ptr<FXFile> Page(int index) const
    {
        auto file = std::make_unique<FXFile>(path);
        file->SetCurrentPage(index);
        return file;
    }

    /// What saving `content` in the place of `old` must store.
    FaxPage Saved(const FaxPage& old) const
    {
        return {.pixels = pixels,
                .description = old.description,
                .recordCount = layer.GetCount(),
                .records = RecordsOf(layer),
                .icon = IconOf(pixels)};
    }

    std::vector<FaxPage> pages{
        {.pixels = PagePixels::Sample(0, 1728, 400),
         .version = 100,
         .description = "First",
         .recordCount = 2,
         .records = Bytes(220, 'a')},
        {.pixels = PagePixels::Sample(1, 1728, 200), .fine = false, .recordCount = 1, .records = Bytes(119, 'b')},
        {.pixels = PagePixels::Sample(2, 1728, 300), .version = 100, .recordCount = 1, .records = Bytes(112, 'c')},
    };
    const QString path = WriteFax("three.fxs", pages);
    const QByteArray hostPath = PathToNative(path);

    CBlockList pool;
    PagePixels pixels = PagePixels::Sample(7, 1728, 700);
    CDLImageList image = pixels.ToBands(pool);
    BoxLayer layer{{{{100, 90, 300, 200}}, {{0, 650, 1728, 700}}, {{500, 0, 900, 660}, Color::White}}};
    PageContent content{image, &layer};
};

TEST_F(NativeSave, EachChangeLeavesAllElseAsItWas)
{
    // This object finds its page before the pages in front of it change their length.
    const auto second = Page(1);
    CodingMode coding{};
    ASSERT_EQ(second->LoadPage(pool, image, coding), PageResult::Ok);

    ASSERT_EQ(Page(0)->AppendPageIcon(), PageResult::Ok);
    pages[0].icon = IconOf(pages[0].pixels);
    EXPECT_EQ(ReadFax(path), pages);
    const Bytes inGroup3 = ReadFile(path);

    std::vector<FaxPage> converted = pages;
    for (FaxPage& page : converted)
        page.coding = CodingMode::Group4;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(encodeg4(hostPath), 1);
        EXPECT_EQ(ReadFax(path), converted);
    }
    EXPECT_EQ(decodeg4(hostPath), 1);
    EXPECT_EQ(ReadFile(path), inGroup3);

    ASSERT_EQ(second->LoadPage(pool, image, coding), PageResult::Ok);
    ASSERT_EQ(image.EditArea(pool, AreaEdit::Clear, {200, 50, 900, 300}), PageResult::Ok);
    ASSERT_EQ(second->ReplacePageViaTemp(content), PageResult::Ok);
    pixels = pages[1].pixels.Doubled().Fill({200, 50, 900, 300}, false);
    pages[1] = Saved(pages[1]);
    EXPECT_EQ(ReadFax(path), pages);
    EXPECT_EQ(second->GetAnnotationCount(), 3);
    EXPECT_EQ(second->GetFineResolution(), 1);
}

TEST_F(NativeSave, SplicesAnyPageInAnyCoding)
{
    content.codingMode = CodingMode::Group4;
    for (const int index : {2, 0}) {
        ASSERT_EQ(Page(index)->ReplacePageViaTemp(content), PageResult::Ok);
        pages[index] = Saved(pages[index]);
        pages[index].coding = CodingMode::Group4;
        EXPECT_EQ(ReadFax(path), pages);
    }
    EXPECT_EQ(Page(3)->ReplacePageViaTemp(content), PageResult::ReadFailed);

    EXPECT_EQ(decodeg4(hostPath), 1);
    pages[0].coding = pages[2].coding = CodingMode::Group3;
    EXPECT_EQ(ReadFax(path), pages);
}

TEST_F(NativeSave, ATargetGetsTheChangeAndTheFileStays)
{
    const QString target = WriteTextFile("target.fxs", "in the way");
    ASSERT_EQ(Page(1)->ReplacePageViaTemp(content, target), PageResult::Ok);
    EXPECT_EQ(ReadFax(target), (std::vector{pages[0], Saved(pages[1]), pages[2]}));

    ASSERT_EQ(Page(0)->SavePageViaTemp(content, target), PageResult::Ok);
    EXPECT_EQ(ReadFax(target), std::vector{Saved(pages[0])});
    EXPECT_EQ(ReadFax(path), pages);
}

TEST_F(NativeSave, SavingOnePageNeverDropsTheOthersNorMissesTheFile)
{
    FXFile misspelt(ScratchPath("THREE.FXS"));
    ASSERT_EQ(misspelt.SavePageViaTemp(content), PageResult::Ok);
    EXPECT_EQ(ReadFax(path), (std::vector{Saved(pages[0]), pages[1], pages[2]}));
    EXPECT_EQ(ListFolder(), QStringList{"three.fxs"});
}

TEST_F(NativeSave, RecordsAreReplacedAndRemovedInAnyPage)
{
    ASSERT_EQ(Page(0)->AppendPageIcon(), PageResult::Ok);
    pages[0].icon = IconOf(pages[0].pixels);
    // A version other than the current one would announce records without their extension.
    pages[0].version = 150;
    WriteFax(path, pages);

    ASSERT_EQ(Page(0)->SaveAnnotations(layer), PageResult::Ok);
    pages[0].version = 200;
    pages[0].recordCount = 3;
    pages[0].records = RecordsOf(layer);
    ASSERT_EQ(Page(1)->RemoveAnnotations(), PageResult::Ok);
    pages[1].recordCount = 0;
    pages[1].records.clear();
    EXPECT_EQ(ReadFax(path), pages);
}

TEST_F(NativeSave, MergingBurnsTheLayerIntoTheFileAndNotIntoTheImage)
{
    content.merge = true;
    image.SwapOut();
    ASSERT_EQ(Page(2)->ReplacePageViaTemp(content), PageResult::Ok);

    PagePixels merged = pixels;
    for (const BoxLayer::Box& box : layer.boxes)
        merged.Fill(box.rect, box.color == Color::Black);
    EXPECT_EQ(ReadFax(path).at(2), (FaxPage{.pixels = merged, .icon = IconOf(merged)}));

    ASSERT_TRUE(image.SwapIn());
    ASSERT_EQ(FXFile(path).CreateWithPage({image, &layer, true, CodingMode::Group4}), PageResult::Ok);
    EXPECT_EQ(ReadFax(path), (std::vector<FaxPage>{{.pixels = merged, .coding = CodingMode::Group4}}));
    EXPECT_TRUE(SamePixels(PagePixels::Of(image), pixels));
}

TEST_F(NativeSave, APageTooWideForAnIconIsSavedWithout)
{
    pixels = PagePixels::Sample(0, 4000, 100);
    image = pixels.ToBands(pool);
    ASSERT_EQ(FXFile().SavePage({image}, path), PageResult::Ok);
    EXPECT_EQ(ReadFax(path), (std::vector<FaxPage>{{.pixels = pixels}}));
}

TEST_F(NativeSave, TheDescriptionChangesAloneAndOnlyAPageHeaderWriteRaisesTheVersion)
{
    ASSERT_TRUE(Page(2)->SetFileDescription(QString(100, u'é')));
    pages[0].description = QString(79, u'é');
    EXPECT_EQ(ReadFax(path), pages);

    const auto last = Page(2);
    ASSERT_TRUE(last->OpenForUpdate() && last->ReadPageHeader() && last->WritePageHeader() && last->Commit());
    pages[2].version = 200;
    EXPECT_EQ(ReadFax(path), pages);
    EXPECT_FALSE(FXFile(WriteFile("foreign.fxs", Bytes(200, 'x'))).SetFileDescription(u"no"));
}

TEST_F(NativeSave, AnyFailingWriteFlushOrRenameLeavesTheFileAsItWas)
{
    const QString single = ScratchPath("single.fxs");
    const auto asResult = [](bool done) { return done ? PageResult::Ok : PageResult::WriteFailed; };
    const std::pair<const char*, std::function<PageResult()>> changes[] = {
        {"save", [&] { return FXFile(single).SavePageViaTemp(content); }},
        {"save as", [&] { return Page(1)->ReplacePageViaTemp(content, single); }},
        {"splice", [&] { return Page(1)->ReplacePageViaTemp(content); }},
        {"export", [&] { return FXFile(single).CreateWithPage(content); }},
        {"records", [&] { return Page(1)->SaveAnnotations(layer); }},
        {"icon", [&] { return Page(0)->AppendPageIcon(); }},
        {"coding", [&] { return asResult(encodeg4(hostPath)); }},
        {"description", [&] { return asResult(Page(0)->SetFileDescription(u"New")); }},
    };
    const Bytes three = BuildFax(pages);
    const Bytes one = BuildFax({pages[0]});
    for (const auto& [name, change] : changes) {
        for (const FileOperation operation : {FileOperation::Write, FileOperation::Flush, FileOperation::Rename}) {
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(testing::Message() << name << ", operation " << int(operation) << ", number " << nth);
                WriteFile(path, three);
                WriteFile(single, one);
                const FileFault fault(operation, nth);
                const PageResult result = change();
                if (!fault.Triggered()) {
                    EXPECT_EQ(result, PageResult::Ok);
                    EXPECT_GT(nth, 1);
                    break;
                }
                EXPECT_EQ(result, PageResult::WriteFailed);
                EXPECT_TRUE(ReadFile(path) == three && ReadFile(single) == one);
                EXPECT_EQ(ListFolder(), (QStringList{"single.fxs", "three.fxs"}));
                EXPECT_EQ(ListFolder(PrivateTempFolder()), QStringList());
            }
        }
    }
}

TEST_F(NativeSave, WhatCannotBeSavedWholeIsNotSaved)
{
    const CDLImageList empty;
    EXPECT_EQ(Page(0)->ReplacePageViaTemp({empty}), PageResult::NothingToDo);
    EXPECT_EQ(FXFile(path).CreateWithPage({empty}), PageResult::NothingToDo);
    EXPECT_EQ(Page(0)->ReplacePageViaTemp({.image = image, .codingMode = CodingMode::Pcx}), PageResult::SetUpFailed);
    EXPECT_EQ(Page(0)->SavePage(content, ScratchPath("no/such/folder.fxs")), PageResult::SaveCreateFailed);

    const BoxLayer tooMany{std::vector<BoxLayer::Box>(65536)};
    EXPECT_EQ(Page(0)->SaveAnnotations(tooMany), PageResult::WriteFailed);
    layer.refuseToSave = true;
    EXPECT_EQ(Page(0)->ReplacePageViaTemp(content), PageResult::WriteFailed);
    EXPECT_EQ(Page(0)->SaveAnnotations(layer), PageResult::WriteFailed);

    pool.ReleaseAllBlocks();
    ASSERT_NE(image.UseBand(pool, 0), nullptr);
    EXPECT_EQ(Page(0)->ReplacePageViaTemp({image}), PageResult::WriteFailed);
    EXPECT_EQ(ReadFax(path), pages);
}

TEST_F(NativeSave, AReadOnlyFileIsNotReplaced)
{
    QFile::setPermissions(path, QFile::ReadOwner);
    const auto file = Page(1);
    EXPECT_EQ(file->ReplacePageViaTemp(content), PageResult::WriteFailed);
    EXPECT_EQ(file->GetError(), FileError::AccessDenied);
    EXPECT_EQ(ReadFax(path), pages);
}

TEST_F(NativeSave, DamageElsewhereInTheFileIsCarriedOverButNotConverted)
{
    // The reception broke off in the last page.
    Bytes cut = BuildFax(pages);
    cut.resize(cut.size() - 500);
    WriteFile(path, cut);
    EXPECT_EQ(encodeg4(hostPath), 0);
    ASSERT_EQ(Page(0)->ReplacePageViaTemp(content), PageResult::Ok);
    Bytes expected = BuildFax({Saved(pages[0]), pages[1], pages[2]});
    expected.resize(expected.size() - 500);
    EXPECT_EQ(ReadFile(path), expected);

    // The first page claims the bytes of the others.
    Bytes greedy = BuildFax(pages);
    greedy[107] = 0x7F;
    WriteFile(path, greedy);
    EXPECT_EQ(Page(0)->ReplacePageViaTemp(content), PageResult::InvalidData);
    EXPECT_EQ(ReadFile(path), greedy);

    Bytes torn = BuildFax({{.coding = CodingMode::Group4}});
    std::fill_n(torn.begin() + std::ssize(torn) / 2, 16, 0x80);
    WriteFile(path, torn);
    EXPECT_EQ(decodeg4(hostPath), 0);
    EXPECT_EQ(ReadFile(path), torn);
    EXPECT_EQ(ListFolder(), QStringList{"three.fxs"});
}

} // namespace
} // namespace kvx::test
