/*
 * Checks that a document template keeps one frame with one document, uses both again on later
 * opens and makes new ones after the frame was closed. It also covers what depends on the kind of
 * template: the keys of the frame, the dropping of files and the match between file extensions and
 * templates. The CoverDesigner fixture supplies the template, its Open and its Frame. Opening
 * again and the New command both ask before they discard changes, and Cancel must leave the
 * document as it was.
 */
#include "annot/shapes/Box.h"
#include "platform/window/Accelerators.h"
#include "res/Commands.h"
#include "tests/doc/DocWindows.h"
#include "tests/support/Dialogs.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

TEST_F(CoverDesigner, EveryOpenReusesTheOneFrameAndDocumentAfterAskingAboutChanges)
{
    CBaseDoc& first = Open();
    CFrameWnd* frame = docTemplate->GetFrameWnd();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(app.GetMainWindow(), frame);
    first.AddObject(std::make_shared<CBox>(CRect{1, 1, 50, 50}, &first));

    ExpectMessageBox("The cover page has changed.", BoxAnswer::Cancel);
    // Null tells the caller that the user cancelled. The open document and its box stay as they
    // were.
    EXPECT_EQ(docTemplate->OpenDocumentFile(std::nullopt), nullptr);
    EXPECT_TRUE(first.IsModified());
    EXPECT_EQ(first.GetCurrentPage()->GetAnnotList().GetCount(), 1);

    ExpectMessageBox("The cover page has changed.", BoxAnswer::No);
    // The same document object comes back, emptied, so references to it stay valid over an open
    // while its contents do not.
    EXPECT_EQ(&Open(), &first);
    EXPECT_EQ(docTemplate->GetFrameWnd(), frame);
    EXPECT_TRUE(first.GetCurrentPage()->GetAnnotList().IsEmpty());
    EXPECT_EQ(first.GetTitle(), "Untitled");
}

TEST_F(CoverDesigner, AClosedFrameIsForgottenAndTheNextOpenMakesAnother)
{
    Open();
    // A QPointer turns null when its object is deleted. The comparison at the end therefore holds
    // even if a new frame is placed at the address of the old one.
    QPointer<CFrameWnd> frame = docTemplate->GetFrameWnd();
    frame->DestroyWindow();
    EXPECT_EQ(docTemplate->GetFrameWnd(), nullptr);
    EXPECT_EQ(docTemplate->GetFirstDocument(), nullptr);
    Open();
    EXPECT_NE(docTemplate->GetFrameWnd(), nullptr);
    EXPECT_NE(docTemplate->GetFrameWnd(), frame.data());
}

TEST_F(CoverDesigner, FramesGetTheKeysOfTheirEditorAndAllButTheFillerTakeDroppedFiles)
{
    Open();
    const CFrameWnd& cover = *docTemplate->GetFrameWnd();
    EXPECT_TRUE(cover.acceptDrops());
    EXPECT_EQ(FindAccelerator(cover, Cmd::FileNew), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(FindAccelerator(cover, Cmd::BringToFront), QKeySequence(Qt::CTRL | Qt::Key_T));

    // The classes are those of an ordinary template, so the differences checked below come from
    // the filler's template string alone.
    auto owned =
        std::make_unique<CMutantDocTemplate>(Str::FillerTemplate, DocClasses::Of<CBaseDoc, DocFrame, DocView>());
    CMutantDocTemplate& filler = *owned;
    AddDocTemplate(std::move(owned));
    ASSERT_NE(filler.OpenDocumentFile(std::nullopt, false), nullptr);
    const CFrameWnd& fillerFrame = *filler.GetFrameWnd();
    EXPECT_FALSE(fillerFrame.acceptDrops());
    EXPECT_EQ(FindAccelerator(fillerFrame, Cmd::EditUndo), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // An empty key sequence means that the command has no key in this frame.
    EXPECT_TRUE(FindAccelerator(fillerFrame, Cmd::FileSave).isEmpty());
    EXPECT_TRUE(FindAccelerator(fillerFrame, Cmd::CancelEdit).isEmpty());
}

TEST_F(CoverDesigner, FilesSuitTheTemplateOfTheirExtension)
{
    const CMutantDocTemplate viewer(Str::ViewerTemplate, DocClasses::Of<CBaseDoc, DocFrame, DocView>());
    struct Case {
        const char* path;
        DocMatch viewerMatch;
        DocMatch coverMatch;
    };
    // Case does not matter in an extension, as A.FXR and b.CVP show, and a dot in a directory
    // name, as in /in.fxs/file, does not count as one. Files that fit neither template are still
    // rated as foreign.
    for (const Case& c : {Case{"/in/a.fxs", DocMatch::AttemptNative, DocMatch::AttemptForeign},
                          Case{"/in/A.FXR", DocMatch::AttemptNative, DocMatch::AttemptForeign},
                          Case{"/in/a.dcx", DocMatch::AttemptNative, DocMatch::AttemptForeign},
                          Case{"/in/b.CVP", DocMatch::AttemptForeign, DocMatch::AttemptNative},
                          Case{"/in/no-dot", DocMatch::AttemptForeign, DocMatch::AttemptForeign},
                          Case{"/in.fxs/file", DocMatch::AttemptForeign, DocMatch::AttemptForeign},
                          Case{"/in/c.txt", DocMatch::AttemptForeign, DocMatch::AttemptForeign}}) {
        SCOPED_TRACE(c.path);
        CDocument* document = nullptr;
        EXPECT_EQ(viewer.MatchDocType(c.path, document), c.viewerMatch);
        EXPECT_EQ(docTemplate->MatchDocType(c.path, document), c.coverMatch);
        // The document pointer is set only for a file that is already open, so it stays null for
        // all of these.
        EXPECT_EQ(document, nullptr);
    }

    CBaseDoc& cover = Open();
    const QString path = ScratchPath("open.cvp");
    ASSERT_TRUE(cover.DoSave(path));
    CDocument* document = nullptr;
    // The added "./" shows that the same file is recognised although its path is written
    // differently.
    EXPECT_EQ(docTemplate->MatchDocType(ScratchPath("./open.cvp"), document), DocMatch::AlreadyOpen);
    EXPECT_EQ(document, &cover);
}

TEST_F(CoverDesigner, OnlyAFaxFrameTakesPrintAndRecognitionRequests)
{
    // Without a frame there is nothing to pass the request to. After Open there is a frame, but
    // not a fax frame, and the answer is still false.
    EXPECT_FALSE(docTemplate->PrintDocumentFile());
    Open();
    EXPECT_FALSE(docTemplate->PrintDocumentFile());
    EXPECT_FALSE(docTemplate->OcrDocumentFile());
}

TEST_F(CoverDesigner, FileNewAsksAboutChangesAndThenForTheLengthOfTheNewCover)
{
    CBaseDoc& document = Open();
    Frame().newCoverLength = 3000;
    EXPECT_TRUE(document.SendCommand(Cmd::FileNew));
    // The length that the frame supplies becomes the height, and the width stays at 1728.
    EXPECT_EQ(document.GetDocSize(), (CSize{1728, 3000}));

    document.AddObject(std::make_shared<CBox>(CRect{1, 1, 50, 50}, &document));
    Frame().newCoverLength = 2000;
    // Cancel at the question about changes ends the command before the new length counts: the size
    // stays at 3000 and not 2000.
    ExpectMessageBox("The cover page has changed.", BoxAnswer::Cancel);
    EXPECT_TRUE(document.SendCommand(Cmd::FileNew));
    EXPECT_EQ(document.GetDocSize(), (CSize{1728, 3000}));
    EXPECT_TRUE(document.IsModified());

    // With no length the user has backed out of the second step. The box is still there although
    // the first question was answered with No, so changes are dropped only once a length is known.
    Frame().newCoverLength.reset();
    ExpectMessageBox("The cover page has changed.", BoxAnswer::No);
    EXPECT_TRUE(document.SendCommand(Cmd::FileNew));
    EXPECT_EQ(document.GetCurrentPage()->GetAnnotList().GetCount(), 1);
}

} // namespace
} // namespace kvx::test
