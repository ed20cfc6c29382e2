#pragma once

#include <QString>

namespace kvx::test {

/// Makes the folder "program" of the scratch folder the program directory, with the American (USENG.SPL) and the
/// British (UKENG.SPL) dictionary over the system's Hunspell files, and returns it with its final separator.
QString UseProgramDirectoryWithDictionaries();

/// The text of a dictionary descriptor for a language code and a Hunspell dictionary such as "en_GB".
QByteArray DictionaryDescriptor(int language, const char* hunspellName);

} // namespace kvx::test
