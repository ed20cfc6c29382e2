#include "Descriptor.h"

#include <kvxview/engines/SpellerEngine.h>

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cctype>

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

QString FindHunspellFiles(const QString& descriptorPath, const QString& dictionary)
{
    const QString beside = QFileInfo(descriptorPath).absolutePath() + QLatin1Char('/') + dictionary;
    const QString system = QStringLiteral("/usr/share/hunspell/") + dictionary;
    for (const QString& base : {beside, system}) {
        if (QFileInfo(base + QStringLiteral(".aff")).isFile() && QFileInfo(base + QStringLiteral(".dic")).isFile())
            return base;
    }
    return {};
}

std::int32_t VerifyDescriptor(const QString& path, Descriptor* descriptor, QString* hunspellBase)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return SPELLER_CANNOT_FIND_DICTIONARY;
    const std::optional<Descriptor> read = ParseDescriptor(file.read(LongestDescriptor + 1));
    if (!read)
        return SPELLER_INVALID_FORMAT;
    const QString base = FindHunspellFiles(path, read->dictionary);
    if (base.isEmpty())
        return SPELLER_CANNOT_FIND_DICTIONARY;
    if (descriptor != nullptr)
        *descriptor = *read;
    if (hunspellBase != nullptr)
        *hunspellBase = base;
    return SPELLER_OK;
}

} // namespace kvxspell
