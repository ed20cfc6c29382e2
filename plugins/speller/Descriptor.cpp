/*
 * Turns the path of a descriptor into a language code and the Hunspell files that serve it.
 * VerifyDescriptor runs the steps in order, reading the start of the file, parsing it strictly and
 * looking for the two files, and stops at the first that fails, with a code that tells which.
 * Nothing is kept between calls, so each one goes to the disk anew.
 */
#include "Descriptor.h"

#include <kvxview/engines/SpellerEngine.h>

#include "NativeFile.h"

#include <QList>

#include <cctype>
#include <filesystem>

namespace kvxspell {

namespace {

constexpr qint64 LongestDescriptor = 4096;
constexpr int LastLanguage = 37;

} // namespace

std::optional<Descriptor> ParseDescriptor(const QByteArray& bytes)
{
    if (bytes.size() > LongestDescriptor || bytes.contains('\0'))
        return std::nullopt;
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines) {
        // Lines may end in CR LF; the split takes only the LF, and a CR left behind would spoil
        // every comparison below.
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.isEmpty() || lines.front() != "KVXSPELL 1")
        return std::nullopt;

    Descriptor descriptor;
    bool haveLanguage = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith("Language=")) {
            const QByteArray value = line.mid(9);
            bool ok = false;
            const int language = value.toInt(&ok);
            // toInt alone would also take a sign or leading blanks, as in "+5", so the first
            // character has to be a digit.
            if (!ok || value.isEmpty() || !std::isdigit(static_cast<unsigned char>(value.front())) || language < 0 ||
                language > LastLanguage)
                return std::nullopt;
            descriptor.language = language;
            haveLanguage = true;
        } else if (line.startsWith("Dictionary=")) {
            // Names are plain ASCII; a folder has no place in one.
            const QByteArray value = line.mid(11);
            for (const char c : value) {
                if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x21 ||
                    static_cast<unsigned char>(c) > 0x7E)
                    return std::nullopt;
            }
            if (value.isEmpty() || value == "." || value == "..")
                return std::nullopt;
            descriptor.dictionary = QString::fromLatin1(value);
        } else if (!line.isEmpty()) {
            return std::nullopt;
        }
    }
    if (!haveLanguage || descriptor.dictionary.isEmpty())
        return std::nullopt;
    return descriptor;
}

QByteArray FindHunspellFiles(const QByteArray& descriptorPath, const QString& dictionary)
{
    // The name is plain ASCII.
    const QByteArray name = dictionary.toLatin1();
    std::error_code error;
    const QByteArray beside =
        QByteArray(std::filesystem::absolute(descriptorPath.constData(), error).parent_path().c_str()) + '/' + name;
    const QByteArray system = "/usr/share/hunspell/" + name;
    for (const QByteArray& base : {beside, system}) {
        // Both files must lie in the same folder: an .aff beside the descriptor is never paired
        // with a .dic of the system.
        if (IsFile(base + ".aff") && IsFile(base + ".dic"))
            return base;
    }
    return {};
}

std::int32_t VerifyDescriptor(const QByteArray& path, Descriptor* descriptor, QByteArray* hunspellBase)
{
    // One byte more than the parser takes, so that a longer file arrives as 4097 bytes and is
    // refused, not cut short and read as if whole.
    const std::optional<QByteArray> bytes = ReadFileStart(path, LongestDescriptor + 1);
    if (!bytes)
        return SPELLER_CANNOT_FIND_DICTIONARY;
    const std::optional<Descriptor> read = ParseDescriptor(*bytes);
    if (!read)
        return SPELLER_INVALID_FORMAT;
    const QByteArray base = FindHunspellFiles(path, read->dictionary);
    if (base.isEmpty())
        return SPELLER_CANNOT_FIND_DICTIONARY;
    // The outputs are written only after every step has passed; a failed call leaves them as they
    // were.
    if (descriptor != nullptr)
        *descriptor = *read;
    if (hunspellBase != nullptr)
        *hunspellBase = base;
    return SPELLER_OK;
}

} // namespace kvxspell
