/*
 * Drives the spelling dialogs as a user would, by clicking their buttons and reading their labels,
 * and then checks the host widget, the context and the files. Each ExpectDialog hands over the
 * steps for a dialog before the call that opens it, because that call returns only after the
 * dialog has ended. SpellCheckRtfCtl leads to the check dialog and RunSpellingOptions to the
 * property sheet. Choices that outlast a dialog travel through g_IniFile, so later contexts and
 * dialogs in a test start from what earlier ones stored.
 */
#include "res/Settings.h"
#include "spell/CheckReplace.h"
#include "spell/SpellContext.h"
#include "spell/SpellOptions.h"
#include "support/IniFile.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Dictionaries.h"
#include "tests/support/Input.h"
#include "tests/support/NativeFiles.h"
#include "tests/support/TestFiles.h"

#include <kvxview/Spelling.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <utility>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

/// A program directory with the American and British dictionaries.
class SpellingDialogs : public testing::Test {
protected:
    // Runs anew for each test, so no word list or dictionary file carries over from another.
    SpellingDialogs() { program = UseProgramDirectoryWithDictionaries(); }

    // Returns void because ASSERT_NE leaves the function by a plain return. After a missing button
    // only Press ends; the caller's steps go on. Labels are given with their ampersand, as the
    // button holds them.
    static void Press(RCheckReplace& dialog, const char* label)
    {
        QPushButton* button = dialog.Button(QString::fromLatin1(label));
        ASSERT_NE(button, nullptr) << label;
        button->click();
    }

    // Ends in a separator, so file names are appended to it directly.
    QString program;
};

TEST_F(SpellingDialogs, AHostsPlainTextIsCorrectedInPlace)
{
    QPlainTextEdit host(u"Pleese pay"_qs);
    host.show();
    ExpectDialog<RCheckReplace>([](RCheckReplace& dialog) {
        EXPECT_EQ(dialog.WordLabel().text(), "Pleese");
        Press(dialog, "&Suggest");
        EXPECT_EQ(dialog.ChangeTo().text(), "Please");
        // Has to be set up before the press: changing the only wrong word finishes the check, and
        // the message box appears while the click is still running.
        ExpectMessageBox("The spell check is complete.");
        Press(dialog, "&Change");
    });
    EXPECT_EQ(SpellCheckRtfCtl(&host), 0);
    EXPECT_EQ(host.toPlainText(), "Please pay");

    // Nothing opens for a handle that names no live widget.
    EXPECT_EQ(SpellCheckRtfCtl(nullptr), 0);
    // The pointer now names freed memory, so the call has to find out that no such widget lives
    // without reading through it.
    auto* gone = new QPlainTextEdit(u"Pleese"_qs);
    delete gone;
    EXPECT_EQ(SpellCheckRtfCtl(gone), 0);
}

TEST_F(SpellingDialogs, AlwaysSuggestFillsChangeToAndAWordWithoutSuggestionsSaysSo)
{
    QLineEdit host(u"Pleese xyzzyq recieve"_qs);
    host.show();
    ExpectDialog<RCheckReplace>([](RCheckReplace& dialog) {
        EXPECT_FALSE(dialog.AlwaysSuggest().isChecked());
        // Ticking the box acts on the word already shown, not just on those to come.
        dialog.AlwaysSuggest().click();
        EXPECT_EQ(dialog.ChangeTo().text(), "Please");
        Press(dialog, "&Ignore");
        EXPECT_EQ(dialog.WordLabel().text(), "xyzzyq");
        EXPECT_EQ(dialog.StatusLine().text(), "0 words suggested");
        EXPECT_EQ(dialog.Suggestions().count(), 0);
        // Each word that follows arrives with its own first suggestion.
        Press(dialog, "&Ignore");
        EXPECT_EQ(dialog.WordLabel().text(), "recieve");
        EXPECT_EQ(dialog.ChangeTo().text(), "receive");
        EXPECT_EQ(dialog.Suggestions().currentItem()->text(), "receive");
        // Check on an empty Change to answers as the speller does.
        dialog.ChangeTo().clear();
        Press(dialog, "Chec&k");
        // The edit page of the options answers an empty word differently, with "Unknown word."
        EXPECT_EQ(dialog.StatusLine().text(), "Spelling is correct.");
        ClickButton(dialog, "Done");
    });
    EXPECT_EQ(SpellCheckRtfCtl(&host), 0);

    // The flag is kept with the settings, so the next check starts with it.
    ExpectDialog<RCheckReplace>([](RCheckReplace& dialog) {
        EXPECT_TRUE(dialog.AlwaysSuggest().isChecked());
        // The first check changed nothing in the host, and its Ignore does not last, so the same
        // first word comes up again.
        EXPECT_EQ(dialog.ChangeTo().text(), "Please");
        ClickButton(dialog, "Done");
    });
    EXPECT_EQ(SpellCheckRtfCtl(&host), 0);
}

TEST_F(SpellingDialogs, ChangeOnAWordTooLongMovesOnAndKeepsTheText)
{
    // Nothing is shown of such a word, so Change and Change All have no replacement for it.
    const QString text = QString(64, u'a') + u" "_qs + QString(70, u'b') + u" Pleese"_qs;
    QPlainTextEdit host(text);
    host.show();
    ExpectDialog<RCheckReplace>([](RCheckReplace& dialog) {
        EXPECT_EQ(dialog.StatusLine().text(), "The word is too long.");
        EXPECT_EQ(dialog.ChangeTo().text(), "");
        // An empty Change to must not be taken as a replacement, which would delete the word.
        // Change goes on from the 64 letters to the 70, which give the same message, and Change
        // All goes on from there to Pleese.
        Press(dialog, "&Change");
        EXPECT_EQ(dialog.StatusLine().text(), "The word is too long.");
        Press(dialog, "C&hange All");
        EXPECT_EQ(dialog.WordLabel().text(), "Pleese");
        ClickButton(dialog, "Done");
    });
    EXPECT_EQ(SpellCheckRtfCtl(&host), 0);
    EXPECT_EQ(host.toPlainText(), text);
}

TEST_F(SpellingDialogs, TheDialogEndsWhenItsTextWidgetIsDestroyedUnderIt)
{
    QWidget owner;
    owner.show();
    auto* host = new QPlainTextEdit(u"Pleese pay"_qs);
    host->show();
    // The owner is a separate widget, so the dialog's parent outlives the text widget that is
    // deleted.
    CSpellContext context(&owner);
    ASSERT_EQ(context.Open(), SPELLER_OK);
    // Built directly and not through SpellCheckRtfCtl, so that the result of DoModal can be
    // checked.
    RCheckReplace dialog(&owner, host, context);
    ExpectDialog<RCheckReplace>([&host](RCheckReplace& shown) {
        EXPECT_EQ(shown.WordLabel().text(), "Pleese");
        // The pointer is cleared in the outer variable before the widget goes, so nothing later
        // can use it by mistake.
        delete std::exchange(host, nullptr);
        // Ended, with no completion announced.
        EXPECT_FALSE(shown.isVisible());
    });
    // The loop has to end by itself here, as no button was pressed; false is the answer for a
    // check cut short.
    EXPECT_FALSE(dialog.DoModal());
}

TEST_F(SpellingDialogs, TheDialogMovesOffTheTextItShows)
{
    // A wide strip at the top of the screen, under where the dialog would be centred.
    QPlainTextEdit host(u"Pleese pay"_qs);
    // Without a frame the geometry set below is that of the whole window, with no title bar to
    // shift the text.
    host.setWindowFlag(Qt::FramelessWindowHint);
    const QRect screen = host.screen()->geometry();
    host.setGeometry(screen.left(), screen.top(), screen.width(), screen.height() / 3);
    host.show();
    ExpectDialog<RCheckReplace>([&host](RCheckReplace& dialog) {
        // Brought to screen coordinates, in which frameGeometry of the dialog is given as well.
        const QRect control(host.mapToGlobal(QPoint(0, 0)), host.size());
        EXPECT_FALSE(dialog.frameGeometry().intersects(control));
        ClickButton(dialog, "Done");
    });
    EXPECT_EQ(SpellCheckRtfCtl(&host), 0);
}

TEST_F(SpellingDialogs, AnagramsAloneIsStoredAsTheBitItSharesWithWildCards)
{
    {
        CSpellContext context;
        ASSERT_EQ(context.Open(), SPELLER_OK);
        // Starts from no methods at all, so the value read later comes from the one box that is
        // clicked.
        context.SetCorrectionMethods(0);
        ExpectDialog<CSpellOptionPropSheet>([](CSpellOptionPropSheet& sheet) {
            ClickTab(sheet, "Correction Options");
            RCorrectionMethods& methods = sheet.Methods();
            for (const char* label : {"&Wild cards", "A&nagrams", "&Case accent", "&OCR rules"})
                EXPECT_FALSE(methods.Box(QString::fromLatin1(label))->isChecked()) << label;
            methods.Box("A&nagrams")->click();
            ClickButton(sheet, "OK");
        });
        RunSpellingOptions(nullptr, context, {});
        // Wild cards and anagrams share bit 1, so the stored value cannot tell which of them was
        // ticked. That is why both boxes are checked when the sheet opens again below.
        EXPECT_EQ(context.GetCorrectionMethods(), 1);
    }
    // The default of -1 tells a setting that was never written from a stored value.
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Speller, IniKey::CorrectionMethods, -1), 1);
    // A second context, which can know the value only from the settings.
    CSpellContext next;
    ASSERT_EQ(next.Open(), SPELLER_OK);
    EXPECT_EQ(next.GetCorrectionMethods(), 1);
    ExpectDialog<CSpellOptionPropSheet>([](CSpellOptionPropSheet& sheet) {
        EXPECT_TRUE(sheet.Methods().Box("&Wild cards")->isChecked());
        EXPECT_TRUE(sheet.Methods().Box("A&nagrams")->isChecked());
        EXPECT_FALSE(sheet.Methods().Box("&Run on words")->isChecked());
        // Cancel drops what was not applied.
        sheet.Methods().Box("&Run on words")->click();
        ClickButton(sheet, "Cancel");
    });
    RunSpellingOptions(nullptr, next, {});
    EXPECT_EQ(next.GetCorrectionMethods(), 1);
}

TEST_F(SpellingDialogs, ApplyPutsTheCorrectionMethodsIntoEffectOnceOneIsChanged)
{
    CSpellContext context;
    ASSERT_EQ(context.Open(), SPELLER_OK);
    context.SetCorrectionMethods(0);
    ExpectDialog<CSpellOptionPropSheet>([&context](CSpellOptionPropSheet& sheet) {
        // The button comes from the sheet's own button box, and must start disabled because
        // nothing has been changed yet.
        QPushButton* apply = sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply);
        ASSERT_NE(apply, nullptr);
        EXPECT_FALSE(apply->isEnabled());
        // A change of dictionary is made at once and leaves nothing to apply.
        auto* dictionaries = dynamic_cast<RDictionary*>(sheet.GetPage(0));
        ASSERT_NE(dictionaries, nullptr);
        const int british = dictionaries->MainList().findText("UKENG.SPL");
        dictionaries->MainList().setCurrentIndex(british);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // test emits it itself.
        emit dictionaries->MainList().activated(british);
        EXPECT_EQ(dictionaries->LanguageLabel().text(), "UK English");
        EXPECT_FALSE(apply->isEnabled());

        ClickTab(sheet, "Correction Options");
        sheet.Methods().Box("&Phonetic alternatives")->click();
        EXPECT_TRUE(apply->isEnabled());
        // The tick stays in the page until Apply: the context still has 0 here and has 0x20 after
        // the click.
        EXPECT_EQ(context.GetCorrectionMethods(), 0);
        apply->click();
        EXPECT_EQ(context.GetCorrectionMethods(), 0x20);
        EXPECT_FALSE(apply->isEnabled());
        // A second change after Apply, so that Cancel has something to drop while 0x20 stays.
        sheet.Methods().Box("&Run on words")->click();
        ClickButton(sheet, "Cancel");
    });
    RunSpellingOptions(nullptr, context, {});
    // Cancel drops only what was not applied.
    EXPECT_EQ(context.GetCorrectionMethods(), 0x20);
}

TEST_F(SpellingDialogs, DictionarySelectionListsTheProgramDirectory)
{
    // A descriptor whose name is in small letters is found and listed as it is.
    QFile::rename(program + "USENG.SPL", program + "useng.spl");
    WriteTextFile(program + "user.DCT", "Kelvox\r\n");
    WriteTextFile(program + "SkipList.dct", "");
    // Lists no dictionary, but the page goes by file names and shows it; it is turned down only
    // when chosen.
    WriteTextFile(program + "notes.spl", "my words\r\n");
    CSpellContext context;
    ASSERT_EQ(context.Open(), SPELLER_OK);
    ExpectDialog<CSpellOptionPropSheet>([](CSpellOptionPropSheet& sheet) {
        auto* page = dynamic_cast<RDictionary*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        QStringList mains;
        for (int index = 0; index < page->MainList().count(); ++index)
            mains.append(page->MainList().itemText(index));
        // Sorted without regard to case. By byte value UKENG.SPL would come first, as capitals lie
        // before small letters.
        EXPECT_THAT(mains, testing::ElementsAre("notes.spl", "UKENG.SPL", "useng.spl"));
        // The skip list is left out whatever the case of its name, here SkipList.dct.
        for (int index = 0; index < page->UserList().count(); ++index)
            EXPECT_NE(page->UserList().itemText(index).toLower(), "skiplist.dct");
        EXPECT_EQ(page->MainList().currentText(), "useng.spl");
        EXPECT_EQ(page->UserList().currentText(), "user.DCT");
        EXPECT_EQ(page->LanguageLabel().text(), "US English");

        page->MainList().setCurrentIndex(1);
        emit page->MainList().activated(1);
        EXPECT_EQ(page->MainList().currentText(), "UKENG.SPL");
        EXPECT_EQ(page->LanguageLabel().text(), "UK English");
        // A file that is no dictionary is passed over: the open one stays, and stays shown.
        page->MainList().setCurrentIndex(0);
        // Index 0 is notes.spl. The choice fails and the box has to go back to UKENG.SPL, so that
        // it never shows a dictionary that is not in use.
        emit page->MainList().activated(0);
        EXPECT_EQ(page->MainList().currentText(), "UKENG.SPL");
        EXPECT_EQ(page->LanguageLabel().text(), "UK English");
        ClickButton(sheet, "Cancel");
    });
    RunSpellingOptions(nullptr, context, {});
    // Cancel keeps a change of dictionary.
    std::int32_t offset = 0;
    std::int32_t length = 0;
    std::int32_t third = 0;
    // The British dictionary is still in effect: "colour" passes and "color" does not.
    EXPECT_EQ(context.CheckText("colour", &offset, &length, &third), SPELLER_OK);
    EXPECT_EQ(context.CheckText("color", &offset, &length, &third), SPELLER_WORD_NOT_FOUND);

    const QString empty = ScratchPath("empty") + '/';
    QDir().mkpath(empty);
    // The context stays open while the program directory changes under it, so the next sheet shows
    // that the lists come from the present setting, with "None" where no dictionary is found.
    ASSERT_TRUE(g_IniFile.PutString(IniSection::Directories, IniKey::Program, empty));
    ExpectDialog<CSpellOptionPropSheet>([](CSpellOptionPropSheet& sheet) {
        auto* page = dynamic_cast<RDictionary*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->MainList().count(), 0);
        EXPECT_EQ(page->LanguageLabel().text(), "None");
        ClickButton(sheet, "Cancel");
    });
    RunSpellingOptions(nullptr, context, {});

    // A folder whose name is not UTF-8 is listed as well.
    const NativeFolder foreign("W\xF6rter");
    // Written through native names, because a QString cannot be relied on to carry the lone byte
    // 0xF6 to the file system.
    WriteNativeFile(foreign.Native("USENG.SPL"), AsBytes(DictionaryDescriptor(1, "en_US")));
    WriteNativeFile(foreign.Native("words.DCT"), AsBytes("Kelvox\r\n"));
    ASSERT_TRUE(g_IniFile.PutString(IniSection::Directories, IniKey::Program, foreign.Path()));
    ExpectDialog<CSpellOptionPropSheet>([](CSpellOptionPropSheet& sheet) {
        auto* page = dynamic_cast<RDictionary*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->MainList().count(), 1);
        EXPECT_EQ(page->MainList().itemText(0), "USENG.SPL");
        ASSERT_EQ(page->UserList().count(), 1);
        EXPECT_EQ(page->UserList().itemText(0), "words.DCT");
        ClickButton(sheet, "Cancel");
    });
    RunSpellingOptions(nullptr, context, {});
}

TEST_F(SpellingDialogs, EditUserDictionaryAddsListsAndRemovesWords)
{
    CSpellContext context;
    ASSERT_EQ(context.Open(), SPELLER_OK);
    ExpectDialog<CSpellOptionPropSheet>([](CSpellOptionPropSheet& sheet) {
        auto* page = dynamic_cast<REditUser*>(sheet.GetPage(2));
        ASSERT_NE(page, nullptr);
        ClickTab(sheet, "Edit User Dictionary");
        // The word handed to RunSpellingOptions below is put into the box.
        EXPECT_EQ(page->WordBox().text(), "receive");
        // No row of the list is selected yet, so there is nothing to remove.
        EXPECT_FALSE(page->RemoveButton().isEnabled());
        page->CheckButton().click();
        EXPECT_EQ(page->StatusLine().text(), "Spelling is correct.");

        // Being correct already does not keep a word from being added: the main dictionary and the
        // user's list are separate.
        page->AddButton().click();
        EXPECT_EQ(page->StatusLine().text(), "The word has been added.");
        page->WordBox().setText("Kelvox");
        page->AddButton().click();
        // Asserted, because item returns null for a missing row and the lines below read through
        // it.
        ASSERT_EQ(page->WordList().count(), 2);
        EXPECT_EQ(page->WordList().item(0)->text(), "receive");
        EXPECT_EQ(page->WordList().item(1)->text(), "Kelvox");

        // Selecting a row copies its word to the box, from where Remove takes effect.
        page->WordList().setCurrentRow(0);
        EXPECT_EQ(page->WordBox().text(), "receive");
        page->RemoveButton().click();
        EXPECT_EQ(page->StatusLine().text(), "The word has been removed.");
        ASSERT_EQ(page->WordList().count(), 1);
        page->WordBox().setText("receive");
        page->CheckButton().click();
        // Only the list's own entry went away; the main dictionary still knows the word.
        EXPECT_EQ(page->StatusLine().text(), "Spelling is correct.");
        page->WordBox().clear();
        page->CheckButton().click();
        EXPECT_EQ(page->StatusLine().text(), "Unknown word.");
        ClickButton(sheet, "OK");
    });
    RunSpellingOptions(nullptr, context, "receive");
}

TEST_F(SpellingDialogs, AWordListThatIsNoListIsLeftAsItIsAndAddSaysWhy)
{
    QByteArray noise(600, '\0');
    // 73 is odd, so each run of 256 bytes holds every value once, zero included, which no word
    // list would.
    for (int index = 0; index < noise.size(); ++index)
        noise[index] = static_cast<char>((index * 73 + 11) % 256);
    WriteTextFile(program + "user.DCT", noise);
    QLineEdit host(u"Kelvox"_qs);
    host.show();
    ExpectDialog<RCheckReplace>([](RCheckReplace& dialog) {
        EXPECT_EQ(dialog.WordLabel().text(), "Kelvox");
        // The list never opened, so Add fails with -1 and shows the text for that code. The box
        // has to be expected before the press that brings it up.
        ExpectMessageBox(CSpellContext::GetErrorText(-1));
        Press(dialog, "A&dd");
        ClickButton(dialog, "Done");
    });
    EXPECT_EQ(SpellCheckRtfCtl(&host), 0);
    // Neither the failed opening nor the failed addition may touch the file, which could be
    // something the user wants to keep.
    EXPECT_EQ(ReadTextFile(program + "user.DCT"), noise);
}

} // namespace
} // namespace kvx::test
