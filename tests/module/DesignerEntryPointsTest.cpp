/*
 * Tests the designer through the calls and messages a host uses: DesignCoverModal with its path
 * buffer, the modeless DesignCover with DesignCoverCheckExit, and the rasterise message. A modal
 * call blocks, so its test registers a callback that works inside the frame and closes it, and
 * then checks what came back. Modeless tests work on the frame directly and run pending events
 * where the effect comes later. The tests share the template's one frame, which the fixture closes
 * after each of them.
 */
#include "annot/shapes/Box.h"
#include "annot/text/FillBox.h"
#include "annot/text/TextBox.h"
#include "cover/CoverData.h"
#include "cover/CoverFrame.h"
#include "cover/CoverView.h"
#include "cover/FillerFrame.h"
#include "cover/NewCoverPageDlg.h"
#include "doc/BaseDoc.h"
#include "doc/DrawShape.h"
#include "doc/dialogs/CoverFileDialog.h"
#include "platform/gdi/Color.h"
#include "platform/window/Messaging.h"
#include "res/Commands.h"
#include "tests/module/ViewerHost.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileDialogs.h"
#include "tests/support/FileFault.h"
#include "tests/support/Input.h"
#include "tests/support/PrintJobs.h"
#include "tests/support/Repaint.h"
#include "tests/support/TestFiles.h"

#include <kvxview/Cover.h>
#include <kvxview/Designer.h>
#include <kvxview/FileSet.h>
#include <kvxview/GlobalMemory.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

#include <cstring>

namespace kvx::test {
namespace {

// Compared with the box's text in full, line break included.
const QString ChangedPrompt = "The cover page has changed.\nSave changes before exiting?";

/// The host's side of the designer: a window of its own, and the designer closed without a question afterwards.
class DesignerHost : public ViewerHostTest {
protected:
    DesignerHost() { owner.show(); }
    ~DesignerHost() override
    {
        // With the flag cleared the close asks nothing; a changed document would bring up a prompt
        // that no test has announced.
        if (CDocument* document = Designer().GetFirstDocument())
            document->SetModifiedFlag(false);
        // This also holds when the test has closed the designer itself, since the check gives TRUE
        // with none open.
        EXPECT_TRUE(DesignCoverCheckExit());
    }

    static CMutantDocTemplate& Designer() { return *GetCoverTemplatePtr(); }
    // Gives null when the template has no frame, which is how the tests see that the designer has
    // closed.
    static CCoverFrame* Frame() { return dynamic_cast<CCoverFrame*>(Designer().GetFrameWnd()); }
    // Both the document and its type are taken for granted, so the frame must already have a cover
    // open.
    static CBaseDoc& Document(CFrameWnd& frame) { return *qobject_cast<CBaseDoc*>(frame.GetActiveDocument()); }

    /// A saved cover of one box and, when `field` is given, a fill box of that name with a text box for "@R".
    static QString SavedCover(const QString& name, const QString& field = {})
    {
        // A document of its own, apart from the designer's template, so that making the file opens
        // no designer.
        CBaseDoc document;
        EXPECT_TRUE(document.OnNewDocument());
        document.AddObject(std::make_shared<CBox>(CRect{100, 100, 300, 200}, &document));
        if (!field.isEmpty()) {
            auto box = std::make_shared<CFillBox>(CRect{100, 400, 900, 500}, &document);
            box->SetFieldName(field);
            document.AddObject(box);
            auto text = std::make_shared<CTextBox>(CRect{100, 700, 900, 800}, &document);
            text->SetText("To: @R");
            document.AddObject(text);
        }
        const QString path = ScratchPath(name);
        EXPECT_TRUE(document.DoSave(path));
        return path;
    }

    /// A host's path buffer that holds `path`.
    struct PathBuffer {
        // The bytes are zeroed by their own initialiser before this body runs, so a default buffer
        // holds an empty path.
        explicit PathBuffer(const QString& path = {}) { std::strcpy(bytes, QFile::encodeName(path).constData()); }
        [[nodiscard]] QString Text() const { return QFile::decodeName(bytes); }
        char bytes[KVX_MAX_PATH]{};
    };

    // The window handed to the modal calls as their owner; its enabled state shows whether a
    // designer is still running.
    QWidget owner;
};

/// Answers File New's dialog with a custom height in inches.
void ExpectNewCoverInches(const QString& height)
{
    // The height is captured by value, since the dialog opens only after this function has
    // returned. The combo boxes are set by enum value, so their entries must stand in the enum's
    // order.
    ExpectDialog<CNewCoverPageDlg>([height](CNewCoverPageDlg& dialog) {
        dialog.findChild<QComboBox*>("size")->setCurrentIndex(static_cast<int>(CoverPageSize::Custom));
        dialog.findChild<QComboBox*>("unit")->setCurrentIndex(static_cast<int>(Units::Inches));
        TypeText(*dialog.findChild<QLineEdit*>("height"), height);
        ClickButton(dialog, "OK");
    });
}

/// Draws a fill box with the tool, from one corner to the other, in page units.
void DrawFillBox(CFrameWnd& frame, CCoverView& view, const CRect& rect)
{
    ASSERT_TRUE(frame.SendCommand(Cmd::ToolFillBox));
    // The client position of the page point at the scroll origin. Subtracting it from a converted
    // point gives the position within the visible part, where the mouse events go.
    const CPoint scrolled = view.DocToClient(view.ScrollPositionInPage());
    const auto client = [&](CPoint point) {
        const CPoint at = view.DocToClient(point);
        return CPoint{at.x - scrolled.x, at.y - scrolled.y};
    };
    // The drag passes through a point between the corners. For {100, 100, 400, 160} it goes from
    // (100, 100) by (250, 160) to (400, 160), in page units.
    Drag(view, {client(rect.TopLeft()), client(CPoint{(rect.left + rect.right) / 2, rect.bottom}),
                client(rect.BottomRight())});
}

TEST_F(DesignerHost, TheModalDesignerOnFreshSettingsDrawsFieldsAndHandsBackTheSavedCover)
{
    const QString saved = ScratchPath("drawn.cvp");
    // All of this runs inside DesignCoverModal below. Each dialog is announced before the command
    // that opens it, and closing the frame comes last, because that ends the loop.
    ExpectModalFrame([&](CFrameWnd& frame) {
        EXPECT_EQ(&frame, Frame());
        EXPECT_FALSE(owner.isEnabled()) << "the host's window takes no input while the designer runs";
        ExpectNewCoverInches("8.5");
        ASSERT_TRUE(frame.SendCommand(Cmd::FileNew));
        auto& view = dynamic_cast<CCoverView&>(*frame.GetActiveView());
        ASSERT_TRUE(view.SendCommand(Cmd::View100));
        DrawFillBox(frame, view, {100, 100, 400, 160});
        DrawFillBox(frame, view, {100, 300, 400, 360});
        std::vector<QString> names;
        for (const CFillBox* box : view.CurrentPage()->GetAnnotList().FindAllKindOf<CFillBox>())
            names.push_back(box->GetFieldName());
        // The tool names the boxes itself, in the order in which they are drawn.
        EXPECT_EQ(names, (std::vector<QString>{"A", "B"}));
        // Drawn on the page: the outlines stand where the boxes were dragged.
        const QImage shown = Snapshot(view);
        const CPoint scrolled = view.DocToClient(view.ScrollPositionInPage());
        for (const CPoint corner : {CPoint{100, 100}, CPoint{100, 300}}) {
            const CPoint at = view.DocToClient(corner);
            // Ink anywhere in a 4 by 4 square at the corner will do, so the check does not hang on
            // the exact pixel of the outline. QRect's bottom and right are inclusive, hence the <=
            // in both loops.
            const QRect around(at.x - scrolled.x, at.y - scrolled.y, 4, 4);
            bool inked = false;
            for (int y = around.top(); y <= around.bottom(); ++y) {
                for (int x = around.left(); x <= around.right(); ++x)
                    inked = inked || shown.pixel(x, y) != Color::White;
            }
            EXPECT_TRUE(inked) << corner.y;
        }

        ExpectDialog<QFileDialog>([&](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>()->setText(saved);
            // accept is protected in QFileDialog but public in QDialog. The call through the base
            // is still virtual, so the file dialog's own accept runs.
            static_cast<QDialog&>(dialog).accept();
        });
        ASSERT_TRUE(frame.SendCommand(Cmd::FileSaveAs));
        SendMessage(&frame, WM_CLOSE);
    });
    // The buffer starts empty, so the path found in it afterwards can only come from the designer.
    PathBuffer path;
    DesignCoverModal(path.bytes, &owner);
    EXPECT_EQ(path.Text(), saved);
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(FillFieldsInCover(path.bytes), 2);
    CBaseDoc reader;
    ASSERT_TRUE(reader.OnOpenDocument(PathOrList(saved)));
    // The 8.5 inches typed in the dialog come out as 1666 rows, which is 196 to the inch.
    EXPECT_EQ(reader.GetCurrentPage()->GetPageSize(), (CSize{1728, 1666}));
}

TEST_F(DesignerHost, ACancelledCloseOrAFailedSaveKeepsTheDesignerItsLoopAndTheDisabledOwner)
{
    const QString cover = SavedCover("kept.cvp");
    const Bytes stored = ReadFile(cover);
    ExpectModalFrame([&](CFrameWnd& frame) {
        CBaseDoc& document = Document(frame);
        EXPECT_EQ(document.GetPathName(), cover);
        document.AddObject(std::make_shared<CBox>(CRect{500, 500, 600, 600}, &document));
        // Run after each close that must not go through. The count of 2 is the box from the file
        // and the one added here, so the unsaved drawing has survived as well.
        const auto stillOpen = [&] {
            EXPECT_TRUE(IsWindow(&frame));
            EXPECT_TRUE(frame.IsInModalLoop());
            EXPECT_FALSE(owner.isEnabled());
            EXPECT_TRUE(document.IsModified());
            EXPECT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 2);
        };
        ExpectMessageBox(ChangedPrompt, BoxAnswer::Cancel);
        SendMessage(&frame, WM_CLOSE);
        stillOpen();
        {
            // The fault lives only in this block, so writing fails for this one close. Yes starts
            // the save, the save fails with a second box, and the close is given up.
            const FileFault fault(FileOperation::Write);
            ExpectMessageBox(ChangedPrompt, BoxAnswer::Yes);
            ExpectMessageBox("Error writing file to disk.");
            SendMessage(&frame, WM_CLOSE);
        }
        stillOpen();
        ExpectMessageBox(ChangedPrompt, BoxAnswer::No);
        SendMessage(&frame, WM_CLOSE);
    });
    PathBuffer path(cover);
    DesignCoverModal(path.bytes, &owner);
    EXPECT_EQ(path.Text(), cover);
    EXPECT_TRUE(owner.isEnabled());
    // Neither the failed save nor the close with No has touched the file.
    EXPECT_EQ(ReadFile(cover), stored);
}

TEST_F(DesignerHost, DesignCoverOpensInTheKeptFrameAndCheckExitTellsWhetherItClosed)
{
    EXPECT_TRUE(DesignCoverCheckExit()) << "no designer is open";
    const QString first = SavedCover("first.cvp");
    const QString second = SavedCover("second.cvp");
    DesignCover(QFile::encodeName(first).constData());
    // A QPointer turns null when the frame is destroyed, so it can be tested after events have
    // run, where a plain pointer might dangle.
    const QPointer<CCoverFrame> frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Document(*frame).GetPathName(), first);
    DesignCover(QFile::encodeName(second).constData());
    // The second cover replaces the first in the same frame.
    EXPECT_EQ(Frame(), frame.data());
    EXPECT_EQ(Document(*frame).GetPathName(), second);

    CBaseDoc& document = Document(*frame);
    document.AddObject(std::make_shared<CBox>(CRect{500, 500, 600, 600}, &document));
    // A print preview takes the frame's close for its own end; the host's check still asks and closes. Without a
    // printer the preview first asks for one, to a file here.
    ExpectDialog<QPrintDialog>([](QPrintDialog& dialog) {
        SelectPrintToFile(dialog, ScratchPath("preview.pdf"));
        PrintFrom(dialog);
    });
    ASSERT_TRUE(frame->SendCommand(Cmd::FilePrintPreview));
    // The preview is looked for only after pending events have run.
    ProcessEvents();
    ASSERT_TRUE(frame->IsInPreviewMode());
    // Cancel keeps the designer but not the preview: the check gives FALSE, the frame stays, and
    // preview mode is over.
    ExpectMessageBox(ChangedPrompt, BoxAnswer::Cancel);
    EXPECT_FALSE(DesignCoverCheckExit());
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_FALSE(frame->IsInPreviewMode());
    ExpectMessageBox(ChangedPrompt, BoxAnswer::No);
    EXPECT_TRUE(DesignCoverCheckExit());
    EXPECT_EQ(Frame(), nullptr);
}

TEST_F(DesignerHost, KeepingTheOpenCoverAtTheFirstPromptEndsTheOpening)
{
    const QString open = SavedCover("open.cvp");
    const QString other = SavedCover("other.cvp");
    DesignCover(QFile::encodeName(open).constData());
    CBaseDoc& document = Document(*Frame());
    document.AddObject(std::make_shared<CBox>(CRect{500, 500, 600, 600}, &document));

    // One question each: a second would be an unannounced message box.
    ExpectMessageBox(ChangedPrompt, BoxAnswer::Cancel);
    DesignCover(QFile::encodeName(other).constData());
    // The reference taken before the call is still good, because Cancel left the old document in
    // place.
    EXPECT_EQ(document.GetPathName(), open);

    ExpectMessageBox(ChangedPrompt, BoxAnswer::Cancel);
    PathBuffer path(other);
    DesignCoverModal(path.bytes, &owner);
    EXPECT_EQ(path.Text(), other) << "no loop ran, and the buffer keeps its path";
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(document.GetPathName(), open);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DesignerHost, APathTooLongForTheHostComesBackEmpty)
{
    // Each folder name is 120 characters long, so the path becomes long through its two parts and
    // not through one overlong name.
    const QString folder = ScratchPath(QString(120, u'f') + "/" + QString(120, u'g'));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString deep = folder + "/cover.cvp";
    // Equality is enough: a path of exactly KVX_MAX_PATH bytes leaves no room for the closing
    // null.
    ASSERT_GE(QFile::encodeName(deep).size(), KVX_MAX_PATH);
    ExpectModalFrame([&](CFrameWnd& frame) {
        ASSERT_TRUE(Document(frame).DoSave(deep));
        SendMessage(&frame, WM_CLOSE);
    });
    // The buffer goes in with a short, valid path, so an empty one afterwards shows that it was
    // cleared and not merely left alone.
    PathBuffer path(SavedCover("short.cvp"));
    DesignCoverModal(path.bytes, &owner);
    EXPECT_EQ(path.Text(), "");
}

TEST_F(DesignerHost, ClosingTheModelessDesignerLeavesAnotherModalWindowRunning)
{
    DesignCover(nullptr);
    ASSERT_NE(Frame(), nullptr);
    ExpectModalFrame([](CFrameWnd& filler) {
        EXPECT_TRUE(DesignCoverCheckExit());
        // Pending events get their chance to end the filler's loop by mistake before the loop is
        // checked.
        ProcessEvents();
        EXPECT_TRUE(filler.IsInModalLoop()) << "the filler waits on itself alone";
        ClickButton(filler, "Send Fax");
    });
    EXPECT_TRUE(cover_fill(&owner, nullptr, "", "", nullptr, nullptr, nullptr));
}

TEST_F(DesignerHost, FileOpenEndsTheTabbingOrderAndOpensTheChosenCover)
{
    const QString first = SavedCover("first.cvp", "A");
    const QString second = SavedCover("second.cvp");
    DesignCover(QFile::encodeName(first).constData());
    CCoverFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    auto& view = dynamic_cast<CCoverView&>(*frame->GetActiveView());
    ASSERT_TRUE(frame->SendCommand(Cmd::TabOrder));
    ASSERT_TRUE(view.IsTabOrder());

    ExpectDialog<CCoverFileDialog>([&](CCoverFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open Cover Page");
        EXPECT_FALSE(view.IsTabOrder()) << "the mode ends before the dialog opens";
        dialog.setDirectory(ScratchPath());
        SelectInList(dialog, "second.cvp");
        ClickButton(dialog, "Open");
    });
    ASSERT_TRUE(frame->SendCommand(Cmd::FileOpen));
    // The chosen cover opens in the frame that was there, not in a second one.
    EXPECT_EQ(Frame(), frame);
    EXPECT_EQ(Document(*frame).GetPathName(), second);
}

/// The rasterise request's files: a cover with field A, its data file, and a token file for "@R".
struct RasterizeFiles {
    // The paths are set by the members' own initialisers, so they are ready when this body runs.
    // It writes the data and token files and makes the reference fax by a direct call; the fax
    // path is left for the message to write.
    explicit RasterizeFiles(const QString& cover)
    {
        WriteFile(data, DataFileBytes(cover, {{"A", "Jane"}}));
        // Value-initialised, so the entry after the one token stays all zero. The table is passed
        // to rasterize_cover without a count, and both entries go into the token file as raw
        // bytes.
        KvxTokenEntry entries[2]{};
        std::strcpy(entries[0].name, "@R");
        std::strcpy(entries[0].value, "Ann");
        WriteFile(tokens, AsBytes(QByteArrayView(reinterpret_cast<const char*>(entries), sizeof entries)));
        EXPECT_TRUE(rasterize_cover(nullptr, QFile::encodeName(data).constData(),
                                    QFile::encodeName(expected).constData(), 0, entries));
    }

    /// A list of the first `count` of the data file, the fax and the token file.
    [[nodiscard]] HGLOBAL List(int count) const
    {
        // The order is part of the request: data file, fax to write, token file. The list is the
        // caller's until a rasterise message has taken it.
        const QString names[] = {data, fax, tokens};
        const HGLOBAL list = FSHandleCreate(QFile::encodeName(names[0]).constData(), 0);
        for (int n = 1; n < count; ++n)
            EXPECT_TRUE(FSHandleAdd(list, QFile::encodeName(names[n]).constData(), 0));
        return list;
    }

    static Bytes DataFileBytes(const QString& cover, std::initializer_list<std::pair<QByteArray, QByteArray>> fields)
    {
        // For field A with the value Jane, the line after COVERFILE is A="Jane", ended by the byte
        // 0xFF and a line break.
        QByteArray bytes = "COVERFILE=\"" + QFile::encodeName(cover) + "\"\xFF\r\n";
        for (const auto& [name, value] : fields)
            bytes += name + "=\"" + value + "\"\xFF\r\n";
        return ToBytes(AsBytes(bytes));
    }

    QString data = ScratchPath("filled.cvr");
    QString tokens = ScratchPath("tokens.tbl");
    QString fax = ScratchPath("cover.fxs");
    QString expected = ScratchPath("expected.fxs");
};

TEST_F(DesignerHost, TheRasteriseMessageWritesTheFaxFreesTheListAndClosesTheDesigner)
{
    const RasterizeFiles files(SavedCover("filled.cvp", "A"));
    const auto open = [] {
        DesignCover(nullptr);
        return KvxGetTemplateFrame(GetCoverTemplatePtr());
    };

    // A list of one name is not a request: it stays the host's, and so does the designer.
    HWND frame = open();
    ASSERT_NE(frame, nullptr);
    const HGLOBAL one = files.List(1);
    // The answer is 0 for a handled request too, so it tells nothing; the list, the fax file and
    // the frame show what happened.
    EXPECT_EQ(KvxSendMessage(frame, KVX_WM_RASTERIZECOVER, 0, one), 0);
    ProcessEvents();
    EXPECT_EQ(FSHandleGetCount(one), 1);
    EXPECT_EQ(KvxGetTemplateFrame(GetCoverTemplatePtr()), frame);
    EXPECT_FALSE(QFile::exists(files.fax));
    FSHandleDelete(one);

    // Other messages, and windows that are not the module's, are refused.
    const HGLOBAL three = files.List(3);
    EXPECT_EQ(KvxSendMessage(frame, KVX_WM_RASTERIZECOVER + 1, 0, three), 0);
    EXPECT_EQ(KvxSendMessage(&owner, KVX_WM_RASTERIZECOVER, 0, three), 0);
    EXPECT_FALSE(KvxPostMessage(&owner, KVX_WM_RASTERIZECOVER, 0, three));
    EXPECT_FALSE(KvxPostMessage(frame, KVX_WM_RASTERIZECOVER + 1, 0, three));
    EXPECT_EQ(FSHandleGetCount(three), 3);

    EXPECT_EQ(KvxSendMessage(frame, KVX_WM_RASTERIZECOVER, 0, three), 0);
    EXPECT_EQ(KvxGlobalSize(three), 0u) << "the list is freed";
    // The close is checked only once pending events have run, while the list is already freed when
    // the send returns.
    ProcessEvents();
    EXPECT_EQ(KvxGetTemplateFrame(GetCoverTemplatePtr()), nullptr) << "the designer has closed";
    EXPECT_EQ(ReadFile(files.fax), ReadFile(files.expected));

    // Posted, the same happens once events run.
    ASSERT_TRUE(QFile::remove(files.fax));
    // With the first fax removed, the file found below must come from the posted message.
    frame = open();
    const HGLOBAL posted = files.List(3);
    EXPECT_TRUE(KvxPostMessage(frame, KVX_WM_RASTERIZECOVER, 0, posted));
    // Posting only queues the message; nothing is written before events run.
    EXPECT_FALSE(QFile::exists(files.fax));
    ProcessEvents();
    EXPECT_EQ(ReadFile(files.fax), ReadFile(files.expected));
    EXPECT_EQ(KvxGetTemplateFrame(GetCoverTemplatePtr()), nullptr);

    // A message posted to a designer that closes before it is delivered is dropped, and the list stays the host's.
    frame = open();
    const HGLOBAL dropped = files.List(3);
    EXPECT_TRUE(KvxPostMessage(frame, KVX_WM_RASTERIZECOVER, 0, dropped));
    EXPECT_TRUE(DesignCoverCheckExit());
    ProcessEvents();
    EXPECT_EQ(FSHandleGetCount(dropped), 3);
    // The dropped message never took the list, so it is deleted here; the lists of the handled
    // requests must not be.
    FSHandleDelete(dropped);
}

TEST_F(DesignerHost, OnAChangedCoverTheRasteriseMessageWritesTheFaxAndThenTheCloseAsks)
{
    const RasterizeFiles files(SavedCover("filled.cvp", "A"));
    const QString open = SavedCover("open.cvp");
    const Bytes stored = ReadFile(open);
    DesignCover(QFile::encodeName(open).constData());
    const QPointer<CCoverFrame> frame = Frame();
    ASSERT_TRUE(frame);
    CBaseDoc& document = Document(*frame);
    document.AddObject(std::make_shared<CBox>(CRect{500, 500, 600, 600}, &document));

    // Cancel at the prompt keeps the designer with its drawing, and its file as it was; the fax is written already.
    bool faxBeforePrompt = false;
    // The box is answered by hand here, and not by ExpectMessageBox, to look for the fax at the
    // moment the prompt is up. That proves the order: first the fax, then the question.
    ExpectDialog<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), ChangedPrompt);
        faxBeforePrompt = QFile::exists(files.fax);
        box.button(QMessageBox::Cancel)->click();
    });
    // The list is made in the call and not kept, since a handled request frees it.
    EXPECT_EQ(KvxSendMessage(frame, KVX_WM_RASTERIZECOVER, 0, files.List(3)), 0);
    ProcessEvents();
    EXPECT_TRUE(faxBeforePrompt);
    EXPECT_EQ(ReadFile(files.fax), ReadFile(files.expected));
    // The document goes with its frame, so the frame must be known to live before the reference is
    // used again.
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 2);
    EXPECT_EQ(ReadFile(open), stored);

    // Yes saves the drawing, and then the designer closes.
    ExpectMessageBox(ChangedPrompt, BoxAnswer::Yes);
    EXPECT_EQ(KvxSendMessage(frame, KVX_WM_RASTERIZECOVER, 0, files.List(3)), 0);
    ProcessEvents();
    EXPECT_EQ(Frame(), nullptr);
    CBaseDoc reader;
    ASSERT_TRUE(reader.OnOpenDocument(PathOrList(open)));
    // The saved cover holds its first box and the one added in the designer, so Yes wrote the
    // drawing before the close.
    EXPECT_EQ(reader.GetCurrentPage()->GetAnnotList().GetCount(), 2);
}

} // namespace
} // namespace kvx::test
