/*
 * Gives the spelling tests an opened context and turns its calls with output parameters into plain
 * values that can be compared. The constructor has to succeed before Check or Alternates mean
 * anything.
 */
#include "tests/spell/OpenContext.h"

#include "support/IniFile.h"
#include "tests/support/Dictionaries.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kvx::test {

// The folder is declared before the context and so is laid out first. A constructor cannot use
// ASSERT macros, so a failed opening is recorded and the test goes on.
OpenContext::OpenContext(int language) : folder(UseProgramDirectoryWithDictionaries())
{
    EXPECT_TRUE(g_IniFile.PutInt(IniSection::Speller, IniKey::DictionaryLanguage, language));
    EXPECT_EQ(context.Open(), 0);
    EXPECT_TRUE(context.IsOpen());
}

OpenContext::Flag OpenContext::Check(const QByteArray& text)
{
    Flag flag;
    std::int32_t third = 0;
    flag.code = context.CheckText(text.constData(), &flag.offset, &flag.length, &third);
    return flag;
}

std::vector<std::pair<std::int32_t, QByteArray>> OpenContext::Alternates(const QByteArray& word)
{
    std::vector<std::pair<std::int32_t, QByteArray>> alternates;
    std::int32_t code = context.GetFirstAlternate(word.constData());
    while (true) {
        alternates.emplace_back(code, code == SPELLER_ALTERNATE_RETURNED
                                          ? QByteArray(context.GetAlternateRequest()->alternate)
                                          : QByteArray());
        // The last code is kept with an empty text, so two alternates give three entries. The
        // limit ends a sequence that never finishes, after 1001 entries.
        if (code != SPELLER_ALTERNATE_RETURNED || alternates.size() > 1000)
            break;
        code = context.GetNextAlternate(word.constData());
    }
    return alternates;
}

void PrintTo(const OpenContext::Flag& flag, std::ostream* out)
{
    *out << "code " << flag.code << " at " << flag.offset << " length " << flag.length;
}

} // namespace kvx::test
