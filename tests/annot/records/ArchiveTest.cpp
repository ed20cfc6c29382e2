/*
 * Checks that a list of objects can be stored as an archive and loaded into another document. Most
 * tests build objects in the layer of one document and send them through StoreArchive and
 * LoadArchive to a second one, then compare the two lists. The others feed in archives that are
 * cut short or put together by hand, where the load must yield nothing at all rather than part of
 * a list.
 */
#include "annot/records/Archive.h"
#include "annot/pictures/DrawOleObj.h"
#include "annot/pictures/PastedBitmap.h"
#include "annot/text/TextBox.h"
#include "platform/files/Paths.h"
#include "platform/memory/ByteWriter.h"
#include "tests/annot/PlainView.h"
#include "tests/annot/Sampler.h"
#include "tests/annot/Shapes.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

class Archive : public testing::Test {
protected:
    std::optional<CAnnotList> RoundTrip(const CAnnotList& objects)
    {
        // Both steps report failure as nullopt. A failed store is recorded here, while a failed
        // load is left to the caller, who must test the result before using it.
        const std::optional<Bytes> archive = StoreArchive(objects);
        EXPECT_TRUE(archive.has_value());
        return archive ? LoadArchive(*archive, &receiver) : std::nullopt;
    }

    PlainDocument document;
    PlainDocument receiver;
    // A reference into document, which therefore has to be declared first.
    CAnnotList& layer = document.layer;
};

TEST_F(Archive, CarriesEveryKindWithAllItsFields)
{
    AddEveryKind(layer);
    // These states differ from object to object, so that a field that is dropped or mixed up shows
    // in the comparison.
    layer.GetAt(0).SetEditState(EditState::Locked);
    layer.GetAt(1).SetOneOfSeveral(true);
    layer.GetAt(1).SetVisible(false);
    layer.GetAt(2).Offset({7, 9});
    AllowFlags unusual = layer.GetAt(3).GetAllowFlags();
    unusual.text = unusual.scaling = true;
    layer.GetAt(3).SetAllowFlags(unusual);

    const std::optional<CAnnotList> copy = RoundTrip(layer);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(DescribeStored(*copy, true), DescribeStored(layer, true));
    EXPECT_EQ(copy->GetDocument(), &receiver);
    EXPECT_TRUE(copy->GetAt(1).IsVisible()) << "visibility is not carried";
    EXPECT_EQ(copy->GetAt(2).GetOrigRect(), layer.GetAt(2).GetOrigRect());
}

TEST_F(Archive, CopiesShareNoFileAndNoItem)
{
    auto& pasted = AddShape<CPastedBitmap>(layer, {1, 1, 50, 50});
    ASSERT_TRUE(pasted.SetPictureData(PictureBytes(PlainPicture({5, 5}, Color::Green))));
    auto& ole = layer.Emplace<CDrawOleObj>(CRect{60, 60, 90, 90}, &document);
    ASSERT_TRUE(ole.GetItem().CreateStaticFromImage(PlainPicture({5, 5}, Color::Green)));

    std::optional<CAnnotList> copy = RoundTrip(layer);
    ASSERT_TRUE(copy.has_value());
    const auto& pastedCopy = dynamic_cast<const CPastedBitmap&>(copy->GetAt(0));
    EXPECT_NE(pastedCopy.GetFileName(), pasted.GetFileName());
    EXPECT_EQ(pastedCopy.ReadPictureData(), pasted.ReadPictureData());
    auto& oleCopy = dynamic_cast<CDrawOleObj&>(copy->GetAt(1));
    EXPECT_NE(&oleCopy.GetItem(), &ole.GetItem());
    EXPECT_EQ(oleCopy.GetItem().Store(), ole.GetItem().Store());

    // Each keeps its own once the other has gone.
    const QString copiedFile = pastedCopy.GetFileName();
    // This destroys the copied objects, so pastedCopy and oleCopy must not be used from here on;
    // the file name was taken beforehand for that reason.
    copy.reset();
    EXPECT_FALSE(FileExists(copiedFile));
    EXPECT_TRUE(pasted.ReadPictureData().has_value());
}

TEST_F(Archive, IsNotMadeOfWhatCannotBeCarriedWhole)
{
    auto& pasted = AddShape<CPastedBitmap>(layer, {1, 1, 50, 50});
    ASSERT_TRUE(pasted.SetPictureData(Hex("01 02")));
    RemoveFile(pasted.GetFileName());
    EXPECT_EQ(StoreArchive(layer), std::nullopt);

    layer.RemoveAll();
    // 65534 characters is the longest text that passes; with one more, no archive is made, rather
    // than one with a shortened text.
    AddShape<CTextBox>(layer, {1, 1, 50, 50}).SetText(QString(65534, 'a'));
    ASSERT_TRUE(RoundTrip(layer).has_value());
    EXPECT_EQ(dynamic_cast<const CTextBox&>(RoundTrip(layer)->GetAt(0)).GetTextLength(), 65534);
    dynamic_cast<CTextBox&>(layer.GetAt(0)).SetText(QString(65535, 'a'));
    EXPECT_EQ(StoreArchive(layer), std::nullopt);
}

TEST_F(Archive, RefusesWhatIsCutShortOrUnknown)
{
    AddShape<CLine>(layer, {1, 2, 3, 4});
    AddShape<CTextBox>(layer, {1, 1, 50, 50}).SetText("Hi");
    AddPointShape(layer, {{1, 2}, {3, 4}});
    GroupLast(layer, 2);
    const Bytes archive = StoreArchive(layer).value();
    // Each proper prefix is tried, the empty one included. The group at the end makes some cuts
    // fall inside nested members.
    for (std::size_t size = 0; size < archive.size(); ++size)
        EXPECT_EQ(LoadArchive(ByteSpan(archive).first(size), &receiver), std::nullopt) << size;

    // Builds an archive of one object by hand: a 1, the length of the class name, the name, the
    // schema and 68 zero bytes, which are enough for a CBox.
    const auto withClass = [](const char* name, std::uint16_t schema) {
        ByteWriter out;
        out.U32(1);
        out.U32(static_cast<std::uint32_t>(std::strlen(name)));
        out.Write(AsBytes(QByteArrayView(name)));
        out.U16(schema);
        out.Zeros(68);
        return out.Take();
    };
    // This one must load, or the refusals below could come from the layout instead of from the
    // name or the schema.
    EXPECT_TRUE(LoadArchive(withClass("CBox", 0), &receiver).has_value());
    for (const auto& [name, schema] : {std::pair{"CBox", 1}, {"CBitBox", 0}, {"CAnnot", 0}, {"QObject", 0}})
        EXPECT_EQ(LoadArchive(withClass(name, schema), &receiver), std::nullopt) << name;

    Bytes nested;
    // Each piece takes 84 bytes, and its leading 1 follows the zeros of the group before it. The
    // load has to refuse such depth without using up the stack.
    for (int level = 0; level < 100000; ++level) {
        const Bytes group = withClass("CGroup", 0);
        nested.insert(nested.end(), group.begin(), group.end());
    }
    EXPECT_EQ(LoadArchive(nested, &receiver), std::nullopt);
}

} // namespace
} // namespace kvx::test
