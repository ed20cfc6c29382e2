/*
 * Checks what the spelling check shows and does when the speller library is missing from the
 * program's folder. One test plays two parts. Where the library is present, it puts the program
 * alone in a scratch folder, runs it there and judges that run by its exit code and summary. Where
 * it is missing, the test drives the real dialogs through a handler for unannounced windows, notes
 * every text shown and inspects the notes afterwards.
 */
#include "doc/BaseDoc.h"
#include "platform/files/RuntimeLibrary.h"
#include "spell/CheckReplace.h"
#include "spell/SpellOptions.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Dictionaries.h"
#include "tests/support/Spawn.h"
#include "tests/support/TestFiles.h"

#include <kvxview/engines/SpellerEngine.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

#include <gmock/gmock.h>

#include <filesystem>

namespace kvx::test {
namespace {

// The test program runs itself once more from a folder without the plug-in, where the part that needs it missing runs.
TEST(SpellingWithoutEngine, NoCheckCompletesAndAddSaysUnknownError)
{
    // The library's presence alone picks the part, so the program started below falls through to
    // the checks instead of starting itself again.
    if (QFile::exists(ModuleFolder() + SPELLER_LIBRARY_NAME)) {
        const QString program = QCoreApplication::applicationFilePath();
        const QString copy = ScratchPath("alone/") + QFileInfo(program).fileName();
        std::filesystem::create_directories(QFile::encodeName(ScratchPath("alone")).toStdString());
        std::error_code linked;
        // A symbolic link would not do, since Qt on Linux resolves it and reports the original
        // folder. A hard link cannot cross file systems; that failure lands in `linked` instead of
        // being thrown, and a plain copy follows.
        std::filesystem::create_hard_link(QFile::encodeName(program).toStdString(),
                                          QFile::encodeName(copy).toStdString(), linked);
        if (linked) {
            ASSERT_TRUE(QFile::copy(program, copy));
        }
        const SpawnResult run =
            Spawn(copy, {"--gtest_filter=SpellingWithoutEngine.*"}, ScratchPath("alone"), {}, 120'000);
        ASSERT_TRUE(run.finished) << "it hung";
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
        // Exit code 0 alone proves little, as by default googletest also returns it when the
        // filter matches no test.
        EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
        return;
    }

    UseProgramDirectoryWithDictionaries();
    CBaseDoc document;
    QTextEdit recognised;
    recognised.setPlainText(u"I recieve it"_qs);
    recognised.show();

    QStringList shown;
    bool added = false;
    // The kinds are tried from the special to the general: a message box is a QDialog too and
    // would otherwise end in the last branch.
    AnswerUnannounced([&](QWidget& window) {
        if (auto* box = qobject_cast<QMessageBox*>(&window)) {
            shown.append(box->text());
            box->accept();
        } else if (auto* sheet = qobject_cast<CSpellOptionPropSheet*>(&window)) {
            shown.append(sheet->windowTitle());
            // `added` keeps the word from being added again, should the sheet open more than once.
            if (auto* page = dynamic_cast<REditUser*>(sheet->GetPage(2)); page && !added) {
                added = true;
                page->WordBox().setText(u"Kelvox"_qs);
                page->AddButton().click();
                EXPECT_EQ(page->StatusLine().text(), "Unknown error.");
                EXPECT_EQ(page->WordList().count(), 0);
            }
            sheet->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(&window)) {
            shown.append(dialog->windowTitle());
            if (auto* check = qobject_cast<RCheckReplace*>(dialog)) {
                check->Button(u"&Ignore"_qs)->click();
                check->Button(u"Done"_qs)->click();
            }
            dialog->reject();
        }
    });
    // The handler must be in place before this, because DoModal returns only after the dialog has
    // been closed.
    RCheckReplace dialog(nullptr, document, recognised);
    (void)dialog.DoModal();
    // The handler holds references to `shown` and `added`, so it is removed before they go out of
    // scope.
    AnswerUnannounced({});
    EXPECT_TRUE(added) << shown.join(u" | ").toStdString();
    EXPECT_THAT(shown, testing::Contains("Spelling Options"));
    for (const QString& text : shown)
        EXPECT_FALSE(text.contains(u"complete")) << text.toStdString();
    EXPECT_EQ(recognised.toPlainText(), "I recieve it");
}

} // namespace
} // namespace kvx::test
