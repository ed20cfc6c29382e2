#include "annot/AnnotList.h"
#include "annot/shapes/Box.h"
#include "cover/CoverView.h"
#include "doc/BaseDoc.h"
#include "pagefile/cover/CVPFile.h"
#include "res/Settings.h"
#include "support/IniFile.h"
#include "support/ViewCodes.h"
#include "tests/support/Input.h"
#include "tests/support/Repaint.h"
#include "tests/support/TestFiles.h"

#include <kvxview/EmbeddedViewer.h>
#include <kvxview/HostMessages.h>

#include <QFile>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

constexpr DWORD DoubleClickId = 815;
constexpr CSize Letter{1728, 2156};

/// A host's widget, which keeps the messages that reach it.
class HostWidget : public QWidget {
public:
    std::vector<std::pair<std::uint32_t, std::uintptr_t>> received;

protected:
    void customEvent(QEvent* event) override
    {
        if (const auto* message = CHostMessageEvent::From(event))
            received.emplace_back(message->message, message->wParam);
    }
};

/// A Letter cover with a black box at `box`, saved as the designer saves it.
QString WriteCover(const QString& name, const CRect& box)
{
    CAnnotList layer;
    layer.Emplace<CBox>(box, nullptr, LineCode::Single, Border::Square, Shade::Black);
    CCVPFile cover(ScratchPath(name));
    EXPECT_EQ(layer.SaveCover(cover, Letter), PageResult::Ok);
    return cover.GetFileName();
}

/// Whether the pixel of the view's picture in the middle of `box`, a rectangle of the page, is black.
bool BlackAt(CBaseView& view, const CRect& box)
{
    const QImage shown = Snapshot(view);
    const CPoint middle = view.DocToClient(box).Center();
    return qGray(shown.pixel(middle.x, middle.y)) < 64;
}

TEST(EmbeddedCoverViewer, ShowsAListOfCoversAtTheFaxZoomCodesAndIgnoresTheFaxSwitches)
{
    HostWidget host;
    host.resize(700, 600);
    host.show();
    const CRect top{200, 200, 800, 600};
    const CRect bottom{900, 1500, 1500, 1900};
    const QByteArray names[] = {QFile::encodeName(WriteCover("top.cvp", top)),
                                QFile::encodeName(WriteCover("bottom.cvp", bottom))};
    const char* pointers[] = {names[0].constData(), names[1].constData()};

    // Settings that would have a fax view enhanced: a cover view reads them too, but has no such display.
    g_IniFile.PutInt(IniSection::CoverPageDesigner, IniKey::ViewMode, static_cast<int>(ViewMode::Enhanced));
    // The viewer has a template of its own, apart from the designer's.
    KvxViewFxs* viewer = CViewFxs_Create(DoubleClickId, 0, TRUE);
    ASSERT_NE(viewer, nullptr);
    const KvxRect rect{0, 0, 600, 560};
    CViewFxs_ShowFile(viewer, &host, &rect, 0);
    CViewFxs_SetFilenames(viewer, pointers, 2);
    CViewFxs_ChangeFile(viewer, 0, KVX_ZOOM_WHOLE_PAGE, 0);
    ProcessEvents();

    auto* view = qobject_cast<CCoverView*>(static_cast<QWidget*>(CViewFxs_GetSafeHwnd(viewer)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument()->GetPathName(), QFile::decodeName(names[0]));
    EXPECT_EQ(view->GetResolution(), ZoomCode::WholePage);
    // The whole page is in sight, its width less than the viewer's.
    EXPECT_LE(view->DocToClient(Letter).cy, view->height());
    EXPECT_TRUE(BlackAt(*view, top));
    EXPECT_FALSE(BlackAt(*view, bottom));

    CViewFxs_NextFile(viewer);
    ProcessEvents();
    EXPECT_EQ(CViewFxs_GetCurrentPage(viewer), 1);
    EXPECT_EQ(view->GetResolution(), ZoomCode::WholePage);
    EXPECT_TRUE(BlackAt(*view, bottom));
    EXPECT_FALSE(BlackAt(*view, top));
    CViewFxs_SetCurrentDisplayResolution(viewer, KVX_ZOOM_PAGE_WIDTH, 0);
    EXPECT_EQ(view->GetResolution(), ZoomCode::PageWidth);

    // A cover view has no invert, enhance or annotation switch: each call leaves it as it is.
    const QImage before = Snapshot(*view);
    for (int twice = 0; twice < 2; ++twice) {
        CViewFxs_InvertDisplay(viewer);
        CViewFxs_EnhanceDisplay(viewer);
        CViewFxs_FlipAnnotationVisibility(viewer);
        ProcessEvents();
        EXPECT_EQ(CViewFxs_GetInvertedStatus(viewer), 0);
        EXPECT_EQ(CViewFxs_GetEnhancedStatus(viewer), 0);
        // The designer's view shows its objects always.
        EXPECT_EQ(CViewFxs_IsAnnotationVisible(viewer), TRUE);
    }
    EXPECT_EQ(Snapshot(*view), before);
    EXPECT_FALSE(view->GetDocument()->IsModified());

    // A double click on an object opens none of its editing; it and a right press go to the host.
    DoubleClick(*view, view->DocToClient(bottom).Center());
    RightClick(*view, {30, 40});
    ProcessEvents();
    ASSERT_EQ(host.received.size(), 2U);
    EXPECT_EQ(host.received[0], std::make_pair(HostMessage::Command, std::uintptr_t{DoubleClickId}));
    EXPECT_EQ(host.received[1].first, HostMessage::RightButtonDown);
    EXPECT_FALSE(view->GetDocument()->IsModified());

    CViewFxs_Destroy(viewer);
}

} // namespace
} // namespace kvx::test
