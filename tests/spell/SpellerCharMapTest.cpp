/*
 * Checks the lookup tables that translate Windows character codes to the engine's codes and back,
 * and the table that marks word characters.
 */
#include "spell/SpellerBinding.h"

#include <gtest/gtest.h>

namespace kvx {
namespace {

TEST(SpellerCharMap, MapsAccentedLettersToTheEnginesCodesAndBack)
{
    const struct {
        unsigned char ansi;
        unsigned char engine;
    } rows[] = {{'a', 'a'},   {0x7F, 0x7F}, {0xE9, 0x82}, {0xC7, 0x80}, {0xD1, 0xA5}, {0xFC, 0x81},
                {0x80, 0x80}, {0x8B, 0xEF}, {0x9F, 0x9F}, {0xD0, 0xD0}, {0xD7, 0xD7}, {0xF7, 0xF7}};
    for (const auto& row : rows)
        EXPECT_EQ(g_SpellerCharMap.toEngine[row.ansi], row.engine) << int(row.ansi);
    EXPECT_EQ(g_SpellerCharMap.fromEngine[0x82], 0xE9);
    // Both 0x80 and 0xC7 lead to the engine's 0x80; the way back settles on the letter.
    EXPECT_EQ(g_SpellerCharMap.fromEngine[0x80], 0xC7);
}

TEST(SpellerCharMap, MarksTheCharactersOfWords)
{
    for (int c = 0; c < 256; ++c) {
        // The range from 0xC0 includes the multiplication sign 0xD7, while the division sign 0xF7
        // is left out.
        const bool word = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xAA ||
                          c == 0xB5 || (c >= 0xC0 && c <= 0xF6) || c >= 0xF8;
        EXPECT_EQ(g_SpellerCharMap.wordCharacter[c], word ? 1 : 0) << c;
    }
}

} // namespace
} // namespace kvx
