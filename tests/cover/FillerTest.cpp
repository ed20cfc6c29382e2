/*
 * Runs cover_fill in process, plays the user against the window that it opens, and then checks the
 * return value, the token flag, the data file and the host's text block. A test builds a cover
 * with CoverBuilder and hands Fill a callback, which must be in place before the call because
 * cover_fill does not return until the filler closes. The callback works through a Session, which
 * looks up the edited field and its text control afresh. Dialogs and message boxes are likewise
 * expected before the click or command that raises them. The fixture's output path and
 * hasFieldTokens link a test, the service and the checks afterwards.
 */
#include "annot/shapes/Box.h"
#include "annot/shapes/Group.h"
#include "annot/text/RtfCtl.h"
#include "cover/FillerDoc.h"
#include "cover/FillerFrame.h"
#include "cover/FillerView.h"
#include "doc/DrawShape.h"
#include "doc/MutantDocTemplate.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "doc/pages/FillerPage.h"
#include "platform/docview/Application.h"
#include "platform/memory/ByteReader.h"
#include "platform/window/CommandAction.h"
#include "res/Commands.h"
#include "res/Settings.h"
#include "res/Strings.h"
#include "spell/CheckReplace.h"
#include "spell/SpellSelection.h"
#include "support/IniFile.h"
#include "tests/cover/CoverFiles.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Dictionaries.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/Input.h"
#include "tests/support/TestFiles.h"
#include "view/frames/HelpWindow.h"
#include "view/sheets/PreferencesSheet.h"
#include "view/toolbars/FontToolBar.h"

#include <kvxview/Cover.h>
#include <kvxview/GlobalMemory.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstring>

namespace kvx::test {
namespace {

/// The filler as the user sees it while cover_fill runs.
struct Session {
    // References only, so a Session is for use inside the callback: Fill builds it on the
    // handler's stack, and the filler is closed by the time cover_fill returns.
    CFillerFrame& frame;
    CFillerView& view;
    CAnnotList& layer;

    /// The name of the field being edited; "-" when none is.
    [[nodiscard]] QString Editing() const
    {
        // The cast gives null both when no text box is active and when the active one is not a
        // CFillBox, so "-" stands for both.
        const auto* field = dynamic_cast<const CFillBox*>(layer.GetActiveTextBox());
        return field ? field->GetFieldName() : QStringLiteral("-");
    }
    // Fetches the control at the time of the call, so after a Tab or a click it is that of the new
    // field. Call it again after such a step instead of keeping the reference. Type and Key rely
    // on the throw when nothing is being edited.
    [[nodiscard]] CRtfCtl& Control() const
    {
        CRtfCtl* control = layer.GetActiveTextControl();
        if (!control)
            throw std::runtime_error("no field is being edited");
        return *control;
    }
    // Takes the first field of that name in the order of the list; a second one with the same name
    // is never reached.
    [[nodiscard]] CFillBox& Field(const QString& name) const
    {
        for (CFillBox* field : layer.FindAllKindOf<CFillBox>()) {
            if (field->GetFieldName() == name)
                return *field;
        }
        throw std::runtime_error("no such field");
    }
    void Type(const QString& text) const { TypeText(Control(), text); }
    void Key(QKeyCombination key) const { PressKey(Control(), key); }
    /// Clicks into the middle of a field, where no text control lies yet.
    void ClickInto(const QString& name) const
    {
        const CRect rect = Field(name).GetRect();
        // DocToClient leaves scrolling out, so the scroll position is taken off in the next step.
        // Field A of TwoFields, {100, 500, 700, 600}, has its centre at (400, 550) in document
        // units.
        const CPoint centre = view.DocToClient(CPoint{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        // Subtracting the origin turns the scroll position from a point into an offset, which can
        // then be taken from another point.
        Click(view, centre - (view.GetScrollPosition() - CPoint{0, 0}));
    }
    [[nodiscard]] bool Enabled(CommandId id) const { return frame.QueryCommand(id).IsEnabled(); }
};

class Filler : public testing::Test {
protected:
    Filler()
    {
        // Ties the filler's document, frame and view classes together before a test calls
        // cover_fill; the casts in Fill depend on this pairing.
        AddDocTemplate(std::make_unique<CMutantDocTemplate>(Str::FillerTemplate,
                                                            DocClasses::Of<CFillerDoc, CFillerFrame, CFillerView>()));
        owner.show();
    }

    /// Runs the fill service on `cover`; `user` does the user's part, which must close the filler.
    BOOL Fill(const QString& cover, const std::function<void(Session&)>& user, char** hostText = nullptr,
              const QString& input = {}, const KvxTokenEntry* table = nullptr)
    {
        // Only registers the handler. It runs later, from inside cover_fill, once the filler is in
        // its modal loop.
        ExpectModalFrame([&](CFrameWnd& frame) {
            // A cast to a reference throws std::bad_cast on a frame of another class, so the
            // user's part never runs against the wrong window.
            auto& filler = dynamic_cast<CFillerFrame&>(frame);
            auto& view = dynamic_cast<CFillerView&>(*filler.GetActiveView());
            Session session{filler, view, view.CurrentPage()->GetAnnotList()};
            EXPECT_FALSE(owner.isEnabled()) << "the owner is disabled while the filler is open";
            user(session);
        });
        const QByteArray coverBytes = QFile::encodeName(cover);
        // A null QString, as `{}` gives, becomes a null pointer and asks for the quick cover; an
        // empty but non-null one would be passed as "". A missing input is passed as "", not as
        // null. The temporary byte arrays last until the full expression ends, and so for the
        // whole time that the filler is open.
        const BOOL sent =
            cover_fill(&owner, cover.isNull() ? nullptr : coverBytes.constData(), QFile::encodeName(input).constData(),
                       QFile::encodeName(output).constData(), &hasFieldTokens, table, hostText);
        EXPECT_TRUE(owner.isEnabled()) << "the owner is enabled again afterwards";
        EXPECT_EQ(GetFillerTemplatePtr()->GetFrameWnd(), nullptr) << "the filler is closed";
        return sent;
    }

    [[nodiscard]] Bytes Output() const { return ReadFile(output); }

    // A file that cannot be opened gives empty bytes, the same as an empty file. Tests that need
    // to know that no file was written ask QFile::exists instead.
    static Bytes ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? ToBytes(AsBytes(file.readAll())) : Bytes{};
    }

    /// A cover whose layer holds B above A, both empty, and no field tokens.
    static QString TwoFields(CoverBuilder& cover)
    {
        // B goes in before A, so the layer order differs from the order of the names; a walk or a
        // data file sorted by name would show up.
        cover.AddField("B", {100, 200, 700, 300});
        cover.AddField("A", {100, 500, 700, 600});
        return cover.Save();
    }

    // Members are built in the order of declaration, and a QWidget needs the application object,
    // so this has to stay ahead of the owner. Destruction runs the other way round.
    CWinApp app;
    QWidget owner;
    QString output = ScratchPath("out.cvr");
    // Starts as TRUE, so a test that expects FALSE sees it only if the service wrote it.
    BOOL hasFieldTokens = TRUE;
};

// Two fields are enough to show wrapping at both ends: Shift+Tab from B, the first, leads to A,
// and Tab from A, the last, leads to B.
TEST_F(Filler, TabAndClicksGoThroughTheFieldsInLayerOrderAndSendWritesThem)
{
    CoverBuilder builder;
    const QString cover = TwoFields(builder);
    const BOOL sent = Fill(cover, [](Session& filler) {
        EXPECT_EQ(filler.Editing(), "B") << "editing starts in the first field of the layer";
        for (CommandId id : {Cmd::FirstField, Cmd::NextField, Cmd::PreviousField, Cmd::LastField})
            EXPECT_TRUE(filler.Enabled(id)) << id.Value();
        filler.Type("one");
        filler.Key(QKeyCombination(Qt::Key_Tab));
        EXPECT_EQ(filler.Editing(), "A");
        filler.Type("two");
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set, so both are sent.
        filler.Key(Qt::SHIFT | Qt::Key_Backtab);
        EXPECT_EQ(filler.Editing(), "B");
        filler.Key(Qt::SHIFT | Qt::Key_Backtab);
        EXPECT_EQ(filler.Editing(), "A") << "the order wraps round";
        filler.Key(QKeyCombination(Qt::Key_Tab));
        EXPECT_EQ(filler.Editing(), "B");

        // Tab goes on from where the user clicked, not from where Tab last went.
        filler.ClickInto("A");
        EXPECT_EQ(filler.Editing(), "A");
        // Tab last went to B. Counted from there, this one would lead to A; counted from the
        // clicked A, it wraps to B.
        filler.Key(QKeyCombination(Qt::Key_Tab));
        EXPECT_EQ(filler.Editing(), "B");
        filler.frame.SendCommand(Cmd::LastField);
        EXPECT_EQ(filler.Editing(), "A");
        ClickButton(filler.frame, "Send Fax");
    });
    EXPECT_TRUE(sent);
    EXPECT_FALSE(hasFieldTokens);
    // The data file names the cover first and then lists the fields in layer order, each with its
    // text.
    EXPECT_EQ(Output(), DataFileBytes({{"COVERFILE", QFile::encodeName(cover)}, {"B", "one"}, {"A", "two"}}));
}

TEST_F(Filler, TheInputDataAndTheTokenTableFillTheCover)
{
    CoverBuilder builder;
    const QString cover = TwoFields(builder);
    // The input gives a value for B only. A is left out, and still comes out in the data file with
    // an empty text.
    const QString input = WriteFile("in.cvr", DataFileBytes({{"COVERFILE", QFile::encodeName(cover)}, {"B", "@D"}}));
    // The token comes with the input data alone, and the user sends without typing.
    EXPECT_TRUE(Fill(
        cover,
        [](Session& filler) {
            // No token table is passed in this run, so the token stays in the field as it was
            // given.
            EXPECT_EQ(filler.Control().GetText(), "@D");
            ClickButton(filler.frame, "Send Fax");
        },
        nullptr, input));
    EXPECT_TRUE(hasFieldTokens);
    EXPECT_EQ(Output(), DataFileBytes({{"COVERFILE", QFile::encodeName(cover)}, {"B", "@D"}, {"A", ""}}));

    // Adds to the same builder, so the second cover has the two fields and this text as well. It
    // is saved under another name and leaves the first cover file alone.
    CTextBox& to = builder.AddText({100, 800, 700, 900}, "To: @R");
    const QString withToken = builder.Save("token.cvp");
    // cover_fill gets a pointer and no count, so the second entry is left zeroed to end the table.
    KvxTokenEntry table[2]{};
    std::strcpy(table[0].name, "@R");
    std::strcpy(table[0].value, "Jane");
    EXPECT_TRUE(Fill(
        withToken,
        [&to](Session& filler) {
            const auto texts = filler.layer.FindAllKindOf<CTextBox>();
            // The filler shows boxes of its own, read from the file, so the builder's box cannot
            // be compared by address. Its rectangle identifies it.
            const auto shown =
                std::ranges::find_if(texts, [&](const CTextBox* box) { return box->GetRect() == to.GetRect(); });
            // If the box is missing, an empty string is compared, so the check fails without
            // dereferencing the end iterator.
            EXPECT_EQ(shown == texts.end() ? QString() : (*shown)->GetText(), "To: Jane");
            ClickButton(filler.frame, "Send Fax");
        },
        nullptr, {}, table));
    EXPECT_TRUE(hasFieldTokens) << "the cover's own text held a token";
}

TEST_F(Filler, OpensWithSelectAndTakesNoObjectsOrFiles)
{
    CoverBuilder builder;
    builder.AddField("A", {100, 200, 700, 300});
    const QString cover = builder.Save();
    // Leaves another tool selected from before, so that finding Select in the callback means that
    // opening the filler changed it.
    g_CurrentDrawShape = DrawShape::Rect;
    const BOOL sent = Fill(cover, [&](Session& filler) {
        EXPECT_EQ(g_CurrentDrawShape, DrawShape::Select);
        // With a single field there is nowhere to go, so the four commands are off; the cover with
        // two fields in the first test has them on.
        for (CommandId id : {Cmd::FirstField, Cmd::NextField, Cmd::PreviousField, Cmd::LastField})
            EXPECT_FALSE(filler.Enabled(id)) << "one field: " << id.Value();
        Drag(filler.view, {{400, 600}, {600, 800}});
        EXPECT_EQ(filler.layer.GetCount(), 1) << "a drag adds nothing";
        EXPECT_FALSE(DropFiles(filler.view, {cover}));
        EXPECT_FALSE(DropFiles(filler.frame, {cover}));

        // A token that the user types is one that the host must expand.
        filler.ClickInto("A");
        filler.Type("@D");
        ClickButton(filler.frame, "Send Fax");
    });
    EXPECT_TRUE(sent);
    EXPECT_TRUE(hasFieldTokens);
}

TEST_F(Filler, EndsUnsentOnlyWhenTheUserSaysSo)
{
    CoverBuilder builder;
    const QString cover = TwoFields(builder);
    // One way for the user to leave the filler, with a name that tells the runs apart in a failure
    // report.
    struct Ending {
        const char* name;
        std::function<void(Session&)> act;
    };
    const Ending endings[] = {
        {"Cancel, No, then Cancel, Yes",
         [](Session& filler) {
             // The box is modal: the click below returns only after it has been answered, so the
             // answer is arranged first. Answering No must leave the same field open with its
             // text.
             ExpectMessageBox("Are you sure you want to cancel?", BoxAnswer::No);
             ClickButton(filler.frame, "Cancel");
             EXPECT_FALSE(filler.frame.IsDestroyed());
             EXPECT_EQ(filler.Editing(), "B");
             EXPECT_EQ(filler.Control().GetText(), "typed");
             ExpectMessageBox("Are you sure you want to cancel?", BoxAnswer::Yes);
             ClickButton(filler.frame, "Cancel");
         }},
        {"the close box, which asks nothing", [](Session& filler) { filler.frame.close(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        const BOOL sent = Fill(cover, [&](Session& filler) {
            // Something is typed first, so there is work to lose in both endings; even then the
            // close box asks nothing.
            filler.Type("typed");
            ending.act(filler);
        });
        EXPECT_FALSE(sent);
        EXPECT_FALSE(QFile::exists(output));
    }
}

TEST_F(Filler, StaysOpenWhenTheDataFileCannotBeWritten)
{
    CoverBuilder builder;
    const QString cover = TwoFields(builder);
    // The folder does not exist yet, so the file cannot be created; the callback makes the folder
    // later, and the same path then works.
    output = ScratchPath("missing/out.cvr");
    const BOOL sent = Fill(cover, [&](Session& filler) {
        filler.Type("kept");
        ExpectMessageBox("Cannot create the data file.");
        ClickButton(filler.frame, "Send Fax");
        // Gives a close that was only queued the chance to happen, so that the next check does not
        // pass too early.
        ProcessEvents();
        // ASSERT leaves only this callback, not the test. That suits here, as a destroyed frame
        // must not be clicked again.
        ASSERT_FALSE(filler.frame.IsDestroyed()) << "the filler stays, with what was typed";
        EXPECT_EQ(filler.Control().GetText(), "kept");

        // Once the folder is there, sending works.
        ASSERT_TRUE(QDir().mkpath(ScratchPath("missing")));
        ClickButton(filler.frame, "Send Fax");
    });
    EXPECT_TRUE(sent);
    EXPECT_EQ(Output(), DataFileBytes({{"COVERFILE", QFile::encodeName(cover)}, {"B", "kept"}, {"A", ""}}));
}

TEST_F(Filler, ADataFileNamedAsItsCoverIsRefusedAndTheCoverKept)
{
    // The data would take the place of the cover that it names, which would then name nothing.
    CoverBuilder withFields;
    const QString cover = TwoFields(withFields);
    // Taken before the filler runs, as the reference for the check that the refused send left the
    // cover untouched.
    const Bytes coverBytes = ReadFile(cover);
    output = cover;
    const BOOL sent = Fill(cover, [&](Session& filler) {
        filler.Type("typed");
        ExpectMessageBox("Cannot create the data file.");
        ClickButton(filler.frame, "Send Fax");
        ASSERT_FALSE(filler.frame.IsDestroyed()) << "the filler stays, with what was typed";
        // Sending cannot succeed with this path, and Fill needs the filler closed, so the user
        // cancels.
        ExpectMessageBox("Are you sure you want to cancel?", BoxAnswer::Yes);
        ClickButton(filler.frame, "Cancel");
    });
    EXPECT_FALSE(sent);
    EXPECT_EQ(ReadFile(cover), coverBytes);

    // So with a cover that is answered without a window.
    CoverBuilder withoutFields;
    withoutFields.AddText({100, 100, 900, 200}, "To: @R");
    const QString plain = withoutFields.Save("plain.cvp");
    const Bytes plainBytes = ReadFile(plain);
    const QByteArray path = QFile::encodeName(plain);
    // Calls the service directly, because Fill waits for a frame and a cover without fields opens
    // none. The refusal is still reported in a message box.
    ExpectMessageBox("Cannot create the data file.");
    EXPECT_FALSE(cover_fill(&owner, path.constData(), "", path.constData(), &hasFieldTokens, nullptr, nullptr));
    EXPECT_EQ(ReadFile(plain), plainBytes);
}

// The text goes "Dear Bo", cut to "Dear ", pasted twice to "Dear BoBo", and one Undo takes back
// only the last paste. With "Bo" selected again, the inserted file replaces the selection and
// gives "Dear Sir".
TEST_F(Filler, EditCommandsAndInsertTextFileActInTheTextControl)
{
    CoverBuilder builder;
    const QString cover = TwoFields(builder);
    WriteTextFile(ScratchPath("insert.txt"), "Sir");
    const BOOL sent = Fill(cover, [](Session& filler) {
        filler.Type("Dear Bo");
        EXPECT_FALSE(filler.Enabled(Cmd::EditCopy)) << "nothing selected";
        EXPECT_FALSE(filler.Enabled(Cmd::EditClear)) << "nothing selected";
        filler.Key(Qt::SHIFT | Qt::Key_Left);
        filler.Key(Qt::SHIFT | Qt::Key_Left);
        EXPECT_TRUE(filler.Enabled(Cmd::EditCopy));
        filler.Key(Qt::CTRL | Qt::Key_X);
        EXPECT_EQ(filler.Control().GetText(), "Dear ");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "Bo");
        filler.Key(Qt::CTRL | Qt::Key_V);
        filler.Key(Qt::CTRL | Qt::Key_V);
        EXPECT_EQ(filler.Control().GetText(), "Dear BoBo");
        ChooseMenuItem(filler.frame, "Edit/Undo");
        EXPECT_EQ(filler.Control().GetText(), "Dear Bo");

        // The menu command below blocks while the file dialog is open, so its handler is
        // registered first.
        ExpectDialog<CTextFileDialog>([](CTextFileDialog& dialog) {
            dialog.setDirectory(ScratchPath());
            SelectInList(dialog, "insert.txt");
            ClickButton(dialog, "Open");
        });
        filler.Key(Qt::SHIFT | Qt::Key_Left);
        filler.Key(Qt::SHIFT | Qt::Key_Left);
        ChooseMenuItem(filler.frame, "Insert/Text File...");
        EXPECT_EQ(filler.Control().GetText(), "Dear Sir");
        // The filler's item has a mnemonic of its own: Alt+I, F.
        const QList<CCommandAction*> items = filler.frame.findChildren<CCommandAction*>();
        // Several actions can carry the same command id. Asking for a QMenu as parent picks the
        // menu's item, not one that belongs to something else.
        const auto insert = std::ranges::find_if(items, [](const CCommandAction* item) {
            return item->Id() == Cmd::InsertTextFile && qobject_cast<QMenu*>(item->parent());
        });
        EXPECT_EQ(insert == items.end() ? QString() : (*insert)->text(), "Text &File...");
        ClickButton(filler.frame, "Send Fax");
    });
    EXPECT_TRUE(sent);
    EXPECT_EQ(Output(), DataFileBytes({{"COVERFILE", QFile::encodeName(cover)}, {"B", "Dear Sir"}, {"A", ""}}));
}

TEST_F(Filler, FieldCommandsScrollThePictureWithTheField)
{
    // Both settings must be stored before the filler opens, as they are what it starts from. The
    // callback asserts the resulting zoom before it relies on scroll distances.
    EXPECT_TRUE(g_IniFile.PutInt(IniSection::Filler, IniKey::Zoom, static_cast<int>(ZoomCode::Full)));
    EXPECT_TRUE(g_IniFile.PutBool(IniSection::DefaultFiller, IniKey::UseLastSession, true));
    CoverBuilder builder;
    builder.AddField("A", {100, 100, 700, 200});
    // Lies 1800 units below A and 800 to its right, so that reaching it takes scrolling in both
    // directions.
    builder.AddField("B", {900, 1900, 1500, 2000});
    // A solid black box that ends 100 units above B, clear of the area that the field redraws.
    // Being static constexpr, it can be used in the callback without a capture.
    static constexpr CRect Beside{1000, 1700, 1100, 1800};
    builder.layer.Emplace<CBox>(Beside, &builder.document, LineCode::Single, Border::None, Shade::Black);
    const QString cover = builder.Save();
    const BOOL sent = Fill(cover, [](Session& filler) {
        filler.frame.resize(1000, 700);
        // Lets the new size reach the view before its rectangle is read.
        ProcessEvents();
        ASSERT_EQ(filler.view.GetResolution(), ZoomCode::Full);
        const QRect client = filler.view.rect();
        EXPECT_TRUE(client.contains(filler.Control().geometry())) << "the first field shows";
        filler.frame.SendCommand(Cmd::LastField);
        EXPECT_EQ(filler.Editing(), "B");
        EXPECT_GT(filler.view.GetScrollPosition().y, 1000);
        EXPECT_GT(filler.view.GetScrollPosition().x, 500);
        EXPECT_TRUE(client.contains(filler.Control().geometry())) << "the text control moves with the picture";
        // The field redraws itself as it is edited; the box beside it shows only if the picture moved.
        ProcessEvents();
        // The same conversion as in ClickInto: document to client units, less the scroll offset.
        const CRect onScreen = filler.view.DocToClient(Beside) - (filler.view.GetScrollPosition() - CPoint{0, 0});
        const QImage& shown = filler.view.GetImage();
        int black = 0;
        // Two pixels are left off on each side, so rounding at the edges does not matter. A box of
        // 100 by 100 pixels on screen would have to give 96 * 96 = 9216 dark ones.
        for (int y = onScreen.top + 2; y < onScreen.bottom - 2; ++y) {
            // A pixel outside the image counts as not black, so a box that is only partly in the
            // picture fails the check below.
            for (int x = onScreen.left + 2; x < onScreen.right - 2; ++x)
                black += shown.valid(x, y) && qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
        }
        EXPECT_EQ(black, (onScreen.Width() - 4) * (onScreen.Height() - 4)) << "the picture scrolls with the field";
        ExpectMessageBox("Are you sure you want to cancel?", BoxAnswer::Yes);
        filler.frame.SendCommand(Cmd::CancelFax);
    });
    EXPECT_FALSE(sent);
}

TEST_F(Filler, QuickCoverHandsTheTextBackInTheHostsBlock)
{
    // The block grows when it is locked once; locked twice it cannot, and keeps its text and its place.
    for (const int locks : {1, 2}) {
        SCOPED_TRACE(locks);
        // Three bytes hold "hi" and its terminator exactly. "hi there" needs nine, so the block
        // has to grow to take it.
        const HGLOBAL block = KvxGlobalAlloc(3);
        char* text = static_cast<char*>(KvxGlobalLock(block));
        std::memcpy(text, "hi", 3);
        if (locks == 2)
            (void)KvxGlobalLock(block);
        const BOOL sent = Fill(
            {},
            [](Session& filler) {
                // The quick cover consists of one field and nothing else.
                EXPECT_EQ(filler.layer.GetCount(), 1);
                auto* fontBar = dynamic_cast<CFontBar*>(filler.frame.FindToolBar(Str::FontToolbar));
                ASSERT_NE(fontBar, nullptr);
                // The quick cover hands back bare characters, so the font boxes and the formatting
                // commands are off.
                for (const QComboBox* combo : fontBar->findChildren<QComboBox*>())
                    EXPECT_FALSE(combo->isEnabled());
                for (CommandId id : {Cmd::TextBold, Cmd::TextItalic, Cmd::FormatFont})
                    EXPECT_FALSE(filler.Enabled(id)) << id.Value();
                EXPECT_EQ(filler.Control().GetText(), "hi");
                // Moves the caret behind the existing text, so that the typing gives "hi there".
                filler.Key(QKeyCombination(Qt::Key_End));
                filler.Type(" there");
                ClickButton(filler.frame, "Send Fax");
            },
            &text);
        EXPECT_TRUE(sent);
        EXPECT_FALSE(QFile::exists(output)) << "the quick cover writes no data file";
        // The service may have changed `text` through the pointer it was given, but it must still
        // lead to the same block, with as many locks as the host had taken.
        EXPECT_EQ(KvxGlobalHandle(text), block);
        EXPECT_EQ(KvxGlobalLockCount(block), static_cast<UINT>(locks));
        EXPECT_STREQ(text, locks == 1 ? "hi there" : "hi");
        // Unlocking returns nonzero while locks remain, so the loop takes off one or two of them
        // before the block is freed.
        while (KvxGlobalUnlock(block)) {
        }
        KvxGlobalFree(block);
    }

    // A pointer that names no block is the host's own affair, and stays as it was.
    char plain[] = "hi";
    // An array on the stack has no block that could grow. The send still counts as done, while the
    // pointer and the characters stay the same.
    char* text = plain;
    const BOOL sent = Fill(
        {},
        [](Session& filler) {
            EXPECT_EQ(filler.Control().GetText(), "hi");
            filler.Type(" there");
            ClickButton(filler.frame, "Send Fax");
        },
        &text);
    EXPECT_TRUE(sent);
    EXPECT_EQ(text, plain);
    EXPECT_STREQ(plain, "hi");
}

TEST_F(Filler, ACoverThatCannotBeReadWholeClosesTheFiller)
{
    CoverBuilder builder;
    builder.AddField("A", {100, 200, 700, 300});
    // Comes after the field in the layer, so the field's own record stays intact when this one is
    // damaged.
    builder.layer.Emplace<CBox>(CRect{100, 400, 700, 500}, &builder.document);
    const QString cover = builder.Save();
    // The box's record gets a wrong check value: the field can be found, but the page cannot be read.
    Bytes bytes = ReadFile(cover);
    // The 32-bit value at offset 128 is the distance from there to the box's record: a value of
    // 200 would put the record at 328.
    const std::size_t box = 128 + ByteReader(ByteSpan(bytes).subspan(128)).U32();
    // Flipping all eight bits changes the byte whatever it held; writing a fixed value might match
    // the old one.
    bytes[box + 110] ^= 0xFF;
    WriteTextFile(cover, AsChars(bytes));

    // A filler that stays open would wait for the user; this one closes it, and says so.
    QTimer closeLeftOver;
    QObject::connect(&closeLeftOver, &QTimer::timeout, [] {
        // A frame can exist before its loop runs, while the cover is still being read. Only one
        // that is already waiting for the user counts as opened.
        if (CFrameWnd* frame = GetFillerTemplatePtr()->GetFrameWnd(); frame && frame->IsInModalLoop()) {
            ADD_FAILURE() << "the filler opened on a cover that it could not read";
            // Ends the modal loop, so the test fails instead of hanging.
            frame->DestroyWindow();
        }
    });
    closeLeftOver.start(1);
    ExpectDialog<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.text(), Str::ErrorReadingAnnotation.Text());
        // The frame may already exist when the message comes up; what matters is that it is not
        // visible.
        const CFrameWnd* filler = GetFillerTemplatePtr()->GetFrameWnd();
        EXPECT_FALSE(filler && filler->isVisible()) << "a half-read filler shows behind the message";
        box.button(QMessageBox::Ok)->click();
    });
    const QByteArray coverBytes = QFile::encodeName(cover);
    EXPECT_FALSE(cover_fill(&owner, coverBytes.constData(), "", QFile::encodeName(output).constData(), &hasFieldTokens,
                            nullptr, nullptr));
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(GetFillerTemplatePtr()->GetFrameWnd(), nullptr);
    EXPECT_FALSE(QFile::exists(output));
}

TEST_F(Filler, RunsUntilItsOwnFrameCloses)
{
    CoverBuilder builder;
    const QString cover = TwoFields(builder);
    CDocTemplate other{"Other", DocClasses::Of<CBaseDoc, CFrameWnd, CFillerView>()};
    // Another frame of the module, with a loop of its own, comes and goes while the filler is open. Then the filler
    // waits for the user, who sends a little later.
    bool otherClosed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        CFrameWnd* filler = GetFillerTemplatePtr()->GetFrameWnd();
        // Ticks that come before the filler's loop has started are passed over.
        if (!filler || !filler->IsInModalLoop())
            return;
        // std::exchange sets the flag and returns its old value, so the first tick in the loop
        // opens the other frame and a later one sends.
        if (!std::exchange(otherClosed, true)) {
            const QPointer<CFrameWnd> frame = other.CreateNewFrame(*other.CreateNewDocument());
            ASSERT_NE(frame, nullptr);
            frame->InitialUpdateFrame(true);
            // Queued before the loop starts, so it fires once that loop is running and ends it.
            // Passing the frame as context drops the call if the frame has gone by then.
            QTimer::singleShot(0, frame, [frame] { frame->DestroyWindow(); });
            frame->RunModalLoop();
            return;
        }
        // Stopped before the click, so that no further tick tries to send from a filler that is
        // closing.
        user.stop();
        ClickButton(*filler, "Send Fax");
    });
    user.start(20);
    const QByteArray coverBytes = QFile::encodeName(cover);
    EXPECT_TRUE(cover_fill(&owner, coverBytes.constData(), "", QFile::encodeName(output).constData(), &hasFieldTokens,
                           nullptr, nullptr));
    EXPECT_TRUE(otherClosed);
    EXPECT_EQ(GetFillerTemplatePtr()->GetFrameWnd(), nullptr);
}

TEST_F(Filler, SetupViewAndHelpMenusServeTheFiller)
{
    CoverBuilder builder;
    const QString cover = TwoFields(builder);
    (void)Fill(cover, [](Session& filler) {
        ExpectDialog<CPreferPropSheet>([](CPreferPropSheet& sheet) {
            const auto* tabs = sheet.findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            QStringList titles;
            // The ampersands that mark the mnemonics are stripped, so the titles compare as the
            // user reads them.
            for (int index = 0; index < tabs->count(); ++index)
                titles.append(tabs->tabText(index).remove(u'&'));
            EXPECT_EQ(titles, (QStringList{"Startup", "Font"}));
            ClickButton(sheet, "Cancel");
        });
        ChooseMenuItem(filler.frame, "Setup/Preferences...");
        EXPECT_EQ(filler.Editing(), "B") << "the field is still being edited";

        EXPECT_TRUE(filler.Enabled(Cmd::ViewShowGraphics));
        EXPECT_TRUE(filler.Enabled(Cmd::ViewFastDisplay));

        // The two bars come and go together.
        QToolBar* bars[] = {filler.frame.FindToolBar(Str::FontToolbar), filler.frame.FindToolBar(Str::ExitToolbar)};
        // The bars start visible: the first choice of the menu item hides both and the second
        // brings both back.
        for (bool shown : {false, true}) {
            ChooseMenuItem(filler.frame, "View/Toolbars");
            for (QToolBar* bar : bars) {
                ASSERT_NE(bar, nullptr);
                EXPECT_EQ(bar->isVisible(), shown) << qPrintable(bar->windowTitle());
            }
        }
        EXPECT_EQ(bars[1]->windowTitle(), "OCR Exit Toolbar");

        ChooseMenuItem(filler.frame, "Help/Kelvox Cover Page Filler Help Topics");
        auto* guide = filler.frame.findChild<CHelpWindow*>();
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(guide->isVisible());
        const QTextBrowser& browser = guide->Browser();
        const QTextCursor chapter = browser.document()->find("Filling in a cover page");
        ASSERT_FALSE(chapter.isNull());
        // cursorRect is in viewport coordinates, so it is compared with the viewport's rectangle
        // and not with the whole browser's.
        EXPECT_TRUE(browser.viewport()->rect().contains(browser.cursorRect(chapter))) << "the chapter is in sight";
        guide->close();
        ExpectMessageBox("Are you sure you want to cancel?", BoxAnswer::Yes);
        filler.frame.SendCommand(Cmd::CancelFax);
    });
}

TEST_F(Filler, ACoverWithoutFieldsOfItsOwnIsAnsweredWithoutAWindow)
{
    struct Case {
        const char* name;
        std::function<void(CoverBuilder&)> build;
        // The value that the service should report for this cover; its inverse is set before the
        // call.
        BOOL hasFieldTokens;
    };
    const Case cases[] = {
        {"a text box alone",
         [](CoverBuilder& cover) {
             cover.AddText({100, 100, 900, 200}, "To: @R");
         },
         TRUE},
        {"fields in a group only",
         [](CoverBuilder& cover) {
             // A field inside a group does not count as the cover's own, so this cover is answered
             // like one without fields.
             CAnnotList members;
             members.Emplace<CFillBox>(CRect{100, 100, 900, 200}, &cover.document).SetFieldName("A");
             auto& group = cover.layer.Emplace<CGroup>(CRect{}, &cover.document);
             group.SetMembers(members);
             // The group starts with an empty rectangle and takes its extent from the members, so
             // they have to be set first.
             group.RecalcRect();
         },
         FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoverBuilder builder;
        c.build(builder);
        const QString cover = builder.Save();
        // The cases share one output path, and a file left from the last one could pass for this
        // one's.
        QFile::remove(output);
        hasFieldTokens = !c.hasFieldTokens;
        const QByteArray coverBytes = QFile::encodeName(cover);
        // FALSE here does not mean that nothing was written: no user pressed Send, yet the data
        // file exists and names the cover alone.
        EXPECT_FALSE(cover_fill(&owner, coverBytes.constData(), "", QFile::encodeName(output).constData(),
                                &hasFieldTokens, nullptr, nullptr));
        EXPECT_EQ(hasFieldTokens, c.hasFieldTokens);
        EXPECT_EQ(Output(), DataFileBytes({{"COVERFILE", coverBytes}}));
        EXPECT_EQ(GetFillerTemplatePtr()->GetFrameWnd(), nullptr);
    }
}

TEST_F(Filler, SpellingFlagsTheFieldsMisspeltWordAndThatFieldIsEditedAgain)
{
    UseProgramDirectoryWithDictionaries();
    CoverBuilder builder;
    const QString cover = TwoFields(builder);
    const BOOL sent = Fill(cover, [](Session& filler) {
        // Moves off the field where editing starts, so that ending up in A after the spelling
        // check is not just a return to the first field.
        filler.Key(QKeyCombination(Qt::Key_Tab));
        filler.Type("Pleese pay");
        ASSERT_EQ(filler.Editing(), "A");
        // The spelling command raises two dialogs, the selection and then the replacement; both
        // handlers are set up before the command, which blocks while they are open.
        ExpectDialog<RSpellSelection>([](RSpellSelection& selection) { ClickButton(selection, "OK"); });
        ExpectDialog<RCheckReplace>([](RCheckReplace& dialog) {
            EXPECT_EQ(dialog.WordLabel().text(), "Pleese");
            ClickButton(dialog, "Done");
        });
        EXPECT_TRUE(filler.frame.SendCommand(Cmd::Spelling));
        EXPECT_EQ(filler.Editing(), "A");
        ClickButton(filler.frame, "Send Fax");
    });
    EXPECT_TRUE(sent);
}

} // namespace
} // namespace kvx::test
