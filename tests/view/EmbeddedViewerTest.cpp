/*
 * Uses the viewer as a host program does, through the CViewFxs functions, and then looks at the
 * view inside it and at the messages that come back. The fixture makes a host widget, a viewer and
 * three sample faxes; ShowAndOpen then goes through the host's steps in their order: show the
 * viewer, hand over the names, open a file by its index. Calls go in through the functions, while
 * clicks and registered messages are sent to the view itself. The view exists only after the
 * viewer has been shown.
 */
#include "doc/fax/Group3Doc.h"
#include "platform/docview/Application.h"
#include "platform/files/Paths.h"
#include "platform/window/RegisteredMessage.h"
#include "res/Commands.h"
#include "res/Settings.h"
#include "spell/CheckReplace.h"
#include "support/IniFile.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Dictionaries.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/TestFiles.h"
#include "view/embed/ViewFxs.h"
#include "view/views/Group3View.h"

#include <kvxview/EmbeddedViewer.h>
#include <kvxview/HostMessages.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// Given to the viewer when it is made, and expected back as wParam of the message for a double
// click.
constexpr DWORD DoubleClickId = 4711;

/// A host's widget, which keeps the messages that reach it.
class HostWidget : public QWidget {
public:
    struct Received {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    std::vector<Received> received;

protected:
    void customEvent(QEvent* event) override
    {
        // Other custom events give null here and are passed over. The three values are copied
        // because the event does not outlive its delivery.
        if (const auto* message = CHostMessageEvent::From(event))
            received.push_back({message->message, message->wParam, message->lParam});
    }
};

class EmbeddedViewer : public testing::Test {
protected:
    EmbeddedViewer()
    {
        InstallCommandTable();
        host.resize(700, 500);
        host.show();
        // CViewFxs_Create is the module's; a fax viewer needs nothing of it.
        viewer = new CViewFxs(DoubleClickId, 0);
        // The second file has two pages and the others one, which tells the files apart by page
        // count.
        files = {WriteSampleFax("first.fxs", 1), WriteSampleFax("second.fxs", 2), WriteSampleFax("third.fxs", 1)};
    }
    // Runs before the members are destroyed, so the viewer goes while its parent widget still
    // exists. One test destroys the viewer itself and leaves null here.
    ~EmbeddedViewer() override { CViewFxs_Destroy(viewer); }

    /// Shown in the host with the three files listed, the first one open.
    void ShowAndOpen(int zoom = KVX_ZOOM_PAGE_WIDTH)
    {
        const KvxRect rect{10, 10, 610, 460};
        CViewFxs_ShowFile(viewer, &host, &rect, 0);
        // The pointers below lead into these byte arrays, so the arrays must stay alive and
        // unchanged until the names have been handed over.
        std::vector<QByteArray> names;
        names.reserve(files.size());
        for (const QString& file : files)
            names.push_back(file.toLocal8Bit());
        std::vector<const char*> pointers;
        pointers.reserve(names.size());
        for (const QByteArray& name : names)
            pointers.push_back(name.constData());
        CViewFxs_SetFilenames(viewer, pointers.data(), static_cast<int>(pointers.size()));
        CViewFxs_ChangeFile(viewer, 0, zoom, 0);
        ProcessEvents();
    }

    // Valid only after CViewFxs_ShowFile: until then the handle is null, and the cast does not
    // check anything.
    [[nodiscard]] CGroup3View& View() const { return *static_cast<CGroup3View*>(CViewFxs_GetSafeHwnd(viewer)); }
    [[nodiscard]] QString Shown() const { return View().GetDocument()->GetPathName(); }

    // Declared before the host, so the application object is made first and destroyed last.
    CWinApp app;
    HostWidget host;
    KvxViewFxs* viewer = nullptr;
    QStringList files;
};

TEST_F(EmbeddedViewer, BeforeShowFileThereIsNoWindow)
{
    EXPECT_EQ(CViewFxs_ShowWindow(viewer, 0), TRUE);
    EXPECT_EQ(CViewFxs_GetSafeHwnd(viewer), nullptr);
}

TEST_F(EmbeddedViewer, ADoubleClickAndARightPressReachTheHost)
{
    ShowAndOpen();
    const bool annotations = CViewFxs_IsAnnotationVisible(viewer);
    DoubleClick(View(), {200, 150});
    RightClick(View(), {120, 90});
    // A double click sends one message, with nothing extra for its single presses.
    ASSERT_EQ(host.received.size(), 2u);
    EXPECT_EQ(host.received[0].message, HostMessage::Command);
    EXPECT_EQ(host.received[0].wParam, DoubleClickId);
    EXPECT_EQ(host.received[0].lParam, 0);
    EXPECT_EQ(host.received[1].message, HostMessage::RightButtonDown);
    // The position is packed with x in the low 16 bits and y above them: 120 and 90 give 5898360.
    EXPECT_EQ(host.received[1].lParam, 120 | (90 << 16));
    // Nothing was started in the page itself.
    EXPECT_FALSE(View().GetDocument()->IsModified());
    EXPECT_EQ(CViewFxs_IsAnnotationVisible(viewer), annotations);
}

TEST_F(EmbeddedViewer, ZoomCodesChooseTheViewsZoom)
{
    ShowAndOpen();
    EXPECT_EQ(View().GetResolution(), ZoomCode::PageWidth);
    const std::pair<int, ZoomCode> cases[] = {{0, ZoomCode::Full},     {5, ZoomCode::Full},    {-1, ZoomCode::Full},
                                              {1, ZoomCode::Half},     {2, ZoomCode::Quarter}, {3, ZoomCode::WholePage},
                                              {4, ZoomCode::PageWidth}};
    for (const auto& [code, zoom] : cases) {
        CViewFxs_SetCurrentDisplayResolution(viewer, code, 0);
        EXPECT_EQ(View().GetResolution(), zoom) << code;
        // The code is kept as the host gave it. 5 and -1 show the page at full size, yet the
        // answer is still 5 or -1 and not 0.
        EXPECT_EQ(CViewFxs_GetCurrentDisplayResolution(viewer), code);
    }

    // Stored only, the code waits for the next file; ChangeFile applies its own.
    CViewFxs_SetCurrentDisplayResolution(viewer, 1, 1);
    EXPECT_EQ(CViewFxs_GetCurrentDisplayResolution(viewer), 1);
    // The last case was code 4, so the view still shows the page width although code 1 is already
    // stored.
    EXPECT_EQ(View().GetResolution(), ZoomCode::PageWidth);
    CViewFxs_NextFile(viewer);
    EXPECT_EQ(View().GetResolution(), ZoomCode::Half);
    CViewFxs_ChangeFile(viewer, 0, 3, 0);
    EXPECT_EQ(View().GetResolution(), ZoomCode::WholePage);
}

TEST_F(EmbeddedViewer, NextAndPreviousStopAtTheEnds)
{
    ShowAndOpen();
    CViewFxs_PrevFile(viewer);
    EXPECT_EQ(CViewFxs_GetCurrentPage(viewer), 0);
    EXPECT_EQ(Shown(), files[0]);
    CViewFxs_NextFile(viewer);
    CViewFxs_NextFile(viewer);
    CViewFxs_NextFile(viewer);
    // Three steps from file 0 go to 1 and 2 and then stay there. The number counts files, not
    // pages, since the two pages of the second file take one step.
    EXPECT_EQ(CViewFxs_GetCurrentPage(viewer), 2);
    EXPECT_EQ(Shown(), files[2]);
    // The list has the indexes 0 to 2, so 7 and -1 change neither the number nor the document.
    CViewFxs_ChangeFile(viewer, 7, 0, 0);
    CViewFxs_ChangeFile(viewer, -1, 0, 0);
    EXPECT_EQ(CViewFxs_GetCurrentPage(viewer), 2);
    EXPECT_EQ(Shown(), files[2]);
}

TEST_F(EmbeddedViewer, ANameThatIsNotUtf8OpensItsFile)
{
    // The host's bytes name the file; a name in Latin-1 must not turn into replacement characters on the way.
    const QByteArray name = QFile::encodeName(ScratchPath()) + "/caf\xe9.fxs";
    // Goes through std::filesystem because it takes the bytes of the name as they are. The file
    // with two pages is used, so the page count below proves that it was really opened.
    std::filesystem::rename(QFile::encodeName(files[1]).toStdString(), name.toStdString());
    const KvxRect rect{10, 10, 610, 460};
    CViewFxs_ShowFile(viewer, &host, &rect, 0);
    const char* names[] = {name.constData()};
    CViewFxs_SetFilenames(viewer, names, 1);
    CViewFxs_ChangeFile(viewer, 0, KVX_ZOOM_PAGE_WIDTH, 0);
    ProcessEvents();
    EXPECT_EQ(PathToNative(Shown()), name);
    EXPECT_EQ(View().GetDocument()->GetTotalPages(), 2);
    // The member is set to null at the same time, so the fixture does not destroy the viewer a
    // second time. The viewer goes before its file is deleted.
    CViewFxs_Destroy(std::exchange(viewer, nullptr));
    // The test folder is removed by Qt, which cannot spell that name.
    std::filesystem::remove(name.toStdString());
}

TEST_F(EmbeddedViewer, InvertingTwiceIsNormalAndWithoutAListNothingChanges)
{
    ShowAndOpen(KVX_ZOOM_100);
    CViewFxs_InvertDisplay(viewer);
    EXPECT_EQ(CViewFxs_GetInvertedStatus(viewer), 1);
    CViewFxs_InvertDisplay(viewer);
    EXPECT_EQ(CViewFxs_GetInvertedStatus(viewer), 0);

    CViewFxs_ClearFilenames(viewer);
    CViewFxs_InvertDisplay(viewer);
    CViewFxs_FlipAnnotationVisibility(viewer);
    // One inversion without a list leaves the status at 0. Had it counted, the answer would be 1.
    EXPECT_EQ(CViewFxs_GetInvertedStatus(viewer), 0);
    EXPECT_EQ(CViewFxs_IsAnnotationVisible(viewer), FALSE);
    // Without a list a file change empties the document.
    CViewFxs_ChangeFile(viewer, 0, 0, 0);
    EXPECT_EQ(View().GetDocument()->GetPathName(), QString());
}

TEST_F(EmbeddedViewer, TheViewFillsTheViewerWithItsOwnScrollBars)
{
    ShowAndOpen(KVX_ZOOM_100);
    auto* widget = static_cast<CViewFxs*>(viewer);
    EXPECT_EQ(widget->parentWidget(), &host);
    // The host gives left, top, right and bottom, so 10, 10, 610, 460 makes a widget of 600 by
    // 450.
    EXPECT_EQ(widget->geometry(), QRect(10, 10, 600, 450));
    // At 100% the page is larger than the window, so the view has bars of its own.
    EXPECT_FALSE(View().findChildren<QScrollBar*>().isEmpty());
    widget->resize(400, 300);
    ProcessEvents();
    // The view is no window of its own but part of the host's, and its frame takes the new size of
    // the viewer.
    EXPECT_EQ(View().window(), host.window());
    EXPECT_EQ(View().GetParentFrame()->size(), QSize(400, 300));

    // Here the answer tells the state before the call: TRUE when a shown viewer is hidden, FALSE
    // when a hidden one is shown.
    EXPECT_EQ(CViewFxs_ShowWindow(viewer, 0), TRUE);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_EQ(CViewFxs_ShowWindow(viewer, 1), FALSE);
}

TEST_F(EmbeddedViewer, AHostsSpellCheckMsgChecksItsTextFieldAndOtherNumbersAreIgnored)
{
    UseProgramDirectoryWithDictionaries();
    ShowAndOpen();
    QLineEdit field(u"Pleese pay"_qs);
    field.show();
    // The same name gives the same number wherever it is registered, which is how host and viewer
    // agree on it.
    const std::uint32_t number = RegisterWindowMessage("SpellCheckMsg");
    EXPECT_EQ(RegisterWindowMessage("SpellCheckMsg"), number);

    ExpectDialog<RCheckReplace>([](RCheckReplace& dialog) {
        EXPECT_EQ(dialog.WordLabel().text(), "Pleese");
        dialog.ChangeTo().setText("Please");
        // Changing the one wrong word ends the check, so the closing box comes up during the click
        // and has to be expected before it.
        ExpectMessageBox("The spell check is complete.");
        ClickButton(dialog, "Change");
    });
    // wParam carries the address of the text field to be checked.
    CHostMessageEvent message(number, reinterpret_cast<std::uintptr_t>(&field), 0);
    QCoreApplication::sendEvent(&View(), &message);
    EXPECT_EQ(field.text(), "Please pay");

    // A number nobody registered, and a widget that is gone, show nothing.
    CHostMessageEvent other(number + 0x100, reinterpret_cast<std::uintptr_t>(&field), 0);
    QCoreApplication::sendEvent(&View(), &other);
    auto* gone = new QLineEdit(u"Pleese"_qs);
    delete gone;
    // The address is that of a deleted widget, so the view has to find out that it is gone without
    // reading from it.
    CHostMessageEvent dead(number, reinterpret_cast<std::uintptr_t>(gone), 0);
    QCoreApplication::sendEvent(&View(), &dead);
    // The view answers 1 whatever became of the check.
    EXPECT_EQ(View().HandleMessage(RegisteredMessage{number}, reinterpret_cast<std::uintptr_t>(gone), 0), 1);
    EXPECT_EQ(View().HandleMessage(RegisteredMessage{number}, 0, 0), 1);
}

} // namespace
} // namespace kvx::test
