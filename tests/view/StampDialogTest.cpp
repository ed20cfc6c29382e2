/*
 * Plays the user of the stamp dialog with simulated clicks and typing, then checks what DoModal
 * and GetSelectedFile report and which list the settings hold afterwards. A test first stores a
 * list and registers its steps with ExpectDialog; the later DoModal call opens the dialog and lets
 * those steps run, so the registration has to come first. Steps that open a further dialog or
 * message box register that one before the click that brings it up. The settings file is the state
 * shared between one dialog and the next within a test.
 */
#include "view/sheets/StampDialog.h"

#include "doc/dialogs/PreviewFileDialogs.h"
#include "res/Strings.h"

#include "support/IniFile.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/FileFault.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestFiles.h"
#include "view/sheets/PreviewBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kvx::test {
namespace {

// GoogleTest builds a new fixture for each test, so the cover directory and its picture are in
// place before the test body stores a list.
class StampDialog : public testing::Test {
protected:
    StampDialog()
    {
        // A stored name without a folder is looked up here: the entry "sign.png" is chosen as the
        // full path kept in `sign`.
        EXPECT_TRUE(g_IniFile.PutString(IniSection::Directories, IniKey::Cover, ScratchPath("covers") + '/'));
        sign = WritePicture("covers/sign.png", PlainPicture({40, 20}, qRgb(0, 0, 0)));
    }

    static QStringList Stored() { return g_IniFile.GetList(IniSection::Signature, IniKey::Stamp); }
    static void Store(const QStringList& values)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(g_IniFile.PutList(IniSection::Signature, IniKey::Stamp, values));
    }
    static QStringList Shown(const CInsertStampDialog& dialog)
    {
        QStringList texts;
        for (int row = 0; row < dialog.GetList().count(); ++row)
            texts << dialog.GetList().item(row)->text();
        return texts;
    }
    // Tells the picture by its middle pixel, so it works only for pictures that are black there,
    // as those written by these tests are. Events run first so that a pending update of the
    // preview is done before the pixel is read.
    static bool ShowsPicture(CPreviewBox& preview)
    {
        ProcessEvents();
        const QImage& image = preview.GetImage();
        return image.pixel(image.width() / 2, image.height() / 2) == qRgb(0, 0, 0);
    }

    QString sign;
};

TEST_F(StampDialog, TheListComesFromTheSettingsAndGoesBackOnlyWhenChanged)
{
    // The first comma parts file from text, so the first entry reads "Approved, with thanks". The
    // entry without a comma is not shown, but must survive in the settings while nothing is
    // changed.
    Store({"sign.png,Approved, with thanks", "/nowhere/logo.png,Logo", "no comma"});
    ExpectDialog<CInsertStampDialog>([](CInsertStampDialog& dialog) {
        EXPECT_EQ(Shown(dialog), QStringList({"Approved, with thanks", "Logo"}));
        EXPECT_EQ(dialog.GetList().currentRow(), 0);
        QStringList order;
        // The focus chain is a ring, so the walk ends on coming back to the list. What it collects
        // is the order in which Tab reaches the buttons; other widgets are passed over.
        for (QWidget* widget = dialog.GetList().nextInFocusChain(); widget != &dialog.GetList();
             widget = widget->nextInFocusChain()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                order << button->text().remove('&');
        }
        EXPECT_EQ(order, QStringList({"New...", "Remove...", "Modify...", "OK", "Cancel", "Preview image"}));
        EXPECT_TRUE(ShowsPicture(dialog.GetPreview()));
        // The button works as a switch: the picture was on show before this click and is gone
        // after it.
        ClickButton(dialog, "Preview image");
        EXPECT_FALSE(ShowsPicture(dialog.GetPreview()));
        // A double click chooses the entry, as OK does.
        QListWidget& list = dialog.GetList();
        // visualItemRect answers in the viewport's coordinates, so the double click goes to the
        // viewport and not to the list.
        const QRect first = list.visualItemRect(list.item(0));
        DoubleClick(*list.viewport(), {first.center().x(), first.center().y()});
    });
    CInsertStampDialog unchanged(nullptr);
    ASSERT_TRUE(unchanged.DoModal());
    EXPECT_EQ(unchanged.GetSelectedFile(), sign);
    // OK without a change leaves even the entry without a comma alone. After a removal the list is
    // written from the shown entries, and that entry goes too.
    EXPECT_EQ(Stored(), QStringList({"sign.png,Approved, with thanks", "/nowhere/logo.png,Logo", "no comma"}));

    ExpectDialog<CInsertStampDialog>([](CInsertStampDialog& dialog) {
        dialog.GetList().setCurrentRow(1);
        ExpectMessageBox("remove the selected stamp", BoxAnswer::Yes);
        ClickButton(dialog, "Remove...");
        EXPECT_EQ(Shown(dialog), QStringList{"Approved, with thanks"});
        ClickButton(dialog, "OK");
    });
    CInsertStampDialog removed(nullptr);
    ASSERT_TRUE(removed.DoModal());
    EXPECT_EQ(Stored(), QStringList{"sign.png,Approved, with thanks"});
}

TEST_F(StampDialog, ANewStampCanBeChosenModifiedAndRemoved)
{
    Store({});
    // The entry dialog takes its units from this setting; 1 arrives there as Units::Millimetres.
    ASSERT_TRUE(g_IniFile.PutInt(IniSection::DefaultViewer, IniKey::PageUnits, 1));
    const QString seal = WritePicture("seals/seal.png", PlainPicture({10, 10}, qRgb(0, 0, 0)));
    const QString round = WritePicture("seals/round.png", PlainPicture({10, 10}, qRgb(0, 0, 0)));
    ExpectDialog<CInsertStampDialog>([&](CInsertStampDialog& dialog) {
        ExpectDialog<CNewStampFileDialog>([&](CNewStampFileDialog& entry) {
            EXPECT_EQ(entry.windowTitle(), "Select Graphic");
            EXPECT_EQ(entry.GetUnits(), Units::Millimetres);
            entry.setDirectory(ScratchPath("seals"));
            SelectInList(entry, "seal.png");
            // The first Open has no description yet. The message box answers it and the entry
            // dialog stays up, which is why a second Open can follow.
            ExpectMessageBox(Str::DescriptionBlank);
            ClickButton(entry, "Open");
            TypeText(*entry.findChild<QLineEdit*>("description"), "Seal");
            ClickButton(entry, "Open");
        });
        ClickButton(dialog, "New...");
        EXPECT_EQ(Shown(dialog), QStringList{"Seal"});
        EXPECT_TRUE(ShowsPicture(dialog.GetPreview()));
        ClickButton(dialog, "OK");
    });
    CInsertStampDialog chosen(nullptr);
    ASSERT_TRUE(chosen.DoModal());
    EXPECT_EQ(chosen.GetSelectedFile(), seal);
    EXPECT_EQ(Stored(), QStringList{seal + ",Seal"});
    // Compared as directories, so that a closing slash in the stored text makes no difference.
    EXPECT_EQ(QDir(g_IniFile.GetString(IniSection::Viewer, IniKey::DialogDirectory)), QDir(ScratchPath("seals")));

    ExpectDialog<CInsertStampDialog>([&](CInsertStampDialog& dialog) {
        ExpectDialog<CNewStampFileDialog>([&](CNewStampFileDialog& entry) {
            QLineEdit& description = *entry.findChild<QLineEdit*>("description");
            EXPECT_EQ(description.text(), "Seal");
            EXPECT_EQ(entry.GetPathNames(), QStringList{seal});
            // Without the selection the typed text would be added to "Seal" instead of replacing
            // it.
            description.selectAll();
            TypeText(description, "Company seal");
            SelectInList(entry, "round.png");
            ClickButton(entry, "Open");
        });
        ClickButton(dialog, "Modify...");
        EXPECT_EQ(Shown(dialog), QStringList{"Company seal"});
        ClickButton(dialog, "OK");
    });
    CInsertStampDialog modified(nullptr);
    ASSERT_TRUE(modified.DoModal());
    EXPECT_EQ(modified.GetSelectedFile(), round);
    EXPECT_EQ(Stored(), QStringList{round + ",Company seal"});

    ExpectDialog<CInsertStampDialog>([&](CInsertStampDialog& dialog) {
        ExpectMessageBox("remove the selected stamp", BoxAnswer::Yes);
        ClickButton(dialog, "Remove...");
        // focusWidget() gives a plain QWidget, so the text is read as a property, with its
        // mnemonic mark still in it.
        EXPECT_EQ(dialog.focusWidget()->property("text").toString(), "&New...");
        EXPECT_FALSE(dialog.findChildren<QPushButton*>().at(1)->isEnabled());
        ClickButton(dialog, "OK");
    });
    CInsertStampDialog emptied(nullptr);
    ASSERT_TRUE(emptied.DoModal());
    // OK on an empty list still counts as accepted; the caller learns from the empty name that
    // there is no stamp.
    EXPECT_EQ(emptied.GetSelectedFile(), "");
    EXPECT_EQ(Stored(), QStringList{});
}

TEST_F(StampDialog, AStampWhoseFileIsGoneCannotBeChosen)
{
    Store({"/nowhere/logo.png,Logo"});
    ExpectDialog<CInsertStampDialog>([](CInsertStampDialog& dialog) {
        // One click on OK brings two things in turn: the message, then the entry dialog, which is
        // dismissed here. The stamp dialog must outlast both, so only Cancel ends it and DoModal
        // reports false.
        ExpectMessageBox("Specified file does not exist.");
        ExpectDialog<CNewStampFileDialog>([](CNewStampFileDialog& entry) { entry.reject(); });
        ClickButton(dialog, "OK");
        ProcessEvents();
        EXPECT_TRUE(dialog.isVisible());
        ClickButton(dialog, "Cancel");
    });
    CInsertStampDialog dialog(nullptr);
    EXPECT_FALSE(dialog.DoModal());
}

TEST_F(StampDialog, AListThatCannotBeStoredIsToldAndStaysAsShown)
{
    Store({"sign.png,Sign", "/nowhere/logo.png,Logo"});
    ExpectDialog<CInsertStampDialog>([](CInsertStampDialog& dialog) {
        ExpectMessageBox("remove the selected stamp", BoxAnswer::Yes);
        ClickButton(dialog, "Remove...");
        {
            // Writing fails only while this object lives. The braces end the fault before the
            // second OK, which must succeed.
            const FileFault full(FileOperation::Write);
            ExpectMessageBox(Str::ErrorWritingFile);
            ClickButton(dialog, "OK");
            ProcessEvents();
        }
        EXPECT_TRUE(dialog.isVisible());
        // After the failed write the two lists differ on purpose: the dialog keeps the removal,
        // the settings still have both entries, and another OK can try again.
        EXPECT_EQ(Shown(dialog), QStringList{"Sign"});
        EXPECT_EQ(Stored(), QStringList({"sign.png,Sign", "/nowhere/logo.png,Logo"}));
        ClickButton(dialog, "OK");
    });
    CInsertStampDialog dialog(nullptr);
    EXPECT_TRUE(dialog.DoModal());
    EXPECT_EQ(Stored(), QStringList{"sign.png,Sign"});
}

} // namespace
} // namespace kvx::test
