/*
 * Checks the binary records in which a page's objects are kept in fax and cover files. Objects
 * from the layer are written with WriteRecords or SaveCover, read back through a file and
 * compared; where the writer would not produce the wanted bytes, Raw lays them out by hand.
 * LoadFromFax leaves the outcome of the load in loadedWhole, apart from the list it returns,
 * because a load that fails still keeps the objects read before the damage. The tests cover sizes
 * and limits, groups, older files, check values and pictures.
 */
#include "annot/pictures/PastedBitmap.h"
#include "annot/records/RecordWriter.h"
#include "annot/text/FillBox.h"
#include "pagefile/Crc16.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/native/FXFile.h"
#include "platform/files/Paths.h"
#include "tests/annot/PlainView.h"
#include "tests/annot/Sampler.h"
#include "tests/annot/Shapes.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

Bytes RecordsOf(const CAnnotList& objects)
{
    // A failed write is recorded, and the test goes on with no bytes.
    std::optional<Bytes> records = WriteRecords(objects);
    EXPECT_TRUE(records.has_value());
    return records.value_or(Bytes{});
}

/// A fixed part laid out by hand, with the extension unless the file is an older one.
struct RawRecord {
    AnnotType type = AnnotType::Box;
    // The head of 112 bytes and the extension of 7. Class data does not change it by itself, so a
    // record that has some must state its own length, which also lets a test state a wrong one.
    std::uint32_t length = 119;
    // For a group this byte is the number of members that follow; for other kinds it holds the
    // border sides.
    std::uint8_t byte5 = BorderSide::All;
    // A view only: the bytes must last until Raw has copied them, which a temporary within the
    // same full expression does.
    ByteSpan classData;
    bool extension = true;
    bool goodCheck = true;
};

Bytes Raw(std::initializer_list<RawRecord> records)
{
    ByteWriter out;
    for (const RawRecord& record : records) {
        ByteWriter head;
        head.U32(record.length);
        head.U8(0);
        head.U8(record.byte5);
        head.U16(static_cast<std::uint16_t>(record.type));
        // These edges start at offset 8 and the codes after them at 16. The first code, 633, is
        // read back as the line code.
        for (const std::uint16_t edge : {10, 20, 110, 120})
            head.U16(edge);
        for (const std::uint16_t code : {633, 634, 0, 612, 617, 0, 12, 701})
            head.U16(code);
        head.Zeros(78);
        // The check value covers the 110 bytes before it. The wrong value is 1 and not 0, as 0
        // would pass unchecked.
        head.U16(record.goodCheck ? ComputeCRC16(head.Data()) : 1);
        out.Write(head.Data());
        if (record.extension)
            out.Zeros(Record::ExtensionSize);
        out.Write(record.classData);
    }
    return out.Take();
}

class Records : public testing::Test {
protected:
    /// The objects as loaded from a native fax file of this version that holds the records.
    CAnnotList LoadFromFax(const Bytes& records, int count, int version = CFaxPageHeader::CurrentVersion)
    {
        // The same file is written anew by each call.
        FXFile file(WriteFax("page.fxs", {{.version = version, .recordCount = count, .records = records}}));
        CAnnotList loaded(&document);
        // Overwritten by each load, so a test has to look at it before it loads again.
        loadedWhole = loaded.LoadRecords(file);
        return loaded;
    }

    CAnnotList LoadFromFax(const CAnnotList& objects) { return LoadFromFax(RecordsOf(objects), objects.GetCount()); }

    /// A cover file written by hand around the records.
    QString WriteCover(const Bytes& records, int count)
    {
        CCoverFileHeader header;
        // The count goes in before the header's check value is worked out.
        header.SetObjectCount(count);
        header.UpdateCRC();
        Bytes bytes(header.GetBytes().begin(), header.GetBytes().end());
        bytes.insert(bytes.end(), records.begin(), records.end());
        return WriteFile("page.cvp", bytes);
    }

    PlainDocument document;
    // A reference into document, which has to be declared first.
    CAnnotList& layer = document.layer;
    bool loadedWhole = false;
};

TEST_F(Records, TakeTheirSizesFromTheFormatAndComeBackAlike)
{
    AddShape<CLine>(layer, {30, 40, 10, 20}).SetArrow(Arrow::Beginning);
    AddShape<CTextBox>(layer, {5, 5, 80, 40}).SetText("Hi");
    AddPointShape<CFreeHand>(layer, {{1, 2}, {30, 40}, {7, 8}});
    AddShape(layer, {50, 60, 70, 80}, Shade::Grey).SetShadow({true, 9, ShadowDirection::TopRight, Shade::Black});

    // Beyond the 119 bytes that each record has, "Hi" takes 3 with its closing zero, and three
    // points take 2 for their count and 4 each: 119 + 2 + 12 = 133.
    const std::size_t sizes[] = {119, 122, 133, 119};
    Bytes all;
    for (int index = 0; index < layer.GetCount(); ++index) {
        CAnnotList one;
        one.AddTail(layer.GetAt(index));
        const Bytes record = RecordsOf(one);
        ASSERT_EQ(record.size(), sizes[index]) << index;
        // A record opens with its own length, and its check value at offset 110 covers all that
        // lies before it.
        EXPECT_EQ(ByteReader(record).U32(), sizes[index]);
        EXPECT_EQ(ByteReader(ByteSpan(record).subspan(110)).U16(), ComputeCRC16(ByteSpan(record).first(110)));
        all.insert(all.end(), record.begin(), record.end());
    }
    // The drop shadow's switch, depth, direction and shade follow the fixed part.
    const std::size_t shadowAt = 119 + 122 + 133 + 112;
    // Low bytes come first: 01 for on, 09 00 for a depth of 9, 02 00 for the direction, and 62 02,
    // which is 610, for the shade.
    EXPECT_EQ(Bytes(all.begin() + shadowAt, all.begin() + shadowAt + 7), Hex("01 09 00 02 00 62 02"));
    // Written together, the records are the single ones end to end, with nothing between them.
    EXPECT_EQ(RecordsOf(layer), all);

    const CAnnotList loaded = LoadFromFax(all, 4);
    EXPECT_TRUE(loadedWhole);
    EXPECT_EQ(DescribeStored(loaded), DescribeStored(layer));
}

TEST_F(Records, EveryKindComesBackFromFaxesAndCovers)
{
    AddEveryKind(layer);
    const std::string stored = DescribeStored(layer);
    EXPECT_EQ(DescribeStored(LoadFromFax(layer)), stored);
    EXPECT_TRUE(loadedWhole);

    // A cover stores its line codes 3 lower, and the readers take them back up.
    document.isFax = false;
    CCVPFile cover(ScratchPath("page.cvp"));
    ASSERT_EQ(layer.SaveCover(cover, PageOfEveryKind), PageResult::Ok);
    CCVPFile reread(cover.GetFileName());
    CAnnotList loaded(&document);
    ASSERT_TRUE(loaded.LoadRecords(reread));
    EXPECT_EQ(DescribeStored(loaded), stored);

    CAnnotList texts(&document);
    // The same open file serves all the reads below, so each of them has to start again at the
    // first record.
    ASSERT_TRUE(texts.LoadTextRecords(reread));
    std::string expected;
    for (const AnnotPtr& object : layer) {
        // A group is loaded whole, whatever it holds, and fill boxes count as text boxes since
        // they derive from them.
        if (dynamic_cast<const CTextBox*>(object.get()) || object->GetType() == AnnotType::Group)
            expected += DescribeStored(*object) + '\n';
    }
    EXPECT_EQ(DescribeStored(texts), expected);
    EXPECT_EQ(texts.GetCount(), 5);

    CAnnotList fields(&document);
    ASSERT_TRUE(fields.LoadFillBoxRecords(reread));
    EXPECT_EQ(fields.GetCount(), 2) << "the fill box and the group";
    EXPECT_EQ(CAnnotList::CountFillFields(reread), 1);
    EXPECT_FALSE(CAnnotList::FileHasFieldTokens(reread));
}

TEST_F(Records, KeepAShapeOverTheTopOrLeftEdgeAndOneLowOnALongPage)
{
    AddShape<CTextBox>(layer, {-30, -200, 300, 100});
    AddShape<CBox>(layer, {10, 40000, 20, 40100});
    AddShape<CBox>(layer, {-300, -200, -100, -50});
    const CAnnotList loaded = LoadFromFax(RecordsOf(layer), 3);
    // An edge is stored in 16 bits, so -30 becomes 65506. That is greater than the right edge of
    // 300, which shows that it was negative. In the next shape 40000 is less than 40100 and stays
    // as it is, where a plain signed reading would give -25536.
    EXPECT_EQ(loaded.GetAt(0).GetRect(), (CRect{-30, -200, 300, 100}));
    EXPECT_EQ(loaded.GetAt(1).GetRect(), (CRect{10, 40000, 20, 40100}));
    // Wholly beyond the top left, the edges cannot tell their sign; the bytes stay as they were.
    EXPECT_EQ(loaded.GetAt(2).GetRect(), (CRect{65236, 65336, 65436, 65486}));
    EXPECT_EQ(RecordsOf(loaded), RecordsOf(layer));
}

TEST_F(Records, KeepTheirLimitsAndTheirOddValues)
{
    AddShape<CLine>(layer, {-5, 70000, 3, 4}).SetLine(LineCode{0});
    auto& box = AddShape<CFillBox>(layer, {1, 2, 3, 4});
    box.SetText("");
    box.SetFieldName(QString(50, 'F'));
    box.SetFaceName(QString(60, 'x'));
    const Bytes records = RecordsOf(layer);
    // The empty text still takes its closing zero, hence 120. The two long names add nothing, as
    // they have fields of fixed size, and are cut to 37 and 39 characters.
    ASSERT_EQ(records.size(), 119 + 120);

    const CAnnotList loaded = LoadFromFax(records, 2);
    // A line may run backwards, so a start beyond its end says nothing about the sign: -5 comes
    // back as 65531 and 70000 as 4464.
    EXPECT_EQ(loaded.GetAt(0).GetRect(), (CRect{65531, 70000 - 65536, 3, 4})) << "a line's points are unsigned";
    EXPECT_EQ(loaded.GetAt(0).GetLine(), LineCode{0});
    const auto& field = dynamic_cast<const CFillBox&>(loaded.GetAt(1));
    EXPECT_EQ(field.GetText(), "");
    EXPECT_EQ(field.GetFieldName(), QString(37, 'F'));
    EXPECT_EQ(field.GetFormat().faceName, QString(39, 'x'));

    // In a cover a line code of 0 is stored as 65533 and comes back as 0.
    CCVPFile cover(ScratchPath("page.cvp"));
    ASSERT_EQ(layer.SaveCover(cover, {100, 100}), PageResult::Ok);
    // Offset 16 of the first record, after the length, two single bytes, the type and four edges.
    // The code wraps in 16 bits: 0 - 3 gives 65533, and 65533 + 3 gives 0 again.
    EXPECT_EQ(ByteReader(ByteSpan(ReadFile(cover.GetFileName())).subspan(CCoverFileHeader::Size + 16)).U16(), 65533);
    CAnnotList fromCover(&document);
    ASSERT_TRUE(fromCover.LoadRecords(cover));
    EXPECT_EQ(fromCover.GetAt(0).GetLine(), LineCode{0});
}

TEST_F(Records, PutTheMembersOfALargeGroupBeyondTheCountInNestedGroups)
{
    // A group's count is one byte, so 255 members just fit and 256 do not. Two levels hold at most
    // 255 * 255 = 65025, so 70000 needs a third.
    for (const int count : {255, 256, 300, 70000}) {
        layer.RemoveAll();
        CAnnotList members;
        for (int index = 0; index < count; ++index)
            AddShape(members, CRect::FromSize({index % 1000, index / 1000}, {5, 5}));
        auto& group = AddShape<CGroup>(layer, {});
        group.SetMembers(members);
        group.RecalcRect();
        // An object after the group shows whether the reader stops at the group's true end.
        AddShape<CEllipse>(layer, {1, 2, 3, 4});

        const CAnnotList loaded = LoadFromFax(layer);
        ASSERT_TRUE(loadedWhole);
        ASSERT_EQ(loaded.GetCount(), 2) << count;
        EXPECT_EQ(loaded.GetAt(1).GetType(), AnnotType::Ellipse);
        const auto& read = dynamic_cast<const CGroup&>(loaded.GetAt(0));
        EXPECT_EQ(read.GetRect(), group.GetRect());
        EXPECT_LE(read.GetMemberList().GetCount(), 255);

        // The surplus lies in borderless, transparent groups, in its order.
        std::vector<CRect> flat;
        std::function<void(const CAnnotList&)> flatten = [&](const CAnnotList& list) {
            for (const AnnotPtr& member : list) {
                if (const auto* nested = dynamic_cast<const CGroup*>(member.get())) {
                    // Drawn with a border or a shade, the added groups would change how the page
                    // looks.
                    EXPECT_EQ(nested->GetBorder(), Border::None);
                    EXPECT_EQ(nested->GetShade(), Shade::Transparent);
                    flatten(nested->GetMemberList());
                } else {
                    flat.push_back(member->GetRect());
                }
            }
        };
        flatten(read.GetMemberList());
        ASSERT_EQ(flat.size(), std::size_t(count));
        for (int index = 0; index < count; index += 97)
            EXPECT_EQ(flat[index], members.GetAt(index).GetRect());
    }
}

TEST_F(Records, OfOlderFilesHaveNoExtensionAndGroupsThatClaimAllThatFollows)
{
    const Bytes data = Hex("02 00 01 00 02 00 05 00 06 00");
    // The group states 2 members but takes all three that follow. The length stays at 119 in three
    // of these records though they fill only 112 bytes, so stepping on by it would miss the next
    // record.
    const Bytes records = Raw({{.type = AnnotType::Group, .byte5 = 2, .extension = false},
                               {.type = AnnotType::Box, .byte5 = 1, .extension = false},
                               {.type = AnnotType::Polygon, .length = 122, .classData = data, .extension = false},
                               {.type = AnnotType::Line, .extension = false}});
    const CAnnotList loaded = LoadFromFax(records, 2, 100);
    EXPECT_TRUE(loadedWhole) << "the block ends inside the group";
    ASSERT_EQ(loaded.GetCount(), 1);
    const CAnnotList& members = dynamic_cast<const CGroup&>(loaded.GetAt(0)).GetMemberList();
    ASSERT_EQ(members.GetCount(), 3);
    // The byte was 1 here; in a file this old it does not choose the sides.
    EXPECT_EQ(members.GetAt(0).GetBorderSides(), BorderSide::All);
    EXPECT_EQ(dynamic_cast<const CPolygon&>(members.GetAt(1)).GetPoints(), (std::vector<CPoint>{{1, 2}, {5, 6}}));
    EXPECT_EQ(members.GetAt(2).GetLine(), LineCode{633});
}

TEST_F(Records, GroupsInRecordsOfTheCurrentFormTakeTheirCount)
{
    // The bit box uses up one of the group's 2 places although it is not kept, so the unknown kind
    // is no member. That one is passed over by its length, 119 + 6 = 125.
    const Bytes records = Raw({{.type = AnnotType::Group, .byte5 = 2},
                               {.type = AnnotType::Box, .byte5 = 3},
                               {.type = AnnotType::BitBox},
                               {.type = AnnotType{4}, .length = 125, .classData = Hex("01 02 03 04 05 06")},
                               {.type = AnnotType::Ellipse}});
    const CAnnotList loaded = LoadFromFax(records, 3);
    EXPECT_TRUE(loadedWhole);
    ASSERT_EQ(loaded.GetCount(), 2) << "the bit box and the unknown kind are passed over";
    EXPECT_EQ(dynamic_cast<const CGroup&>(loaded.GetAt(0)).GetMemberList().GetCount(), 1);
    EXPECT_EQ(dynamic_cast<const CGroup&>(loaded.GetAt(0)).GetMemberList().GetAt(0).GetBorderSides(), 3);
    EXPECT_EQ(loaded.GetAt(1).GetType(), AnnotType::Ellipse);
}

TEST_F(Records, DamageEndsTheLoadWithFalseAndKeepsWhatCameBefore)
{
    const Bytes text = Hex("48 69 00");
    const Bytes unterminated = Hex("48 69 21");
    const Bytes manyPoints = Hex("ff ff 01 00");
    const struct {
        const char* what;
        Bytes records;
        int count;
        int kept;
    } cases[] = {
        {"length below the head", Raw({{}, {.type = AnnotType{4}, .length = 100}}), 2, 1},
        {"length past the end", Raw({{}, {.type = AnnotType::TextBox, .length = 300, .classData = text}}), 2, 1},
        {"text length below the head", Raw({{}, {.type = AnnotType::TextBox, .length = 118}}), 2, 1},
        {"points past the end", Raw({{}, {.type = AnnotType::FreeHand, .length = 123, .classData = manyPoints}}), 2, 1},
        {"graphic cut short", Raw({{}, {.type = AnnotType::GraphBox, .length = 253, .classData = text}}), 2, 1},
        {"pasted picture past the end",
         Raw({{}, {.type = AnnotType::PastedBitmap, .length = 130, .classData = Hex("00 00 ff ff ff 00")}}), 2, 1},
    };
    for (const auto& [what, records, count, kept] : cases) {
        const CAnnotList loaded = LoadFromFax(records, count);
        EXPECT_FALSE(loadedWhole) << what;
        EXPECT_EQ(loaded.GetCount(), kept) << what;
    }

    // A text that has no zero of its own ends with its record.
    const CAnnotList loaded = LoadFromFax(
        Raw({{.type = AnnotType::TextBox, .length = 122, .classData = unterminated}, {.type = AnnotType::Ellipse}}), 2);
    // The length of 122 leaves 3 bytes for the text. Had the text run on in search of a zero, the
    // ellipse would be lost.
    EXPECT_TRUE(loadedWhole);
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(dynamic_cast<const CTextBox&>(loaded.GetAt(0)).GetText(), "Hi!");
}

TEST_F(Records, NestingIsBounded)
{
    for (const int depth : {600, 100000}) {
        Bytes records;
        for (int level = 0; level < depth; ++level) {
            // Each group claims the next as its one member, so the depth equals the number of
            // records; a reader without a bound could exhaust the stack.
            const Bytes group = Raw({{.type = AnnotType::Group, .byte5 = 1}});
            records.insert(records.end(), group.begin(), group.end());
        }
        const CAnnotList loaded = LoadFromFax(records, 1);
        EXPECT_FALSE(loadedWhole) << depth;
    }

    CAnnotList members;
    AddShape(members, {1, 1, 2, 2});
    for (int level = 0; level < 600; ++level) {
        CAnnotList outer;
        // Built from the inside out: the new group takes the present members, then becomes the
        // only one itself, so each pass adds one level.
        AddShape<CGroup>(outer, {1, 1, 2, 2}).SetMembers(members);
        members.RemoveAll();
        outer.AddAllTo(members);
    }
    EXPECT_EQ(WriteRecords(members), std::nullopt) << "what could not be read back is not written";
}

TEST_F(Records, OfCoversHaveTheirCheckValueTestedInsideGroupsToo)
{
    const Bytes goodThenBad = Raw({{.type = AnnotType::Group, .byte5 = 2},
                                   {.type = AnnotType::Box},
                                   {.type = AnnotType::Box, .goodCheck = false},
                                   {.type = AnnotType::Ellipse}});
    CCVPFile cover(WriteCover(goodThenBad, 2));
    CAnnotList loaded(&document);
    EXPECT_FALSE(loaded.LoadRecords(cover));
    // The group is kept with the one member read before the bad record, and the ellipse after it
    // is not reached.
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(dynamic_cast<const CGroup&>(loaded.GetAt(0)).GetMemberList().GetCount(), 1);

    // A fax page never tests it, and a check value of 0 passes everywhere.
    EXPECT_EQ(LoadFromFax(goodThenBad, 2).GetCount(), 2);
    EXPECT_TRUE(loadedWhole);
    Bytes unchecked = Raw({{.type = AnnotType::Box}});
    // Offsets 110 and 111 hold the check value.
    unchecked[110] = unchecked[111] = 0;
    CCVPFile other(WriteCover(unchecked, 1));
    CAnnotList box(&document);
    EXPECT_TRUE(box.LoadRecords(other));
    EXPECT_EQ(box.GetCount(), 1);
}

TEST_F(Records, ScannersCountFieldsAndFindTokensInGroups)
{
    // A doubled @ and one that ends the text are no tokens; an @ with a name right after it is, as
    // shown further down.
    AddShape<CTextBox>(layer, {1, 1, 50, 50}).SetText("Dear @@ friend");
    AddShape<CFillBox>(layer, {1, 1, 50, 50});
    AddShape<CFillBox>(layer, {1, 1, 50, 50}).SetText("no token@");
    GroupLast(layer, 2);
    AddShape<CFillBox>(layer, {1, 1, 50, 50});
    CCVPFile cover(ScratchPath("page.cvp"));
    ASSERT_EQ(layer.SaveCover(cover, {100, 100}), PageResult::Ok);
    // Two of the fields lie within the group and one outside it.
    EXPECT_EQ(CAnnotList::CountFillFields(cover), 3);
    EXPECT_FALSE(CAnnotList::FileHasFieldTokens(cover));

    dynamic_cast<CGroup&>(layer.GetAt(1)).GetMemberList().GetAt(0).SetPosition({2, 2, 60, 60});
    dynamic_cast<CTextBox&>(dynamic_cast<CGroup&>(layer.GetAt(1)).GetMemberList().GetAt(0)).SetText("To @name");
    ASSERT_EQ(layer.SaveCover(cover, {100, 100}), PageResult::Ok);
    EXPECT_TRUE(CAnnotList::FileHasFieldTokens(cover));
}

TEST_F(Records, KeepEveryPictureWholeOrAreNotWritten)
{
    // Bytes that show nothing come back as they were.
    for (const Bytes& bytes : {Bytes{}, Hex("01 02 03")}) {
        layer.RemoveAll();
        ASSERT_TRUE(AddShape<CPastedBitmap>(layer, {1, 1, 9, 9}).SetPictureData(bytes));
        const CAnnotList loaded = LoadFromFax(layer);
        ASSERT_TRUE(loadedWhole);
        EXPECT_EQ(dynamic_cast<const CPastedBitmap&>(loaded.GetAt(0)).ReadPictureData(), bytes);
    }
    // The last pass of the loop left its object in the layer. With its file gone the bytes cannot
    // be had, and the whole write fails instead of storing an empty picture.
    RemoveFile(dynamic_cast<CPastedBitmap&>(layer.GetAt(0)).GetFileName());
    EXPECT_EQ(WriteRecords(layer), std::nullopt);
    CCVPFile cover(ScratchPath("page.cvp"));
    EXPECT_EQ(layer.SaveCover(cover, {100, 100}), PageResult::WriteFailed);

    // A name too long for its field takes the picture along instead.
    layer.RemoveAll();
    // The directory name alone has 140 characters, while a graph box record has 132 bytes for the
    // name.
    const QString deep = WritePicture(QString(140, 'd') + "/a.png", PlainPicture({3, 3}, Color::Green));
    auto& graphic = AddShape<CGraphBox>(layer, {1, 1, 9, 9});
    graphic.SetScaling(Scaling::Fit);
    graphic.SetFileName(deep);
    const CAnnotList loaded = LoadFromFax(layer);
    ASSERT_TRUE(loadedWhole);
    ASSERT_EQ(loaded.GetAt(0).GetType(), AnnotType::PastedBitmap);
    // The change of kind must not lose the scaling, and the picture's bytes are those of the file
    // itself.
    EXPECT_EQ(loaded.GetAt(0).GetScaling(), Scaling::Fit);
    EXPECT_EQ(dynamic_cast<const CPastedBitmap&>(loaded.GetAt(0)).ReadPictureData(), ReadFile(deep));
}

TEST_F(Records, WriteBackAnItemOfAnotherFormAndNamesThatCannotBeFound)
{
    const Bytes item = Hex("de ad be ef 00 01");
    Bytes graphic = Hex("02 00");
    const QByteArray name = "lost/picture.bmp";
    graphic.insert(graphic.end(), name.begin(), name.end());
    // Two bytes and then the name, filled up with zeros to the fixed 134.
    graphic.resize(134, 0);
    const Bytes records = Raw({{.type = AnnotType::OleObject, .length = 119 + 6, .classData = item},
                               {.type = AnnotType::GraphBox, .length = 119 + 134, .classData = graphic}});
    const CAnnotList loaded = LoadFromFax(records, 2);
    ASSERT_TRUE(loadedWhole);
    ASSERT_EQ(loaded.GetCount(), 2);
    const Bytes written = RecordsOf(loaded);
    ASSERT_EQ(written.size(), records.size());
    const auto classData = [](const Bytes& both) {
        // Only the class data is compared. The first record is 125 bytes long, so that of the
        // second begins at 125 + 119.
        return std::pair(Bytes(both.begin() + 119, both.begin() + 125), Bytes(both.begin() + 125 + 119, both.end()));
    };
    EXPECT_EQ(classData(written), classData(records));
}

TEST_F(Records, AnEmptyLayerWritesNothing)
{
    // No objects make an empty value and not nullopt, which would mean a failure and which
    // RecordsOf would record.
    EXPECT_EQ(RecordsOf(layer), Bytes{});
    EXPECT_EQ(LoadFromFax(Bytes{}, 0).GetCount(), 0);
    EXPECT_TRUE(loadedWhole);
}

} // namespace
} // namespace kvx::test
