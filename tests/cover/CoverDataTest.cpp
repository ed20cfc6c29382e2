/*
 * Covers the data file that carries field values to a cover page, and the tokens in field texts
 * that are replaced by values from a table. The file tests write raw bytes, load them into a cover
 * built in memory and look at its fields, or write a cover out and compare the bytes. The token
 * tests expand each text for storing and for the fax, and check that expanding in two stages ends
 * in the same text as doing it at once. Small helpers build table entries byte by byte, so that
 * full fields and missing end marks can be tested.
 */
#include "cover/CoverData.h"
#include "annot/shapes/Group.h"
#include "platform/memory/Windows1252.h"
#include "tests/cover/CoverFiles.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kvx::test {
namespace {

// The entry starts as zeros and a longer text is cut at the size of its field. A text that fills
// its field leaves no closing zero, so readers must stop at the field's size.
KvxTokenEntry TokenEntry(const char* name, const char* value)
{
    KvxTokenEntry entry{};
    std::memcpy(entry.name, name, std::min(std::strlen(name), sizeof entry.name));
    std::memcpy(entry.value, value, std::min(std::strlen(value), sizeof entry.value));
    return entry;
}

// Puts the entries end to end as they lie in memory and adds no closing entry.
Bytes TableBytes(std::initializer_list<KvxTokenEntry> entries)
{
    Bytes bytes;
    for (const KvxTokenEntry& entry : entries) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(&entry);
        bytes.insert(bytes.end(), first, first + sizeof entry);
    }
    return bytes;
}

TEST(CoverData, EachEntryGoesToTheFirstFieldOfItsExactName)
{
    const QByteArray longName(40, 'N');
    // An entry ends at a quote followed by \xFF\r\n, which is why a value may hold quotes and line
    // breaks, or end in a quote as 6" does. An entry without that ending is dropped. A name of 39
    // characters is just unknown and B after it is still read, but one of 40 ends the reading: A
    // before it is filled and B is not.
    const struct {
        const char* what;
        Bytes data;
        QString a;
        QString b;
    } cases[] = {
        {"plain values", DataFileBytes({{"COVERFILE", "c.cvp"}, {"A", "Jane"}, {"B", "Two pages"}}), "Jane",
         "Two pages"},
        {"bytes between the equals sign and the quote",
         ToBytes(AsBytes("COVERFILE=\"c\"\xFF\r\nA= junk\"Jane\"\xFF\r\n")), "Jane", "b"},
        {"an empty value", DataFileBytes({{"COVERFILE", "c"}, {"A", ""}}), "", "b"},
        {"quotes and line breaks", DataFileBytes({{"COVERFILE", "c"}, {"A", "say \"hi\"\r\n\"now\""}}),
         "say \"hi\"\r\n\"now\"", "b"},
        {"a value that ends in a quote", DataFileBytes({{"COVERFILE", "c"}, {"A", "6\""}, {"B", "y"}}), "6\"", "y"},
        {"two entries of one name", DataFileBytes({{"COVERFILE", "c"}, {"A", "1"}, {"A", "2"}}), "2", "b"},
        {"a name in other case", DataFileBytes({{"COVERFILE", "c"}, {"a", "x"}, {"B", "y"}}), "a", "y"},
        {"an unknown name", DataFileBytes({{"COVERFILE", "c"}, {"Q", "x"}, {"B", "y"}}), "a", "y"},
        {"a 39-character name", DataFileBytes({{"COVERFILE", "c"}, {longName.first(39), "x"}, {"B", "y"}}), "a", "y"},
        {"a 40-character name", DataFileBytes({{"COVERFILE", "c"}, {"A", "x"}, {longName, "z"}, {"B", "y"}}), "x", "b"},
        {"a truncated last entry", ToBytes(AsBytes("COVERFILE=\"c\"\xFF\r\nA=\"x\"\xFF\r\nB=\"y\"")), "x", "b"},
        {"a name with no value", ToBytes(AsBytes("COVERFILE=\"c\"\xFF\r\nA=\"x\"\xFF\r\nB=")), "x", "b"},
    };
    for (const auto& [what, data, a, b] : cases) {
        SCOPED_TRACE(what);
        CoverBuilder cover;
        // The starting texts show which fields were left alone: "a" or "b" in the result means no
        // entry reached that field.
        CFillBox& boxA = cover.AddField("A", {}, "a");
        CFillBox& boxB = cover.AddField("B", {}, "b");
        // A second field of the same name keeps its text, even when the file has two entries for
        // A; the later entry then overwrites the first field.
        CFillBox& secondA = cover.AddField("A", {}, "second");
        EXPECT_TRUE(LoadCoverData(cover.layer, std::nullopt, WriteFile("data.cvr", data)));
        EXPECT_EQ(boxA.GetText(), a);
        EXPECT_EQ(boxB.GetText(), b);
        EXPECT_EQ(secondA.GetText(), "second");
    }
}

TEST(CoverData, IsWrittenRawWithTheCoverFirstAndOnlyTopLevelFieldsAfterIt)
{
    CoverBuilder cover;
    cover.AddField("B", {}, "y\r\n\"z\"");
    cover.AddText({}, "not a field");
    cover.AddField("A", {}, QString::fromUtf8("café"));
    CAnnotList members;
    // A field inside a group; its name C must not appear in the file.
    members.Emplace<CFillBox>(CRect{}).SetFieldName("C");
    cover.layer.Emplace<CGroup>(CRect{}).SetMembers(members);

    const QString path = ScratchPath("out.cvr");
    ASSERT_TRUE(WriteCoverData("C:\\COVERS\\FORMAL.CVP", path, &cover.layer));
    // Fields follow in the order of the layer, B before A, with quotes and line breaks unescaped
    // and é as the single Windows-1252 byte E9. The plain text box leaves no entry.
    EXPECT_EQ(ReadFile(path), ToBytes(AsBytes("COVERFILE=\"C:\\COVERS\\FORMAL.CVP\"\xFF\r\n"
                                              "B=\"y\r\n\"z\"\"\xFF\r\n"
                                              "A=\"caf\xE9\"\xFF\r\n")));
    // With no layer the file holds the cover's path and nothing else.
    ASSERT_TRUE(WriteCoverData("c.cvp", path, nullptr));
    EXPECT_EQ(ReadFile(path), DataFileBytes({{"COVERFILE", "c.cvp"}}));
    EXPECT_EQ(CCVRFile(path).GetCoverPath(), "c.cvp");

    // A cover with no path writes nothing.
    const QString none = ScratchPath("none.cvr");
    EXPECT_TRUE(WriteCoverData({}, none, &cover.layer));
    EXPECT_FALSE(QFileInfo::exists(none));
}

TEST(CoverData, AFileThatCannotBeReadFillsNothing)
{
    CoverBuilder cover;
    const CFillBox& box = cover.AddField("A", {}, "a");
    EXPECT_FALSE(LoadCoverData(cover.layer, std::nullopt, ScratchPath("missing.cvr")));
    EXPECT_FALSE(CCVRFile(ScratchPath("missing.cvr")).GetCoverPath());
    // The value has no closing quote, so there is no path to return, although the file itself
    // exists.
    EXPECT_FALSE(CCVRFile(WriteTextFile("cut.cvr", "COVERFILE=\"c")).GetCoverPath());
    EXPECT_EQ(box.GetText(), "a");
}

TEST(FieldTokens, ExpandInOnePassFromTheLeftAndReachTheFaxAsGiven)
{
    // An @ inside a value is doubled in the stored pass, so the later fax pass reads it as a plain
    // @ and cannot take it for the start of a token. Token names match in either case, and an
    // unknown token stays as it is.
    const CTokenTable table = CTokenTable::FromBytes(TableBytes({TokenEntry("@R", "j@x.org"), TokenEntry("@n", "3")}));
    const struct {
        const char* text;
        const CTokenTable* table;
        const char* stored;
        const char* fax;
    } cases[] = {
        {"To: @R", &table, "To: j@@x.org", "To: j@x.org"},
        {"@r and @N", &table, "j@@x.org and 3", "j@x.org and 3"},
        {"a@@b", &table, "a@@b", "a@b"},
        {"a@@b", nullptr, "a@@b", "a@b"},
        {"@@R", &table, "@@R", "@R"},
        {"@Q stays", &table, "@Q stays", "@Q stays"},
        {"To: @R", nullptr, "To: @R", "To: @R"},
        {"ends in @", &table, "ends in @", "ends in @"},
        {"@@@R", &table, "@@j@@x.org", "@j@x.org"},
    };
    for (const auto& [text, tokens, stored, fax] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ExpandFieldTokens(QString(text), {tokens, TokenPass::Stored}), stored);
        EXPECT_EQ(ExpandFieldTokens(QString(text), {tokens, TokenPass::Fax}), fax);
        // What a stored expansion gives reaches the fax as the fax's own expansion would give it.
        EXPECT_EQ(ExpandFieldTokens(QString(stored), {nullptr, TokenPass::Fax}), fax);
    }
}

TEST(FieldTokens, TablesEndAtAnEmptyNameOrTheirBytesAndTextsAtTheirFields)
{
    const QByteArray fullName(40, 'n');
    const QByteArray fullValue(80, 'v');
    const KvxTokenEntry full = TokenEntry(fullName.constData(), fullValue.constData());
    // The third entry has a value but no name, and that alone ends the table, so @B is never
    // reached. FromHost() gets no count and depends on such an entry.
    const KvxTokenEntry host[] = {TokenEntry("@A", "a"), full, TokenEntry("", "end"), TokenEntry("@B", "b")};

    const CTokenTable fromHost = CTokenTable::FromHost(host);
    ASSERT_EQ(fromHost.GetEntries().size(), 2u);
    EXPECT_EQ(fromHost.GetEntries()[1].name, QString(fullName));
    EXPECT_EQ(fromHost.GetEntries()[1].value, QString(fullValue));
    EXPECT_TRUE(CTokenTable::FromHost(nullptr).GetEntries().empty());

    // A file need not end with the empty entry, and a part of an entry after the last whole one is no entry.
    Bytes file = TableBytes({TokenEntry("@A", "a"), full});
    // The 60 added bytes are less than one entry, whose value alone takes 80.
    file.resize(file.size() + 60, 'x');
    const CTokenTable fromFile = CTokenTable::FromBytes(file);
    ASSERT_EQ(fromFile.GetEntries().size(), 2u);
    EXPECT_EQ(fromFile.GetEntries()[1].value, QString(fullValue));
    // The empty name ends a table read from bytes as well: of the three entries one remains.
    EXPECT_EQ(CTokenTable::FromBytes(TableBytes({host[0], host[2], host[3]})).GetEntries().size(), 1u);
}

} // namespace
} // namespace kvx::test
