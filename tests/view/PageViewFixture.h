#pragma once

#include "doc/fax/Group3Doc.h"
#include "platform/docview/Application.h"
#include "platform/docview/DocTemplate.h"
#include "res/Commands.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "tests/support/Repaint.h"
#include "view/frames/ViewFrame.h"
#include "view/views/Group3View.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kvx::test {

/// A fax page in the viewer's frame and page view, with a client area of a chosen size in device pixels.
class PageViewTest : public testing::Test {
protected:
    PageViewTest() { InstallCommandTable(); }

    /// Without a client size the frame keeps the size that it comes with.
    void Open(const PagePixels& pixels, std::optional<CSize> client = CSize{800, 600})
    {
        OpenPages({FaxPage{.pixels = pixels}}, client);
    }

    /// Opens a fax of these pages; its path is `path`.
    void OpenPages(const std::vector<FaxPage>& pages, std::optional<CSize> client = CSize{800, 600})
    {
        path = WriteFax("page.fax", pages);
        frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
        ASSERT_NE(frame, nullptr);
        frame->InitialUpdateFrame(true);
        document = qobject_cast<CGroup3Doc*>(frame->GetActiveDocument());
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(document->OnOpenDocument(PathOrList(path)));
        view = document->FindView<CGroup3View>();
        ASSERT_NE(view, nullptr);
        if (client)
            SetClientSize(*client);
    }

    void SetClientSize(CSize client)
    {
        // The frame's bars take their share, and may come and go with the size, so this takes a few rounds.
        const qreal ratio = view->devicePixelRatioF();
        for (int round = 0; round < 4 && view->GetClientRect().Size() != client; ++round) {
            const CSize missing = client - view->GetClientRect().Size();
            frame->resize(frame->size() + QSize(qRound(missing.cx / ratio), qRound(missing.cy / ratio)));
            ProcessEvents();
        }
        ASSERT_EQ(view->GetClientRect().Size(), client);
    }

    void Command(CommandId id)
    {
        ASSERT_TRUE(view->SendCommand(id)) << id.Value();
        ProcessEvents();
    }

    /// Grey value of a pixel of the window.
    int GreyAt(CPoint point) { return qGray(Snapshot(*view).pixel(point.x, point.y)); }

    CWinApp app;
    CDocTemplate docTemplate{"Kelvox Viewer", DocClasses::Of<CGroup3Doc, CViewFrame, CGroup3View>()};
    QString path;
    QPointer<CFrameWnd> frame;
    QPointer<CGroup3Doc> document;
    QPointer<CGroup3View> view;
};

} // namespace kvx::test
