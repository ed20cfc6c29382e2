#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "bench/Bench.h"
#include "spell/CheckReplace.h"
#include "spell/SpellContext.h"
#include "spell/SpellText.h"
#include "support/IniFile.h"
#include "tests/annot/PlainView.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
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

    /// Checks the control's text as the spelling dialog loads it: its block once, then from each flag on to the end.
    int CheckToTheEnd(CRtfCtl& control)
    {
        const QByteArray block = ToSpellerText(SpellTextOf(&control)->Text());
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

    CSpellContext& Get() { return m_context; }

private:
    QTemporaryDir m_folder;
    CSpellContext m_context;
};

/// A text box being edited in a plain view, its control holding `text`.
class EditedBox {
public:
    explicit EditedBox(const QString& text)
    {
        m_box.SetText(text);
        m_view.window.show();
        m_box.BeginEdit(m_view);
    }

    [[nodiscard]] CRtfCtl& Control() { return *m_box.GetTextControl(); }

private:
    test::PlainDocument m_document;
    test::PlainView m_view{m_document};
    CTextBox& m_box = m_document.layer.Emplace<CTextBox>(CRect{10, 10, 390, 290}, &m_document);
};

/// Answers each window that opens while it lives, as a user who ignores every word that the Spelling dialog flags:
/// the dialog is pressed Ignore until it ends, the completion's message box is closed.
class IgnoringUser : public QObject {
public:
    IgnoringUser() { qApp->installEventFilter(this); }
    ~IgnoringUser() override { qApp->removeEventFilter(this); }

    /// How many words the dialog has shown.
    int flags = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            const QPointer<QWidget> window(static_cast<QWidget*>(watched));
            QMetaObject::invokeMethod(
                this, [this, window] { Answer(window); }, Qt::QueuedConnection);
        }
        return false;
    }

    void Answer(QWidget* window)
    {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            box->done(QMessageBox::Ok);
        } else if (auto* dialog = qobject_cast<RCheckReplace*>(window)) {
            QPushButton* ignore = dialog->Button(QStringLiteral("&Ignore"));
            while (dialog->isVisible()) {
                ++flags;
                ignore->click();
            }
        }
    }
};

/// The Spelling dialog over `control`, run to its completion by a user who ignores every flagged word; returns how
/// many words were flagged.
int IgnoreEveryFlag(CSpellContext& context, QWidget& control)
{
    const IgnoringUser user;
    RCheckReplace dialog(nullptr, &control, context);
    (void)dialog.DoModal();
    return user.flags;
}

KVX_BENCHMARK(SpellingATextBox)
{
    Context context;
    const QString text = Text(5'000, 0);
    EditedBox box(text);
    std::vector<std::string> words;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    Hunspell hunspell("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
    const double ratio = bench::TimeRatio(
        [&] {
            if (context.CheckToTheEnd(box.Control()) != 0)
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
    EditedBox many(Text(20'000, 20));
    EditedBox few(Text(2'000, 20));
    if (IgnoreEveryFlag(context.Get(), few.Control()) != 100)
        std::abort();
    const double ratio = bench::TimeRatio([&] { (void)IgnoreEveryFlag(context.Get(), many.Control()); },
                                          [&] { (void)IgnoreEveryFlag(context.Get(), few.Control()); }, 7);
    bench::Report("the Spelling dialog ignoring each flag, 20,000 words / 2,000, one in 20 flagged", ratio,
                  bench::AtMost(12));
}

KVX_BENCHMARK(SpellingAHostsTextStepByStep)
{
    Context context;
    QPlainTextEdit many(Text(20'000, 20));
    QPlainTextEdit few(Text(2'000, 20));
    many.show();
    few.show();
    if (IgnoreEveryFlag(context.Get(), few) != 100)
        std::abort();
    const double ratio = bench::TimeRatio([&] { (void)IgnoreEveryFlag(context.Get(), many); },
                                          [&] { (void)IgnoreEveryFlag(context.Get(), few); }, 7);
    bench::Report("the same over a host's plain text widget, 20,000 words / 2,000", ratio, bench::AtMost(12));
}

} // namespace
} // namespace kvx
