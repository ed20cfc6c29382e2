/*
 * Checks field tokens, number parsing and run-length packing with small tables of inputs and
 * expected results.
 */
#include "support/TextUtilities.h"
#include "support/FieldTokens.h"
#include "support/RunLength.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {

TEST(TextUtilities, FieldTokens)
{
    // Doubled signs pair off from the left: "@@@D" leaves "@D", a token, while "@@D" leaves a
    // plain "D".
    for (const QString text : {"@D", "a @@@D"})
        EXPECT_TRUE(ContainsFieldToken(text)) << qPrintable(text);
    for (const QString text : {"", "@@", "@@D", "a@", "@@@"})
        EXPECT_FALSE(ContainsFieldToken(text)) << qPrintable(text);

    for (const auto& [id, token] : {std::pair{12289, "@D"}, {12291, "@N"}, {12311, "@W"}, {12288, ""}, {12312, ""}})
        EXPECT_EQ(LookupFieldToken(id).token, token) << id;
    EXPECT_EQ(LookupFieldToken(12311).width, 71);
    EXPECT_EQ(LookupFieldToken(1).width, 0);
}

TEST(TextUtilities, NumbersEndAtTheFirstOtherCharacterAndNeverWrap)
{
    // A minus sign is already a character other than a digit, so "-1" gives 0. A number too large
    // stops at 32767.
    for (const auto& [text, value] : {std::pair{"12x", 12}, {"10.5", 10}, {"-1", 0}, {"", 0}, {"99999999999", 32767}})
        EXPECT_EQ(ParseDecimalNumber(QString(text)), value) << text;
}

TEST(RunLength, PacksAndUnpacks)
{
    // A run is a count and a value, and a count ends at 255, so 300 zeros become 255 (FF) and 45
    // (2D).
    const std::pair<Bytes, Bytes> cases[] = {
        {Bytes(300, 0), Hex("FF 00 2D 00")}, {Bytes(255, 7), Hex("FF 07")}, {Hex("01 02"), Hex("01 01 01 02")}, {}};
    for (const auto& [plain, packed] : cases) {
        EXPECT_EQ(RunLengthEncode(plain), packed);
        Bytes unpacked(plain.size(), 0xAA);
        EXPECT_EQ(RunLengthDecode(packed, unpacked), plain.size());
        EXPECT_EQ(unpacked, plain);
    }

    Bytes small(3);
    // Two 1s leave room for one more byte, so the run of 255 is cut to a single 2 and the last
    // pair is not used.
    EXPECT_EQ(RunLengthDecode(Hex("02 01 FF 02 09"), small), 3U);
    EXPECT_EQ(small, Hex("01 01 02"));
}

} // namespace kvx::test
