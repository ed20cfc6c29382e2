// A text box checked through Tools > Spelling as a user works the dialog: a word changed, a repeat ignored and a name
// added to the user's own word list, which holds in the next run.

#include "tests/e2e/KelvoxTest.h"

#include <QDir>
#include <QElapsedTimer>

namespace kvx::e2e {
namespace {

const QString ViewerTitle = "Viewer - sample.fxs$";
const QString CheckTitle = "^Spelling$";
const QString DoneTitle = "^Spell Checking$";

class SpellingFlow : public KelvoxTest {
protected:
    /// Shows the annotations of the fax, unless they show already.
    void AnnotationMode() const
    {
        if (View().bars.size() != 2)
            display.Keys({"alt+v", "a"});
        ASSERT_TRUE(WaitFor([&] { return View().bars.size() == 2; })) << "no annotation tools";
    }

    /// Tools > Spelling... over the entire page; gives the Spelling dialog once it shows a word, or 0.
    [[nodiscard]] unsigned long CheckPage() const
    {
        display.Keys({"alt+t", "p"});
        const unsigned long choice = display.WaitForWindow("^Spelling Selection$");
        EXPECT_NE(choice, 0u) << "no choice of what to check";
        // A mnemonic clicks its radio button a moment later.
        if (choice == 0 || !display.Focus(choice))
            return 0;
        display.Keys({"alt+p"});
        if (!display.WaitForStill(choice))
            return 0;
        display.Keys({"Return"});
        const unsigned long dialog = display.WaitForWindow(CheckTitle);
        EXPECT_NE(dialog, 0u) << "no Spelling dialog";
        return dialog != 0 && display.Focus(dialog) && WaitForWord(dialog, {}) ? dialog : 0;
    }

    /// The dialog's top line: the word shown and what is wrong with it. The caret blinks below it, in Change to.
    [[nodiscard]] QImage WordLine(unsigned long dialog) const
    {
        const QRect area = display.WindowArea(dialog);
        return display.Grab(dialog, QRect(0, 0, area.width(), area.height() * 12 / 100));
    }

    /// Waits until the top line shows something other than `before`, and stays so for a while: the next word.
    [[nodiscard]] bool WaitForWord(unsigned long dialog, const QImage& before) const
    {
        QImage last;
        QElapsedTimer quiet;
        return WaitFor([&] {
            const QImage now = WordLine(dialog);
            if (now == before)
                return false;
            if (now != last || !quiet.isValid()) {
                last = now;
                quiet.start();
            }
            return quiet.elapsed() >= 500;
        });
    }

    /// Presses the keys in the Spelling dialog and waits until it shows the next word: the check goes on.
    void Answer(unsigned long dialog, const QStringList& keys) const
    {
        const QImage before = WordLine(dialog);
        display.Keys(keys);
        ASSERT_TRUE(WaitForWord(dialog, before)) << "the dialog stays on its word";
        EXPECT_TRUE(display.FindWindows(DoneTitle).empty()) << "the check ends early";
    }

    /// Presses the keys in the Spelling dialog and answers the message that the check is complete.
    void AnswerLast(const QStringList& keys) const
    {
        display.Keys(keys);
        const unsigned long done = display.WaitForWindow(DoneTitle);
        ASSERT_NE(done, 0u) << "the check does not end";
        ASSERT_TRUE(display.Focus(done));
        display.Keys({"Return"});
        ASSERT_TRUE(display.WaitForNoWindow(DoneTitle));
        EXPECT_TRUE(display.WaitForNoWindow(CheckTitle));
        // The keyboard goes back to the window the check was started from.
        EXPECT_TRUE(WaitFor([&] { return display.Xdotool({"getactivewindow"}) == QString::number(frame); }))
            << "no window has the keyboard after the check";
    }

    /// The text of the first page's annotation records as saved.
    [[nodiscard]] QByteArray FirstPageRecords() const
    {
        const std::vector<test::FaxPage> pages = test::ReadFax(fax);
        return pages.empty()
                   ? QByteArray()
                   : QByteArray(reinterpret_cast<const char*>(pages[0].records.data()), std::ssize(pages[0].records));
    }
};

TEST_F(SpellingFlow, ChangesIgnoresAndAddsAndTheAddedWordHoldsAfterARestart)
{
    Start({fax}, ViewerTitle);
    ASSERT_NE(frame, 0u);
    AnnotationMode();

    // Two words the dictionary does not know, and a word repeated.
    const QPoint boxFrom = OnPage(0.15, 0.6);
    const QPoint boxTo = OnPage(0.85, 0.66);
    ClickButton(1, TextBox);
    display.Drag({boxFrom, boxTo});
    display.Type("Plese send what we had had to Quorvexa");
    const QRect box = QRect(boxFrom, boxTo).translated(-display.WindowArea(frame).topLeft());
    const int inset = DevicePixels(4);
    ASSERT_TRUE(WaitFor([&] { return CountDark(Shot(), box.adjusted(inset, inset, -inset, -inset)) > 30; }))
        << "the text box shows no text";

    const unsigned long dialog = CheckPage();
    ASSERT_NE(dialog, 0u);
    display.Keep(dialog, "spelling-first-word");
    // "Plese": Change to is typed, and Change puts it in.
    display.Keys({"alt+g", "ctrl+a"});
    display.Type("Please");
    Answer(dialog, {"alt+c"});
    // The second "had" is meant: Ignore.
    display.Keep(dialog, "spelling-repeated-word");
    Answer(dialog, {"alt+i"});
    // "Quorvexa" is a name: Add keeps it in the user's word list, a line of its own, the dialog stays on it, and Ignore
    // ends the check.
    display.Keep(dialog, "spelling-added-word");
    const QImage added = WordLine(dialog);
    display.Keys({"alt+d"});
    QFile list(QDir(home).filePath(".local/share/kelvox/dictionaries/user.DCT"));
    ASSERT_TRUE(WaitFor([&] {
        list.close();
        return list.open(QIODevice::ReadOnly) && list.readAll().replace('\r', "").split('\n').contains("Quorvexa");
    })) << "the user's word list does not hold the word";
    EXPECT_EQ(WordLine(dialog), added);
    EXPECT_TRUE(display.FindWindows(DoneTitle).empty()) << "Add moves on";
    AnswerLast({"alt+i"});

    // The box ends its editing, and the page is saved.
    ClickButton(1, Select);
    display.Click(OnPage(0.5, 0.9));
    const QByteArray before = FaxBytes();
    display.Keys({"ctrl+s"});
    ASSERT_TRUE(WaitFor([&] { return FaxBytes() != before; })) << "Save writes nothing";
    const QByteArray records = FirstPageRecords();
    EXPECT_TRUE(records.contains("Please send what we had had to Quorvexa")) << records.toStdString();
    EXPECT_FALSE(records.contains("Plese"));
    display.Keys({"alt+f", "x"});
    ASSERT_EQ(kelvox->WaitForExit(), 0);

    // In the next run the repeat, ignored once, is found again, and the name is not.
    Start({fax}, ViewerTitle);
    ASSERT_NE(frame, 0u);
    AnnotationMode();
    const unsigned long again = CheckPage();
    ASSERT_NE(again, 0u);
    display.Keep(again, "spelling-after-restart");
    AnswerLast({"alt+i"});
    display.Keys({"alt+f", "x"});
    EXPECT_EQ(kelvox->WaitForExit(), 0);
    EXPECT_TRUE(FirstPageRecords().contains("Please send what we had had to Quorvexa"));
}

} // namespace
} // namespace kvx::e2e
