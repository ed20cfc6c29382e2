/*
 * Measures what a drag step costs on a page with many annotation objects against the same step on
 * a page with few. Each scene writes a fax file, opens it in a viewer frame, fills the page's
 * annotation list and leaves the mouse button pressed on one box, so the timed work is only taking
 * the capture and moving the pointer. The button stays down until the scene is destroyed, and both
 * scenes are alive while their steps are timed.
 */
#include "annot/AnnotList.h"
#include "annot/shapes/Box.h"
#include "bench/Bench.h"
#include "bench/view/Application.h"
#include "doc/fax/Group3Doc.h"
#include "doc/pages/BasePage.h"
#include "platform/docview/Application.h"
#include "platform/docview/DocTemplate.h"
#include "platform/window/ClientDC.h"
#include "res/Commands.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "view/frames/ViewFrame.h"
#include "view/views/Group3View.h"

#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace kvx::bench {
namespace {

void Check(bool holds)
{
    // Unlike the operand of assert, the argument is evaluated in every build, so calls with
    // effects may stand inside Check.
    if (!holds)
        throw std::runtime_error("a step of the drag benchmark failed");
}

/// A white fax page with so many boxes on it, in the viewer, with the first box selected and held by the pointer.
struct DragScene {
    explicit DragScene(int objects)
    {
        InstallCommandTable();
        const QString path = folder.filePath("drag.fax");
        const Bytes bytes = test::BuildFax({test::FaxPage{.pixels = test::PagePixels(1728, 2200)}});
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly) &&
              file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
                  static_cast<qint64>(bytes.size()));
        // QFile buffers its writes; closing puts the bytes on disk before the document opens the
        // same path.
        file.close();
        frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
        Check(frame != nullptr);
        frame->resize(1000, 800);
        frame->InitialUpdateFrame(true);
        document = qobject_cast<CGroup3Doc*>(frame->GetActiveDocument());
        Check(document && document->OnOpenDocument(PathOrList(path)));
        view = document->FindView<CGroup3View>();
        Check(view && view->SendCommand(Cmd::View100));
        if (!view->IsAnnot())
            Check(view->SendCommand(Cmd::ViewAnnotation));
        CAnnotList& layer = document->GetCurrentPage()->GetAnnotList();
        for (int i = 0; i < objects; ++i) {
            // Spread over the whole page, most of them out of sight, as on a busy cover.
            const CPoint corner{40 + (i * 37) % 1600, 300 + (i * 53) % 1800};
            layer.Emplace<CBox>(CRect::FromSize(corner, {30, 20}), document.data());
        }
        // The loop's boxes start at y = 300 or lower down the page (box 50 has its corner at 290,
        // 1150), so a press at (150, 130) can hit only this one.
        layer.Emplace<CBox>(CRect{100, 100, 200, 160}, document.data());
        document->UpdateAllViews(nullptr);
        test::ProcessEvents();
        test::MouseDown(*view, At({150, 130}));
        const CAnnot& held = *document->GetCurrentPage()->GetSelectionList().GetHead();
        test::MouseMove(*view, At({170, 140}));
        // Shows that the press really began a drag; otherwise the benchmark would time moves that
        // shift nothing.
        Check(held.GetRect() != (CRect{100, 100, 200, 160}));
        test::MouseMove(*view, At({150, 130}));
    }

    ~DragScene()
    {
        test::MouseUp(*view, At({150, 130}));
        if (frame)
            frame->DestroyWindow();
        test::ProcessEvents();
    }

    CPoint At(CPoint page)
    {
        CClientDC dc(*view);
        view->OnPrepareDC(dc);
        return dc.LPtoDP(page);
    }

    /// Two steps of the drag, out and back.
    Work Step()
    {
        // Converted here, once, so the timed work holds no coordinate mapping. The points fit the
        // scroll position and zoom at this moment.
        const CPoint out = At({170, 140});
        const CPoint back = At({150, 130});
        // The work captures this, so the scene must outlive it.
        return [this, out, back] {
            // The scenes take turns, and a drag goes on in the window that has the capture.
            view->SetCapture();
            test::MouseMove(*view, out);
            // Ending where it began lets every repetition start from the same state.
            test::MouseMove(*view, back);
        };
    }

    // Declared first and so destroyed last: the folder is removed after the document template is
    // gone.
    QTemporaryDir folder;
    CDocTemplate docTemplate{"Kelvox Viewer", DocClasses::Of<CGroup3Doc, CViewFrame, CGroup3View>()};
    QPointer<CFrameWnd> frame;
    QPointer<CGroup3Doc> document;
    QPointer<CGroup3View> view;
};

KVX_BENCHMARK(DragStep)
{
    const std::unique_ptr<CWinApp> app = bench::ApplicationIfNone();
    DragScene few(10);
    const Work fewStep = few.Step();
    DragScene many(1000);
    const Work manyStep = many.Step();
    // The second scene has 100 times the objects, so a step whose cost grew in proportion to them
    // would go far past 2.
    Report("a drag step among 1,000 objects / one among 10", TimeRatio(manyStep, fewStep), AtMost(2));
}

} // namespace
} // namespace kvx::bench
