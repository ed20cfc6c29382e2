/*
 * Runs the spell check as a user would, from the Tools menu through its dialogs, on a fax that
 * Open writes with one text box for each string. Check queues the answers to both dialogs and then
 * chooses the menu item, so the test's own steps run inside that call, while the dialog is open.
 * Afterwards the tests look at the texts, at which boxes are still being edited, and at the saved
 * fax, the user's word list and the settings. One test checks a plain text editor instead of boxes
 * and opens the checking dialog directly.
 */
#include "annot/AnnotList.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "doc/pages/BasePage.h"
#include "platform/docview/Application.h"
#include "platform/window/Messaging.h"
#include "platform/window/RegisteredMessage.h"
#include "res/Commands.h"
#include "res/Settings.h"
#include "res/Strings.h"
#include "spell/CheckReplace.h"
#include "spell/SpellContext.h"
#include "spell/SpellSelection.h"
#include "support/IniFile.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Dictionaries.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/Input.h"
#include "tests/support/TestFiles.h"
#include "view/frames/ViewFrame.h"
#include "view/views/Group3View.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <utility>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using testing::IsSupersetOf;

QStringList Items(const QListWidget& list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items.append(list.item(row)->text());
    return items;
}

/// A fax whose first page holds text boxes from its file, in the viewer's own frame and view, with the American
/// and British dictionaries in the program directory.
class Spelling : public testing::Test {
protected:
    Spelling()
    {
        InstallCommandTable();
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, CViewFrame, CGroup3View>());
        // The template is handed over in the next line, so a plain pointer is kept for opening
        // documents later.
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
        program = UseProgramDirectoryWithDictionaries();
    }

    void Open(const std::vector<QString>& texts)
    {
        CAnnotList layer;
        int top = 100;
        for (const QString& text : texts) {
            // Each box is 300 high and starts 400 below the last one, so they never overlap: 100
            // to 400, then 500 to 800.
            layer.Emplace<CTextBox>(CRect{100, top, 1200, top + 300}, nullptr).SetText(text);
            top += 400;
        }
        path = WriteFax("spelt.fxs",
                        {FaxPage{.recordCount = static_cast<int>(texts.size()), .records = RecordsOf(layer)}});
        document = dynamic_cast<CGroup3Doc*>(viewer->OpenDocumentFile(path, true));
        ASSERT_NE(document, nullptr);
        frame = dynamic_cast<CViewFrame*>(document->GetMyDangFrame());
        view = document->FindView<CGroup3View>();
        frame->resize(1000, 700);
        ChooseMenuItem(*frame, "View/Annotation");
        Activate(*view);
        ProcessEvents();
        // These are the boxes the document read from the file, not the ones built above, which go
        // away with the local layer. The count is checked so that the tests can index them by the
        // order of their texts.
        boxes = document->GetCurrentPage()->GetAnnotList().FindAllKindOf<CTextBox>();
        ASSERT_EQ(boxes.size(), texts.size());
    }

    /// Spelling from the Tools menu, with `scope` chosen in Spelling Selection and `check` doing the user's part.
    void Check(SpellChoice scope, std::function<void(RCheckReplace&)> check)
    {
        // Both answers have to be waiting before the menu item is chosen, because the call does
        // not return until the dialogs have closed.
        ExpectDialog<RSpellSelection>([scope](RSpellSelection& selection) {
            selection.ChoiceButton(scope).click();
            ClickButton(selection, "OK");
        });
        ExpectDialog<RCheckReplace>(std::move(check));
        ChooseMenuItem(*frame, "Tools/Spelling...");
    }

    static void Press(RCheckReplace& dialog, const char* label)
    {
        // The label is the button's full text, with the & that marks its shortcut. A wrong label
        // fails here but ends only this function, so the test itself goes on.
        QPushButton* button = dialog.Button(QString::fromLatin1(label));
        ASSERT_NE(button, nullptr) << label;
        button->click();
    }

    [[nodiscard]] QString Flagged(const RCheckReplace& dialog) const { return dialog.WordLabel().text(); }

    // Declared first, so the application is built before the other members and destroyed after
    // them.
    CWinApp app;
    CMutantDocTemplate* viewer = nullptr;
    QString program;
    QString path;
    CGroup3Doc* document = nullptr;
    CViewFrame* frame = nullptr;
    // Turns null when the view is destroyed, which lets a test see that it has gone.
    QPointer<CGroup3View> view;
    std::vector<CTextBox*> boxes;
};

TEST_F(Spelling, TheEntirePageIsCheckedBoxByBoxAndTheCorrectionsAreSaved)
{
    Open({"I recieve\r\nthe the Kelvox recieve", "Pleese pay"});
    // A box has no text control until it is edited, so finding one later shows that the check has
    // reached the box.
    EXPECT_FALSE(boxes[0]->GetTextControl());

    Check(SpellChoice::EntirePage, [&](RCheckReplace& dialog) {
        EXPECT_EQ(Flagged(dialog), "recieve");
        EXPECT_EQ(dialog.StatusLine().text(), "Unknown word.");
        Press(dialog, "&Suggest");
        EXPECT_THAT(Items(dialog.Suggestions()), IsSupersetOf({"receive", "relieve", "reverie"}));
        EXPECT_EQ(dialog.ChangeTo().text(), "receive");
        Press(dialog, "C&hange All");

        EXPECT_EQ(dialog.StatusLine().text(), "Repeated word.");
        EXPECT_EQ(Flagged(dialog), "the");
        ASSERT_NE(boxes[0]->GetTextControl(), nullptr);
        // The first line takes 9 characters and its line end 2, so the words start at 11 and 15.
        // The second of them is the one selected as repeated.
        EXPECT_EQ(boxes[0]->GetTextControl()->GetSel(), (TextRange{15, 18}));
        Press(dialog, "&Ignore");

        EXPECT_EQ(Flagged(dialog), "Kelvox");
        Press(dialog, "A&dd");
        // Adding a word keeps it on display; it takes Ignore to move on.
        EXPECT_EQ(Flagged(dialog), "Kelvox");
        Press(dialog, "&Ignore");

        // The second recieve went by Change All, unasked.
        EXPECT_EQ(Flagged(dialog), "Pleese");
        EXPECT_EQ(boxes[0]->GetTextControl()->GetText(), "I receive\r\nthe the Kelvox receive");
        Press(dialog, "&Suggest");
        EXPECT_EQ(dialog.ChangeTo().text(), "Please");
        // Changing the last word ends the check, so the message comes up while the button is being
        // pressed and has to be expected beforehand.
        ExpectMessageBox("The spell check is complete.");
        Press(dialog, "&Change");
    });

    // Saving and reading the file again shows that the corrections reached the records and not
    // just the text controls.
    ASSERT_TRUE(document->DoSave(path));
    const std::vector<FaxPage> saved = ReadFax(path);
    ASSERT_EQ(saved.size(), 1U);
    const QByteArray records(reinterpret_cast<const char*>(saved[0].records.data()),
                             static_cast<qsizetype>(saved[0].records.size()));
    EXPECT_TRUE(records.contains("I receive\r\nthe the Kelvox receive"));
    EXPECT_TRUE(records.contains("Please pay"));
    EXPECT_EQ(ReadTextFile(program + "user.DCT"), "Kelvox\r\n");

    document->OnCloseDocument();
    ProcessEvents();
    // A new context, opened after the document has closed, accepts the added word, so the word
    // must have come from the saved list.
    CSpellContext later;
    ASSERT_EQ(later.Open(), SPELLER_OK);
    std::int32_t offset = 0;
    std::int32_t length = 0;
    std::int32_t third = 0;
    EXPECT_EQ(later.CheckText("Kelvox", &offset, &length, &third), SPELLER_OK);
}

TEST_F(Spelling, TheDialogMovesOffTheBoxItShows)
{
    Open({"Pleese pay"});
    // A small frame, whose middle is over the box.
    frame->resize(600, 400);
    ProcessEvents();
    Check(SpellChoice::EntirePage, [&](RCheckReplace& dialog) {
        const CRtfCtl* control = boxes[0]->GetTextControl();
        ASSERT_NE(control, nullptr);
        // Mapped to screen coordinates, to be comparable with the dialog's frame.
        const QRect shown(control->mapToGlobal(QPoint(0, 0)), control->size());
        // Where it would stand, centred over the frame, it would hide the box.
        QRect centred(QPoint(0, 0), dialog.frameGeometry().size());
        centred.moveCenter(frame->frameGeometry().center());
        // Checks the setup itself: if a centred dialog missed the box anyway, the next check would
        // prove nothing.
        ASSERT_TRUE(centred.intersects(shown));
        EXPECT_FALSE(dialog.frameGeometry().intersects(shown));
        ClickButton(dialog, "Done");
    });
}

TEST_F(Spelling, TheCheckEndsWhenTheViewItShowsGoesUnderIt)
{
    Open({"Pleese pay"});
    // The view that the walked box is edited in.
    const QByteArray before = ReadTextFile(path);
    Check(SpellChoice::EntirePage, [&](RCheckReplace& dialog) {
        EXPECT_EQ(Flagged(dialog), "Pleese");
        // As the frame closes a view: it leaves its document and frame, and goes once events run.
        view->DestroyWindow();
        ProcessEvents();
        EXPECT_FALSE(dialog.isVisible());
    });
    // The document went with its only view, its box unchanged and nothing saved.
    ProcessEvents();
    // Only now, after events have run outside the dialog as well, is the view expected to be gone.
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(ReadTextFile(path), before);
}

TEST_F(Spelling, SelectedObjectsAreWalkedAndDoneLeavesOnlyTheBoxEditedBeforeInEdit)
{
    Open({"Pleese pay", "Kelvox is ovr there", "Pleese come"});
    CAnnotList& selection = document->GetCurrentPage()->GetSelectionList();
    selection.AddTail(*boxes[0]);
    selection.AddTail(*boxes[1]);
    // The second box is already being edited when the check starts, and this is the state that has
    // to survive it.
    boxes[1]->BeginEdit(*view);
    ProcessEvents();

    Check(SpellChoice::SelectedObjects, [&](RCheckReplace& dialog) {
        EXPECT_EQ(Flagged(dialog), "Pleese");
        EXPECT_TRUE(boxes[0]->IsEditing());
        ClickButton(dialog, "Done");
    });
    // The check opened the first box for editing, so it closes it again, while the second goes
    // back to being edited as before.
    EXPECT_FALSE(boxes[0]->IsEditing());
    EXPECT_TRUE(boxes[1]->IsEditing());
    EXPECT_FALSE(boxes[2]->IsEditing());

    // Once more to the end: the unselected third box is never shown.
    Check(SpellChoice::SelectedObjects, [&](RCheckReplace& dialog) {
        EXPECT_EQ(Flagged(dialog), "Pleese");
        Press(dialog, "&Ignore");
        EXPECT_EQ(Flagged(dialog), "Kelvox");
        Press(dialog, "&Ignore");
        EXPECT_EQ(Flagged(dialog), "ovr");
        ExpectMessageBox("The spell check is complete.");
        Press(dialog, "&Ignore");
    });
    // Without a text control, the third box was never opened, although it holds a misspelt word
    // too.
    EXPECT_FALSE(boxes[2]->GetTextControl());
    EXPECT_FALSE(boxes[0]->IsEditing());
    EXPECT_TRUE(boxes[1]->IsEditing());
}

TEST_F(Spelling, SelectedTextIsCheckedUpToTheEndOfTheSelectionOnly)
{
    Open({"recieve teh fax,recieve"});
    document->GetCurrentPage()->GetSelectionList().AddTail(*boxes[0]);
    boxes[0]->BeginEdit(*view);
    // Positions 8 to 15 cover "teh fax". The misspelt words before and after lie outside, so the
    // check must finish after a single correction.
    boxes[0]->GetTextControl()->SetSel(8, 15);
    ProcessEvents();

    ExpectDialog<RSpellSelection>([](RSpellSelection& selection) {
        // With text selected, that choice is the one preset, but the entire page can still be
        // chosen.
        EXPECT_TRUE(selection.ChoiceButton(SpellChoice::SelectedText).isChecked());
        EXPECT_TRUE(selection.ChoiceButton(SpellChoice::EntirePage).isEnabled());
        ClickButton(selection, "OK");
    });
    ExpectDialog<RCheckReplace>([&](RCheckReplace& dialog) {
        EXPECT_EQ(Flagged(dialog), "teh");
        dialog.ChangeTo().setText("the");
        ExpectMessageBox("The spell check is complete.");
        Press(dialog, "&Change");
    });
    ChooseMenuItem(*frame, "Tools/Spelling...");
    // Both misspelt words outside the selection are left as they were.
    EXPECT_EQ(boxes[0]->GetTextControl()->GetText(), "recieve the fax,recieve");
    EXPECT_TRUE(boxes[0]->IsEditing());
}

TEST_F(Spelling, TheCommandWaitsForATextBoxAndTheSelectionOffersWhatThePageHolds)
{
    Open({});
    // The page has no text box yet, so there is nothing to check and the command is disabled.
    EXPECT_FALSE(view->QueryCommand(Cmd::Spelling).IsEnabled());
    auto box = std::make_shared<CTextBox>(CRect{100, 100, 600, 300}, document);
    box->SetText("Pleese");
    document->AddObject(box);
    EXPECT_TRUE(view->QueryCommand(Cmd::Spelling).IsEnabled());

    ExpectDialog<RSpellSelection>([](RSpellSelection& selection) {
        // The new box is neither selected nor being edited, so the entire page is the only choice
        // open.
        EXPECT_TRUE(selection.ChoiceButton(SpellChoice::EntirePage).isChecked());
        EXPECT_FALSE(selection.ChoiceButton(SpellChoice::SelectedObjects).isEnabled());
        EXPECT_FALSE(selection.ChoiceButton(SpellChoice::SelectedText).isEnabled());
        ClickButton(selection, "Cancel");
    });
    ChooseMenuItem(*frame, "Tools/Spelling...");
}

TEST_F(Spelling, RecognisedTextIsCheckedInItsEditorsOwnPositions)
{
    Open({"Pleese pay"});
    QTextEdit recognised;
    // The emoji takes two places in a QString and the line break one, so the word starts at 15.
    // Counting the emoji as one character would select the wrong text.
    recognised.setPlainText(u"Dear sir,\n\U0001F600 I recieve it"_qs);
    recognised.show();
    const int start = static_cast<int>(recognised.toPlainText().indexOf(u"recieve"));

    ExpectDialog<RCheckReplace>([&](RCheckReplace& dialog) {
        EXPECT_EQ(Flagged(dialog), "recieve");
        EXPECT_EQ(recognised.textCursor().selectionStart(), start);
        EXPECT_EQ(recognised.textCursor().selectionEnd(), start + 7);
        dialog.ChangeTo().setText("receive");
        ExpectMessageBox("The spell check is complete.");
        Press(dialog, "&Change");
    });
    // The dialog is given the editor directly, so no Spelling Selection comes first. DoModal
    // blocks, which is why the answer was queued above.
    RCheckReplace dialog(frame, *document, recognised);
    EXPECT_TRUE(dialog.DoModal());
    EXPECT_EQ(recognised.toPlainText(), u"Dear sir,\n\U0001F600 I receive it"_qs);
}

TEST_F(Spelling, ALanguageWithoutItsDictionaryAsksForOneAndKeepsTheFolderChosen)
{
    // German, whose GERMAN.SPL the program directory lacks.
    ASSERT_TRUE(g_IniFile.PutInt(IniSection::Speller, IniKey::DictionaryLanguage, 5));
    Open({"The colour, not the color"});
    // Only queues the answer, so it has to be called again before each use of the menu item. It
    // keeps the preset choice and presses OK.
    const auto chooseEntirePage = [] {
        ExpectDialog<RSpellSelection>([](RSpellSelection& selection) { ClickButton(selection, "OK"); });
    };

    chooseEntirePage();
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        // Both paths are resolved first, so that a link or a trailing slash makes no difference.
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(program).canonicalPath());
        dialog.reject();
    });
    ExpectMessageBox("Select a valid dictionary.");
    ChooseMenuItem(*frame, "Tools/Spelling...");
    // Declining to choose a dictionary must not change the language setting.
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Speller, IniKey::DictionaryLanguage, -1), 5);

    const QString words = ScratchPath("words") + '/';
    WriteTextFile(words + "UKENG.SPL", DictionaryDescriptor(2, "en_GB"));
    chooseEntirePage();
    ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setDirectory(words);
        SelectInList(dialog, "UKENG.SPL");
        ClickButton(dialog, "Open");
    });
    ExpectDialog<RCheckReplace>([&](RCheckReplace& dialog) {
        // Only the American spelling is flagged and "colour" passes, so the British dictionary
        // just chosen is the one in use.
        EXPECT_EQ(Flagged(dialog), "color");
        ClickButton(dialog, "Done");
    });
    ChooseMenuItem(*frame, "Tools/Spelling...");

    document->OnCloseDocument();
    ProcessEvents();
    // The choice has replaced the language as well as the folder, so the next check can find the
    // dictionary without asking.
    EXPECT_EQ(g_IniFile.GetInt(IniSection::Speller, IniKey::DictionaryLanguage, -1), 2);
    EXPECT_EQ(g_IniFile.GetString(IniSection::Speller, IniKey::DictionaryFolder), words);
    // The test wrote only the .SPL file to this folder, so this one was made when the dictionary
    // was used.
    EXPECT_TRUE(QFile::exists(words + "UKENG.DCT"));
}

} // namespace
} // namespace kvx::test
