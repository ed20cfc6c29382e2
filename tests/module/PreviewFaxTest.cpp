/*
 * Opens the fax preview through PreviewFax, HandlePreviewFax or MAPIPreviewFax, acts as its user,
 * and checks the answer, the files and the list handed back. A test first announces the frame,
 * dialog or message box to come and then makes the call that opens it, so the lambdas run while
 * that call is under way. An answer of 0x201 means sent and 0x200 cancelled, 0x100 more means the
 * choice covers the other recipients, and 0 means no preview. Saved page changes go to copies in
 * the data directory unless the user has the attachment modified.
 */
#include "annot/shapes/Box.h"
#include "platform/docview/Application.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "res/Settings.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "tests/module/ViewerHost.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/FileFault.h"
#include "tests/support/Input.h"
#include "tests/support/Netpbm.h"
#include "tests/support/Pictures.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/TestFiles.h"
#include "view/preview/PreviewDialogs.h"
#include "view/preview/PreviewDoc.h"
#include "view/views/BaseView.h"

#include <kvxview/Application.h>
#include <kvxview/FileSet.h>
#include <kvxview/GlobalMemory.h>
#include <kvxview/Preview.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPrintDialog>
#include <QRadioButton>
#include <QToolBar>

#include <cstring>
#include <filesystem>

namespace kvx::test {
namespace {

class PreviewBeforeSending : public ViewerHostTest {
protected:
    PreviewBeforeSending()
    {
        // The copies land under this folder, so it has to be set before a preview opens. Being
        // inside the scratch folder, it lets a test count the copies it made.
        EXPECT_TRUE(g_IniFile.PutString(IniSection::Directories, IniKey::Data, ScratchPath("data")));
    }

    /// Previews the list, annotates its second page, and sends it merged.
    void SendWithTheSecondPageMerged(HGLOBAL& list)
    {
        // The handle goes in by address because sending a changed page can put a new list in its
        // place. The caller's variable then holds the list to inspect and delete.
        ExpectModalFrame([&](CFrameWnd& frame) {
            Annotate(DocumentOf(frame), 1);
            ExpectChoice("Merge annotation with image and send");
            Command(frame, Cmd::SendFax);
        });
        EXPECT_EQ(HandlePreviewFax(&list, nullptr, 0, 1), 0x201u);
    }

    /// The type and name bytes of the nth item of a list, counted from 1.
    static std::pair<WORD, QByteArray> Item(HGLOBAL list, int nth)
    {
        WORD type = 0;
        // Zeroed, so a failed lookup reports itself and still gives an empty name instead of stray
        // bytes.
        char name[KVX_MAX_PATH] = {};
        EXPECT_TRUE(FSHandleGetNth(list, nth, &type, name)) << nth;
        return {type, QByteArray(name)};
    }

    // The cast to a reference throws std::bad_cast if the frame shows another kind of document, so
    // a wrong frame cannot go unnoticed.
    static CPreviewDoc& DocumentOf(CFrameWnd& frame) { return dynamic_cast<CPreviewDoc&>(*frame.GetActiveDocument()); }

    static void Annotate(CPreviewDoc& document, int page)
    {
        // The page has to change first, as the box is added to the current page. Pages count from
        // 0 here, while list items count from 1.
        document.ChangeToPage(page);
        document.AddObject(std::make_shared<CBox>(CRect{300, 300, 900, 700}, &document, LineCode::Single,
                                                  Border::Square, Shade::Black));
    }

    /// The page dialog comes next; the user picks the choice of that text, with the box ticked or not.
    static void ExpectChoice(const QString& choice, bool modifyOriginal = false)
    {
        // Both values are captured by copy because the lambda runs when the dialog opens, after
        // this function has returned. If no button has the given text, the dialog is accepted with
        // the choice it opened with.
        ExpectDialog<CPreviewChangeDialog>([choice, modifyOriginal](CPreviewChangeDialog& dialog) {
            for (auto* button : dialog.findChildren<QRadioButton*>()) {
                if (button->text() == choice)
                    button->setChecked(true);
            }
            if (modifyOriginal)
                ClickButton(dialog, "Modify original attachment");
            dialog.accept();
        });
    }

    static void Command(CFrameWnd& frame, CommandId id)
    {
        // Dialogs that the command opens must be announced before this call. After a command that
        // ends the preview, the frame must not be used again.
        EXPECT_TRUE(SendCommand(&frame, id));
        ProcessEvents();
    }

    // Null once the preview is gone, which is how the tests check that no frame was left behind.
    static QWidget* LeftFrame() { return GetPreviewTemplatePtr()->GetFrameWnd(); }
};

TEST_F(PreviewBeforeSending, InModeTwoTheBarsQuestionsDecideForTheOtherRecipients)
{
    const QString path = WriteSampleFax("one.fxs", 1);
    QWidget parent;
    parent.show();
    ExpectModalFrame([&](CFrameWnd& frame) {
        // The preview is modal to its parent, which stays disabled for as long as the frame is
        // open and is enabled again when PreviewFax returns.
        EXPECT_FALSE(parent.isEnabled());
        auto* bar = frame.findChild<QToolBar*>("toolbar-1300");
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        ASSERT_EQ(bar->actions().size(), 2);
        EXPECT_EQ(bar->actions()[0]->iconText(), "Send Fax");
        EXPECT_EQ(bar->actions()[1]->iconText(), "Cancel");
        ExpectMessageBox("for the remaining recipients?", BoxAnswer::Yes);
        Command(frame, Cmd::SendFax);
    });
    // Sending gives 0x201, and the Yes for the remaining recipients adds 0x100.
    EXPECT_EQ(PreviewFax(qPrintable(path), &parent, 0, 2), 0x301u);
    EXPECT_TRUE(parent.isEnabled());

    ExpectModalFrame([&](CFrameWnd& frame) {
        // No to the first question ends the cancelling there, so the question about the other
        // recipients is not announced for this round. The second round answers both, in the order
        // in which they appear.
        ExpectMessageBox("Are you sure you want to cancel?", BoxAnswer::No);
        Command(frame, Cmd::CancelFax);
        EXPECT_FALSE(frame.IsDestroyed());
        ExpectMessageBox("Are you sure you want to cancel?", BoxAnswer::Yes);
        ExpectMessageBox("Cancel faxes for all other recipients?", BoxAnswer::No);
        Command(frame, Cmd::CancelFax);
    });
    // Mode 0x10002 asks about the other recipients just as mode 2 does. Their No keeps 0x100 out
    // of the answer, which leaves 0x200.
    EXPECT_EQ(PreviewFax(qPrintable(path), &parent, 0, 0x10002), 0x200u);
    EXPECT_TRUE(parent.isEnabled());
    EXPECT_EQ(LeftFrame(), nullptr);
}

TEST_F(PreviewBeforeSending, CancelDropsThePagesChangesUnasked)
{
    const QString path = WriteSampleFax("one.fxs", 1);
    const Bytes original = ReadFile(path);
    ExpectModalFrame([&](CFrameWnd& frame) {
        Annotate(DocumentOf(frame), 0);
        // This is the one question announced, although the page has a new box on it: cancelling
        // does not open the page dialog.
        ExpectMessageBox("Are you sure you want to cancel?", BoxAnswer::Yes);
        Command(frame, Cmd::CancelFax);
    });
    EXPECT_EQ(PreviewFax(qPrintable(path), nullptr, 0, 1), 0x200u);
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(PreviewBeforeSending, AFaxThatCannotBeReadShowsNoPreview)
{
    QWidget parent;
    ExpectMessageBox(Str::ErrorOpeningFxs);
    EXPECT_EQ(PreviewFax(qPrintable(ScratchPath("missing.fxs")), &parent, 0, 2), 0u);
    ProcessEvents();
    EXPECT_TRUE(parent.isEnabled());
    EXPECT_EQ(LeftFrame(), nullptr);
    // A null name gives 0 as well, but no message box is announced for it.
    EXPECT_EQ(PreviewFax(nullptr, &parent, 0, 1), 0u);
}

TEST_F(PreviewBeforeSending, TheCloseBoxAsksWhetherToSend)
{
    const QString path = WriteSampleFax("one.fxs", 1);
    ExpectModalFrame([&](CFrameWnd& frame) {
        ExpectDialog<CFaxPreviewDialog>([](CFaxPreviewDialog& dialog) {
            // With mode 1 the box for all recipients is disabled. The mode 2 preview further down
            // can tick it.
            EXPECT_FALSE(dialog.findChild<QCheckBox*>()->isEnabled());
            ClickButton(dialog, "Cancel");
        });
        frame.close();
        // Pending events are handled before the check, so a close that was merely put off would
        // show up as a destroyed frame.
        ProcessEvents();
        ASSERT_FALSE(frame.IsDestroyed());
        ExpectDialog<CFaxPreviewDialog>([](CFaxPreviewDialog& dialog) { ClickButton(dialog, "Yes"); });
        frame.close();
    });
    EXPECT_EQ(PreviewFax(qPrintable(path), nullptr, 0, 1), 0x201u);

    ExpectModalFrame([&](CFrameWnd& frame) {
        ExpectDialog<CFaxPreviewDialog>([](CFaxPreviewDialog& dialog) {
            ClickButton(dialog, "Apply change to all recipients");
            ClickButton(dialog, "No");
        });
        frame.close();
    });
    // No alone would give 0x200, and the ticked box adds 0x100 to it.
    EXPECT_EQ(PreviewFax(qPrintable(path), nullptr, 0, 2), 0x300u);
}

TEST_F(PreviewBeforeSending, TheCloseBoxDuringAPrintPreviewOnlyEndsThePrintPreview)
{
    const QString path = WriteSampleFax("one.fxs", 1);
    ExpectModalFrame([&](CFrameWnd& frame) {
        // Without a printer the print preview first asks for one, to a file here.
        ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
            SelectPrintToFile(dialog, ScratchPath("preview.pdf"));
            PrintFrom(dialog);
        });
        // The print command goes to the view, not to the frame as the fax commands do.
        ASSERT_TRUE(SendCommand(frame.GetActiveView(), Cmd::FilePrintPreview));
        ProcessEvents();
        ASSERT_TRUE(frame.IsInPreviewMode());
        auto* bar = frame.findChild<QToolBar*>("toolbar-1300");
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->isVisible());

        // Nothing is asked, nothing is decided: the Fax Preview question would open unannounced.
        EXPECT_FALSE(frame.close());
        ProcessEvents();
        ASSERT_FALSE(frame.IsDestroyed());
        EXPECT_FALSE(frame.IsInPreviewMode());
        EXPECT_TRUE(bar->isVisible());

        // With the print preview ended, the same close now reaches the question about sending, and
        // No gives 0x200.
        ExpectDialog<CFaxPreviewDialog>([](CFaxPreviewDialog& dialog) { ClickButton(dialog, "No"); });
        frame.close();
    });
    EXPECT_EQ(PreviewFax(qPrintable(path), nullptr, 0, 1), 0x200u);
}

TEST_F(PreviewBeforeSending, AMergedPageIsSentFromACopyThatTheNewListNames)
{
    const QString three = WriteSampleFax("three.FXS", 3);
    const QString one = WriteSampleFax("one.FXS", 1);
    const Bytes original = ReadFile(three);
    HGLOBAL list = FSHandleCreate("prefix", 15);
    ASSERT_TRUE(FSHandleAdd(list, qPrintable(three), 14));
    ASSERT_TRUE(FSHandleAdd(list, qPrintable(one), 1));

    SendWithTheSecondPageMerged(list);

    // Three items went in and two come back: the new list leaves out the item of type 15. The
    // changed fax keeps its type 14 under a new name, and the unchanged one keeps both type and
    // name.
    ASSERT_EQ(FSHandleGetCount(list), 2);
    const auto [copyType, copyName] = Item(list, 1);
    const QString copy = QString::fromLocal8Bit(copyName);
    EXPECT_EQ(copyType, 14);
    EXPECT_TRUE(copy.startsWith(GetDataDirectory()));
    EXPECT_TRUE(copy.endsWith("001.FXD"));
    EXPECT_EQ(Item(list, 2), (std::pair<WORD, QByteArray>{1, one.toLocal8Bit()}));
    FSHandleDelete(list);

    EXPECT_EQ(ReadFile(three), original);
    const std::vector<FaxPage> before = ReadFax(three);
    const std::vector<FaxPage> after = ReadFax(copy);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    // Merging draws the box into the image, so the pixels of the second page must differ. Its
    // neighbours are compared as whole pages and must be equal.
    EXPECT_NE(after[1].pixels, before[1].pixels);
    EXPECT_EQ(after[2], before[2]);
}

TEST_F(PreviewBeforeSending, OKAloneTakesThePageDialogsFirstChoice)
{
    const QString path = WriteSampleFax("one.fxs", 1);
    const Bytes original = ReadFile(path);
    // The first choice depends on what was changed: merging for an annotation, saving for the
    // image. Each round makes the change that should bring up its own text.
    for (const char* first : {"Merge annotation with image and send", "Save image changes and send"}) {
        ExpectModalFrame([&](CFrameWnd& frame) {
            // SetImageModified sets the mark without touching a pixel, and the mark is enough to
            // bring up the page dialog.
            if (QString(first).startsWith("Merge"))
                Annotate(DocumentOf(frame), 0);
            else
                DocumentOf(frame).GetCurrentPage()->SetImageModified();
            ExpectDialog<CPreviewChangeDialog>([&](CPreviewChangeDialog& dialog) {
                const QList<QRadioButton*> choices = dialog.findChildren<QRadioButton*>();
                // Calling front() on an empty list is undefined, so the lambda must stop here if
                // the dialog has no choices.
                ASSERT_FALSE(choices.isEmpty());
                EXPECT_EQ(choices.front()->text(), first);
                EXPECT_TRUE(choices.front()->isChecked());
                ClickButton(dialog, "OK");
            });
            // The preview closes, so the frame is gone once the command is done.
            Command(frame, Cmd::SendFax);
        });
        EXPECT_EQ(PreviewFax(qPrintable(path), nullptr, 0, 1), 0x201u) << first;
        EXPECT_EQ(LeftFrame(), nullptr) << first;
    }
    EXPECT_EQ(ReadFile(path), original) << "an attachment is sent from its copy";
}

TEST_F(PreviewBeforeSending, ABlockHoldingAPathIsAnsweredWithThePathOfTheCopy)
{
    const QString path = WriteSampleFax("one.FXS", 1);
    const Bytes original = ReadFile(path);
    const QByteArray bytes = path.toLocal8Bit();
    // This block is no list but just the bytes of a path, with one more for the terminating null.
    // The answer comes back in the same form and is read as a plain string.
    HGLOBAL block = KvxGlobalAlloc(bytes.size() + 1);
    ASSERT_NE(block, 0u);
    std::memcpy(KvxGlobalLock(block), bytes.constData(), bytes.size() + 1);
    KvxGlobalUnlock(block);
    ExpectModalFrame([&](CFrameWnd& frame) {
        Annotate(DocumentOf(frame), 0);
        ExpectChoice("Merge annotation with image and send");
        Command(frame, Cmd::SendFax);
    });
    EXPECT_EQ(HandlePreviewFax(&block, nullptr, 0, 1), 0x201u);
    EXPECT_EQ(LeftFrame(), nullptr);
    EXPECT_EQ(ReadFile(path), original);
    // The QString takes its own copy of the bytes, so the block can be unlocked right after.
    const QString copy = QString::fromLocal8Bit(static_cast<const char*>(KvxGlobalLock(block)));
    KvxGlobalUnlock(block);
    EXPECT_TRUE(copy.endsWith("001.FXD")) << qPrintable(copy);
    // The pixels differ from the untouched sample page because the box was merged into the copy.
    EXPECT_NE(ReadFax(copy).at(0).pixels, PagePixels::Sample(0));
    FSHandleDelete(block);
}

TEST_F(PreviewBeforeSending, ATextItemShowsBlankAndStaysInTheList)
{
    // The host's bytes come back as they were given, also in a name that is not UTF-8.
    const QByteArray text = QFile::encodeName(ScratchPath()) + "/note\xe9.txt";
    // The byte \xe9 followed by a full stop is not valid UTF-8, so the file is written under a
    // plain name first and then renamed through std::filesystem, which passes the bytes on
    // unchanged.
    std::filesystem::rename(QFile::encodeName(WriteTextFile("note.txt", "Please call back.\r\n")).toStdString(),
                            text.toStdString());
    const QString fax = WriteSampleFax("one.FXS", 1);
    HGLOBAL list = FSHandleCreate(text.constData(), 5);
    ASSERT_TRUE(FSHandleAdd(list, qPrintable(fax), 1));
    // The text item takes up one page, at index 0. The second page, which gets the box, is
    // therefore the only page of the fax, and the copy replaces item 2.
    SendWithTheSecondPageMerged(list);
    ASSERT_EQ(FSHandleGetCount(list), 2);
    EXPECT_EQ(Item(list, 1), (std::pair<WORD, QByteArray>{5, text}));
    EXPECT_TRUE(Item(list, 2).second.endsWith("001.FXD"));
    FSHandleDelete(list);
    // The test folder is removed by Qt, which cannot spell that name.
    std::filesystem::remove(text.toStdString());
}

TEST_F(PreviewBeforeSending, ImageChangesGoWhereTheUserSays)
{
    // One row is one file sent with one answer in the page dialog. The rows vary the file's
    // extension, the kind of change and the tick, and state where the change must end up.
    struct Case {
        const char* name;
        const char* choice;
        // True when the change goes to a new file, so that the host's handle is replaced by a new
        // list naming it. False when the change is dropped or written to the attachment itself.
        bool sentFromCopy;
        // Whether the dialog lets the user tick the box for modifying the original. It depends on
        // the file alone, not on the choice made.
        bool attachmentBoxEnabled;
        // An object instead of a change to the image, and the box ticked.
        bool objects = false;
        bool ticked = false;
    };
    const Case cases[] = {
        {"a.FXS", "Save image changes and send", true, true},
        {"b.fxs", "Discard changes", false, true},
        // Only the ".FXS" box can be ticked, but an unticked box keeps any file as it is: a received fax, which a
        // user forwards, and a picture too.
        {"c.fax", "Save image changes and send", true, false},
        {"d.fxr", "Save image changes and send", true, false},
        {"e.bmp", "Save image changes and send", true, false},
        // Objects saved without sending follow the same rule, kept apart from the image.
        {"f.FXS", "Save annotation without sending", true, true, true},
        {"g.fxr", "Save annotation without sending", true, false, true},
        {"h.FXS", "Save annotation without sending", false, true, true, true},
    };
    // A black band across the top of the page.
    const CRect band{0, 0, 1728, 40};
    // The page holds its objects apart: its image is the sample's and it has records.
    const auto holdsTheObject = [](const QString& path) {
        const FaxPage page = ReadFax(path).at(0);
        return page.pixels == PagePixels::Sample(0) && page.recordCount > 0;
    };
    for (const Case& test : cases) {
        const bool picture = QString(test.name).endsWith(".bmp");
        QString path = ScratchPath(test.name);
        if (picture) {
            QImage white(1728, 300, QImage::Format_Mono);
            // Index 1 is white in the default colour table of a Format_Mono image, and index 0 is
            // black.
            white.fill(1);
            ASSERT_TRUE(white.save(path, "BMP"));
        } else {
            path = WriteSampleFax(test.name, 2);
        }
        const Bytes original = ReadFile(path);
        HGLOBAL list = FSHandleCreate(qPrintable(path), 14);
        // Kept to compare with later: a changed handle means that HandlePreviewFax made a new
        // list, an equal one that the host's list still stands.
        const HGLOBAL hostList = list;
        ExpectModalFrame([&](CFrameWnd& frame) {
            CPreviewDoc& document = DocumentOf(frame);
            if (test.objects) {
                Annotate(document, 0);
            } else {
                // Inverting turns the white band at the top black. The edit is made on the image
                // list directly, so the page is marked as changed by hand, since an unmarked page
                // is sent without a question.
                ASSERT_EQ(
                    document.GetCurrentPage()->GetImageList().EditArea(document.GetBlockList(), AreaEdit::Invert, band),
                    PageResult::Ok);
                document.GetCurrentPage()->SetImageModified();
            }
            // Cancel keeps the preview open with the page still changed.
            ExpectDialog<CPreviewChangeDialog>([](CPreviewChangeDialog& dialog) { ClickButton(dialog, "Cancel"); });
            Command(frame, Cmd::SendFax);
            ASSERT_FALSE(frame.IsDestroyed()) << test.name;
            ExpectDialog<CPreviewChangeDialog>([&](CPreviewChangeDialog& dialog) {
                EXPECT_EQ(dialog.findChild<QCheckBox*>()->isEnabled(), test.attachmentBoxEnabled) << test.name;
                // Qt ignores setChecked(false) on the checked button of an exclusive group, and
                // checking another one clears it. The wanted choice therefore ends up checked in
                // whatever order the buttons come.
                for (auto* button : dialog.findChildren<QRadioButton*>())
                    button->setChecked(button->text() == test.choice);
                if (test.ticked)
                    ClickButton(dialog, "Modify original attachment");
                dialog.accept();
            });
            // Send Fax has decided already, so the close box asks nothing more.
            frame.close();
        });
        EXPECT_EQ(HandlePreviewFax(&list, nullptr, 0, 1), 0x201u) << test.name;
        EXPECT_EQ(list != hostList, test.sentFromCopy) << test.name;
        // Only a ticked box may change the attachment, which then holds the object in its records.
        // In the other rows the file must match its old bytes, also where the change was
        // discarded.
        if (test.ticked)
            EXPECT_TRUE(holdsTheObject(path)) << test.name;
        else
            EXPECT_EQ(ReadFile(path), original) << test.name;
        if (test.sentFromCopy) {
            const QString copy = QString::fromLocal8Bit(Item(list, 1).second);
            EXPECT_TRUE(copy.startsWith(GetDataDirectory())) << test.name;
            if (test.objects) {
                EXPECT_TRUE(holdsTheObject(copy)) << test.name;
            } else {
                // The copy of a picture is still a bitmap, so it is read with bmptoppm, while the
                // copies of the faxes are read as faxes.
                const PagePixels sent = picture ? ReadWithNetpbm("bmptoppm", copy) : ReadFax(copy).at(0).pixels;
                // The whole band must be black, 1728 * 40 = 69120 pixels.
                EXPECT_EQ(sent.CountBlack(band), band.Width() * band.Height()) << test.name;
            }
        }
        FSHandleDelete(list);
    }
    // Six of the eight rows are sent from a copy and leave one file each. The discarded change and
    // the ticked box leave none.
    EXPECT_EQ(ListFolder(GetDataDirectory()).size(), 6);
}

TEST_F(PreviewBeforeSending, AChangedConvertedItemIsSentFromNativeCopiesOfAllItsPages)
{
    // The converter turns each into temporary pages, which are gone once the preview is.
    struct Case {
        QString item;
        // The index from 0 of the page that gets the dot, which is also the item's last page. The
        // item thus has editedPage + 1 pages: one for the picture, two for the fax.
        int editedPage;
    };
    const Case cases[] = {
        {WritePicture("scan.png", PlainPicture({400, 300}, qRgb(255, 255, 255))), 0},
        {WriteSampleFax("stored.fxs", 2), 1},
    };
    for (const Case& test : cases) {
        const QString fax = WriteSampleFax("plain.FXS", 1);
        // As type 3 even a fax file goes through the converter, which IsConverted confirms below.
        // The second item, of type 14, is there to show that the rest of the list is kept.
        HGLOBAL list = FSHandleCreate(qPrintable(test.item), 3);
        ASSERT_TRUE(FSHandleAdd(list, qPrintable(fax), 14));
        const Bytes item = ReadFile(test.item);
        PagePixels edited;
        ExpectModalFrame([&](CFrameWnd& frame) {
            CPreviewDoc& document = DocumentOf(frame);
            document.ChangeToPage(test.editedPage);
            ASSERT_TRUE(document.GetCurrentPage()->IsConverted());
            const PagePixels before = PagePixels::Of(document.GetCurrentPage()->GetImageList());
            // A dot of the pencil, which the preview offers on such a page too.
            auto& view = dynamic_cast<CBaseView&>(*frame.GetActiveView());
            ASSERT_TRUE(view.SendCommand(Cmd::PencilWidth3));
            // Taking the origin away turns the scroll position into an offset, which is then
            // subtracted so that the click lands where the document point 40, 40 appears in the
            // scrolled view.
            Click(view, view.DocToClient(CPoint{40, 40}) - (view.GetScrollPosition() - CPoint{0, 0}));
            ProcessEvents();
            ASSERT_TRUE(document.GetCurrentPage()->IsImageModified());
            // Taken while the document is still open, to compare with the copy once the preview
            // has closed.
            edited = PagePixels::Of(document.GetCurrentPage()->GetImageList());
            ASSERT_NE(edited, before);
            {
                // A copy that cannot be written keeps the preview open, with the change.
                const FileFault fault(FileOperation::Write);
                // The fault lasts to the end of this block, so it covers the answer, the failed
                // write and the message about it. The second attempt comes after the block and can
                // write.
                ExpectChoice("Save image changes and send");
                ExpectMessageBox(Str::ErrorWritingFile);
                Command(frame, Cmd::SendFax);
            }
            ASSERT_FALSE(frame.IsDestroyed());
            ASSERT_TRUE(document.GetCurrentPage()->IsImageModified());
            ExpectChoice("Save image changes and send");
            // The failed attempt had already decided to send, so closing skips the question about
            // sending and asks about the page again.
            frame.close();
        });
        EXPECT_EQ(HandlePreviewFax(&list, nullptr, 0, 1), 0x201u) << qPrintable(test.item);
        // One native file for each page of the item, in order, then the rest of the list as it was.
        ASSERT_EQ(FSHandleGetCount(list), test.editedPage + 2);
        WORD type = 0;
        char name[KVX_MAX_PATH] = {};
        for (int page = 0; page <= test.editedPage; ++page) {
            ASSERT_TRUE(FSHandleGetNth(list, page + 1, &type, name));
            EXPECT_EQ(type, 14);
            const QString copy = QString::fromLocal8Bit(name);
            EXPECT_TRUE(copy.startsWith(GetDataDirectory()) && copy.endsWith("001.FXD")) << qPrintable(copy);
            const std::vector<FaxPage> pages = ReadFax(copy);
            ASSERT_EQ(pages.size(), 1u);
            // Unedited pages are copied too. For the stored fax, page 0 must equal the sample and
            // page 1 must have the dot, while the picture has just its edited page.
            EXPECT_EQ(pages[0].pixels, page == test.editedPage ? edited : PagePixels::Sample(page)) << page;
        }
        ASSERT_TRUE(FSHandleGetNth(list, test.editedPage + 2, &type, name));
        EXPECT_EQ(QString::fromLocal8Bit(name), fax);
        EXPECT_EQ(ReadFile(test.item), item);
        // Deleting the list leaves the copies on disk. One from the picture and two from the fax
        // make the three files counted at the end.
        FSHandleDelete(list);
    }
    // The failed copies left nothing behind.
    EXPECT_EQ(ListFolder(GetDataDirectory()).size(), 3);
}

TEST_F(PreviewBeforeSending, APreviewFileNameIsTakenAsItIsGiven)
{
    const QString first = NewPreviewFileName();
    const QString second = NewPreviewFileName();
    // The file exists as soon as its name is returned, so the name is already in use when the next
    // one is chosen.
    EXPECT_TRUE(QFileInfo(first).isFile());
    EXPECT_TRUE(QFileInfo(second).isFile());
    EXPECT_NE(first, second);
}

TEST_F(PreviewBeforeSending, AFloatingBlockIsSentFromTheCopyWhateverBecomesOfTheAnnotation)
{
    // Each answer about the layer keeps the pasted block that the image answer sent, in the copy only.
    for (const char* layerChoice : {"Discard annotation", "Save annotation without sending"}) {
        const QString path = WriteSampleFax("one.FXS", 1);
        const Bytes original = ReadFile(path);
        HGLOBAL list = FSHandleCreate(qPrintable(path), 14);
        ExpectModalFrame([&](CFrameWnd& frame) {
            Annotate(DocumentOf(frame), 0);
            QImage picture(100, 80, QImage::Format_Mono);
            // Index 0 is black, so the pasted block can be told from white paper by counting
            // pixels.
            picture.fill(0);
            QGuiApplication::clipboard()->setImage(picture);
            Command(frame, Cmd::EditPaste);
            // Two page dialogs follow one another, and the answers must be announced in that
            // order: first the one about the image, to which the pasted block belongs, then the
            // one about the annotation.
            ExpectChoice("Save image changes and send");
            ExpectChoice(layerChoice);
            Command(frame, Cmd::SendFax);
        });
        EXPECT_EQ(HandlePreviewFax(&list, nullptr, 0, 1), 0x201u) << layerChoice;
        EXPECT_EQ(ReadFile(path), original) << layerChoice;
        WORD type = 0;
        char name[KVX_MAX_PATH] = {};
        ASSERT_TRUE(FSHandleGetNth(list, 1, &type, name));
        const QString copy = QString::fromLocal8Bit(name);
        // Stops here if the list still names the attachment, since the count below is meant for
        // the copy.
        ASSERT_NE(copy, path) << layerChoice;
        // The block lies in the top left corner of the page, where all 100 * 80 = 8000 pixels must
        // be black.
        EXPECT_EQ(ReadFax(copy).at(0).pixels.CountBlack({0, 0, 100, 80}), 100 * 80) << layerChoice;
        FSHandleDelete(list);
    }
}

TEST_F(PreviewBeforeSending, AFileWithoutAReadablePageShowsNoPreview)
{
    const QString path = WriteTextFile("broken.fxs", "not a fax at all");
    QWidget parent;
    // The file can be opened but holds no page, so the message differs from the one for a missing
    // file.
    ExpectMessageBox(Str::ErrorReadingImage);
    EXPECT_EQ(PreviewFax(qPrintable(path), &parent, 0, 1), 0u);
    ProcessEvents();
    EXPECT_TRUE(parent.isEnabled());
    EXPECT_EQ(LeftFrame(), nullptr);

    // Nor does a list none of whose items can be read; the host keeps its list.
    HGLOBAL list = FSHandleCreate(qPrintable(path), 14);
    const HGLOBAL hostList = list;
    ExpectMessageBox(Str::ErrorReadingImage);
    EXPECT_EQ(HandlePreviewFax(&list, &parent, 0, 1), 0u);
    ProcessEvents();
    // No new list is made when there is nothing to show, so the host's handle stays valid and is
    // still the one to delete.
    EXPECT_EQ(list, hostList);
    EXPECT_TRUE(parent.isEnabled());
    EXPECT_EQ(LeftFrame(), nullptr);
    FSHandleDelete(list);
}

TEST_F(PreviewBeforeSending, TickingModifyOriginalChangesTheAttachmentAndKeepsTheList)
{
    const QString path = WriteSampleFax("one.FXS", 1);
    HGLOBAL list = FSHandleCreate(qPrintable(path), 14);
    const HGLOBAL hostList = list;
    ExpectModalFrame([&](CFrameWnd& frame) {
        Annotate(DocumentOf(frame), 0);
        ExpectChoice("Merge annotation with image and send", true);
        Command(frame, Cmd::SendFax);
    });
    EXPECT_EQ(HandlePreviewFax(&list, nullptr, 0, 1), 0x201u);
    // The change went into the attachment itself, so no copy has to be named and the host's handle
    // stays as it was.
    EXPECT_EQ(list, hostList);
    EXPECT_NE(ReadFax(path)[0].pixels, PagePixels::Sample(0));
    FSHandleDelete(list);
}

TEST_F(PreviewBeforeSending, AFailedSaveKeepsThePreviewOpen)
{
    const QString path = WriteSampleFax("one.FXS", 1);
    const Bytes original = ReadFile(path);
    ExpectModalFrame([&](CFrameWnd& frame) {
        Annotate(DocumentOf(frame), 0);
        {
            const FileFault fault(FileOperation::Write);
            // With the box ticked it is the attachment that is to be written, so the fault strikes
            // the original and not a copy.
            ExpectChoice("Merge annotation with image and send", true);
            ExpectMessageBox(Str::ErrorWritingFile);
            Command(frame, Cmd::SendFax);
        }
        ASSERT_FALSE(frame.IsDestroyed());
        // The page must still count as changed after the failed save. Otherwise the next close
        // would drop the annotation without asking.
        EXPECT_TRUE(DocumentOf(frame).GetCurrentPage()->IsAnnotModified());
        // The decision survives the refused close.
        ExpectChoice("Discard annotation");
        frame.close();
    });
    // Discarding the annotation settles the page and not the fax: the earlier Send Fax still
    // stands, so the answer is 0x201.
    EXPECT_EQ(PreviewFax(qPrintable(path), nullptr, 0, 1), 0x201u);
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(PreviewBeforeSending, TheMailFormLeavesTheDecisionInTheApplication)
{
    const QString path = WriteSampleFax("one.fxs", 1);
    // The field belongs to the application and outlives a preview, so it is cleared first to show
    // that the value read later comes from this one.
    GetApp()->m_nNumPreviewPages = 0;
    // No modal frame is announced here, because this call returns with the preview still open. The
    // test then works on the frame from outside.
    ASSERT_EQ(MAPIPreviewFax(qPrintable(path), 1), TRUE);
    auto* frame = GetPreviewTemplatePtr()->GetFrameWnd();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(GetApp()->m_nNumPreviewPages, 0u);
    Command(*frame, Cmd::SendFax);
    // The decision is written when the user sends, as the field was still 0 with the frame open.
    EXPECT_EQ(GetApp()->m_nNumPreviewPages, 0xABCD0001u);
    EXPECT_EQ(LeftFrame(), nullptr);
}

} // namespace
} // namespace kvx::test
