#include "bench/Bench.h"
#include "spell/SpellContext.h"
#include "support/IniFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <hunspell/hunspell.hxx>

#include <array>
#include <cstdlib>
#include <string>

namespace kvx {
namespace {

constexpr std::array CorrectWords{"the",    "quick",    "brown",  "fox",     "jumps",   "over",   "lazy",   "dog",
                                  "please", "receive",  "this",   "fax",     "from",    "our",    "office", "before",
                                  "noon",   "tomorrow", "with",   "every",   "page",    "signed", "and",    "dated",
                                  "thank",  "you",      "kindly", "regards", "invoice", "number", "total",  "amount"};

/// `count` words, one of every `misspeltEvery` not a word (none for 0), with a paragraph break now and then.
QString Text(int count, int misspeltEvery)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i != 0)
            text += i % 12 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
        const bool misspelt = misspeltEvery != 0 && i % misspeltEvery == misspeltEvery - 1;
        text += misspelt ? QStringLiteral("recieve") : QString::fromLatin1(CorrectWords[i % CorrectWords.size()]);
    }
    return text;
}

/// A context on Debian's US dictionary, in a folder of the benchmark's own.
class Context {
public:
    Context()
    {
        // Settings of the benchmark's own, never the user's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
        const QString folder = m_folder.path() + '/';
        QFile descriptor(folder + "USENG.SPL");
        if (!descriptor.open(QIODevice::WriteOnly) ||
            descriptor.write("KVXSPELL 1\r\nLanguage=1\r\nDictionary=en_US\r\n") < 0)
            std::abort();
        descriptor.close();
        (void)g_IniFile.PutString(IniSection::Speller, IniKey::DictionaryFolder, folder);
        (void)g_IniFile.PutInt(IniSection::Speller, IniKey::DictionaryLanguage, 1);
        if (m_context.Open() != 0)
            std::abort();
    }

    /// Checks the widget's text as the spelling dialog does: its block once, then from each flag on to the end.
    int CheckToTheEnd(const QString& text)
    {
        const QByteArray block = ToSpellerText(text);
        int flags = 0;
        std::int32_t from = 0;
        while (true) {
            std::int32_t offset = 0, length = 0, third = 0;
            const std::int32_t code = m_context.CheckText(QByteArrayView(block).sliced(from), &offset, &length, &third);
            if (code == 0)
                return flags;
            ++flags;
            from += offset + length;
        }
    }

private:
    QTemporaryDir m_folder;
    CSpellContext m_context;
};

KVX_BENCHMARK(SpellingATextBox)
{
    Context context;
    const QString text = Text(5'000, 0);
    std::vector<std::string> words;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    Hunspell hunspell("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
    const double ratio = bench::TimeRatio(
        [&] {
            if (context.CheckToTheEnd(text) != 0)
                std::abort();
        },
        [&] {
            for (const std::string& word : words) {
                if (!hunspell.spell(word))
                    std::abort();
            }
        });
    bench::Report("checking 5,000 correct words / Hunspell's spell on each", ratio, bench::AtMost(2));
}

KVX_BENCHMARK(SpellingStepByStep)
{
    Context context;
    const QString many = Text(20'000, 20);
    const QString few = Text(2'000, 20);
    const double ratio =
        bench::TimeRatio([&] { (void)context.CheckToTheEnd(many); }, [&] { (void)context.CheckToTheEnd(few); }, 7);
    bench::Report("checking step by step 20,000 words / 2,000, one in 20 flagged", ratio, bench::AtMost(12));
}

} // namespace
} // namespace kvx
