/*
 * Checks the byte layout of written fields by reading them back, the lasting failure of a reader
 * that overran, and the conversion of text to Windows-1252 and between line ends. The character
 * table is compared with the iconv tool as an independent source.
 */
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"
#include "platform/memory/Windows1252.h"
#include "tests/support/RunTool.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kvx::test {

TEST(Bytes, FieldsAreLittleEndianAndTextsKeepTheirZero)
{
    ByteWriter writer;
    writer.U8(1);
    writer.I16(-2);
    writer.U32(0);
    writer.Text(u"€1", 4);
    writer.Text(u"long", 3);
    // Offset 3 is past the one-byte and two-byte fields, so this fills in the zero placeholder.
    writer.PatchU32(3, 0x89ABCDEF);
    ASSERT_EQ(writer.Data(), Hex("01 FEFF EFCDAB89 80310000 6C6F00"));

    ByteReader reader(writer.Data());
    EXPECT_EQ(reader.U8(), 1);
    EXPECT_EQ(reader.I16(), -2);
    EXPECT_EQ(reader.U32(), 0x89ABCDEF);
    EXPECT_EQ(reader.Text(4), u"€1");
    EXPECT_EQ(reader.Text(2), u"lo");
    EXPECT_EQ(reader.Remaining(), 1U);
    EXPECT_TRUE(reader.Ok());
}

TEST(Bytes, AReaderThatRanOutStaysFailed)
{
    const Bytes bytes = Hex("01 02 03");
    // Each runs with two bytes left of three. Added to position 1, SIZE_MAX would wrap to 0 and
    // look valid.
    const std::function<void(ByteReader&)> overruns[] = {
        [](ByteReader& reader) { EXPECT_EQ(reader.U32(), 0U); },
        [](ByteReader& reader) { reader.Skip(SIZE_MAX); },
        [](ByteReader& reader) { reader.Seek(4); },
    };
    for (const auto& overrun : overruns) {
        ByteReader reader(bytes);
        reader.Skip(1);
        overrun(reader);
        reader.Seek(0);
        Bytes target = Hex("FF FF");
        reader.Read(target);
        EXPECT_EQ(target, Hex("00 00"));
        EXPECT_FALSE(reader.Ok());
    }
}

TEST(Windows1252, AgreesWithIconvAndKeepsEveryByte)
{
    Bytes all(256);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);

    // CP1252 assigns no character to 81, 8D, 8F, 90 and 9D; the round trip above still covers
    // them.
    for (const std::uint8_t unassigned : Hex("00 81 8D 8F 90 9D"))
        std::erase(all, unassigned);
    const ToolResult iconv = RunTool("iconv", {"-f", "CP1252", "-t", "UTF-8"}, AsChars(all).toByteArray());
    EXPECT_EQ(FromWindows1252(all).toUtf8(), iconv.output);
}

TEST(Windows1252, ForeignCharactersAndLineEnds)
{
    // The emoji is two UTF-16 units but gives one question mark.
    EXPECT_EQ(ToWindows1252(u"aЖ😀\u0080"), Hex("61 3F 3F 3F"));
    EXPECT_FALSE(FitsWindows1252(u"aЖ"));
    EXPECT_TRUE(FitsWindows1252(u"é€"));
    EXPECT_EQ(ToCrLf("a\nb\r\nc\r"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(FromCrLf("a\r\n\r\nb"), "a\n\nb");
}

} // namespace kvx::test
