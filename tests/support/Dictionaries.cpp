/*
 * Writes small dictionary descriptors into a scratch folder and points the program directory
 * setting at it.
 */
#include "tests/support/Dictionaries.h"

#include "res/Settings.h"
#include "support/IniFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {

// Language 2 with "en_GB" gives the lines "Language=2" and "Dictionary=en_GB" after the heading,
// each ended by CR LF.
QByteArray DictionaryDescriptor(int language, const char* hunspellName)
{
    return "KVXSPELL 1\r\nLanguage=" + QByteArray::number(language) + "\r\nDictionary=" + hunspellName + "\r\n";
}

QString UseProgramDirectoryWithDictionaries()
{
    const QString program = ScratchPath("program") + '/';
    WriteTextFile(program + "USENG.SPL", DictionaryDescriptor(1, "en_US"));
    WriteTextFile(program + "UKENG.SPL", DictionaryDescriptor(2, "en_GB"));
    EXPECT_TRUE(g_IniFile.PutString(IniSection::Directories, IniKey::Program, program));
    return program;
}

} // namespace kvx::test
