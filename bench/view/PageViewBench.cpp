/*
 * Times the page view at two tasks: a full repaint against Qt's own drawing of the same page, at
 * each zoom, and a page turn in a fax of 500 pages against one of 5. The view is driven by the
 * commands of its menus, so its zoom and grey setting carry over from one pass of the loops to the
 * next.
 */
#include "bench/Bench.h"
#include "bench/view/Application.h"
#include "bench/view/Viewer.h"
#include "doc/fax/Group3Doc.h"
#include "platform/docview/Application.h"
#include "platform/docview/DocTemplate.h"
#include "res/Commands.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "view/frames/ViewFrame.h"
#include "view/views/Group3View.h"

#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace kvx::bench {
namespace {

using test::PagePixels;

/// The one-bit page as Qt would show it, unfiltered, at the view's scale and into an image like the view's.
Work PlainQtDrawing(const QImage& page, CGroup3View& view, QImage& canvas)
{
    // The scale is fixed when the work is made, so the zoom must be set before and each zoom needs
    // a work of its own. A 1728 x 2200 page shown at 864 x 1100 gives 0.5 both ways.
    const CSize client = view.GetClientRect().Size();
    const CSize shown = view.GetImageDisplaySize();
    const qreal sx = static_cast<qreal>(shown.cx) / page.width();
    const qreal sy = static_cast<qreal>(shown.cy) / page.height();
    canvas = QImage(client.cx, client.cy, view.GetImage().format());
    // Page and canvas are held by reference and must outlive the returned work.
    return [&page, &canvas, sx, sy] {
        QPainter painter(&canvas);
        painter.scale(sx, sy);
        painter.drawImage(0, 0, page);
    };
}

KVX_BENCHMARK(FullRepaint)
{
    const std::unique_ptr<CWinApp> app = bench::ApplicationIfNone();
    const PagePixels pixels = PagePixels::Sample(1, 1728, 2200);
    Viewer viewer(WriteBenchFax("repaint.fax", {test::FaxPage{.pixels = pixels}}));
    CGroup3View& view = *viewer.view;
    const QImage page = pixels.ToImage().convertToFormat(QImage::Format_Mono);
    // The view paints on one thread.
    const OneCore oneCore;

    struct Zoom {
        const char* name;
        CommandId command;
    };
    for (const Zoom zoom : {Zoom{"100%", Cmd::View100}, Zoom{"50%", Cmd::View50}, Zoom{"25%", Cmd::View25},
                            Zoom{"whole page", Cmd::ViewWholePage}, Zoom{"page width", Cmd::ViewPageWidth}}) {
        for (const bool grey : {false, true}) {
            if (grey && zoom.command == Cmd::View100)
                continue;
            Require(view.SendCommand(zoom.command));
            // The command toggles the greys, so it is sent only when the view's state differs from
            // the wanted one, as when a new zoom starts plain after a grey pass.
            if (grey != view.GetAlias())
                Require(view.SendCommand(Cmd::ViewEnhance));
            // Settles the paint that the commands asked for before the view's sizes and image
            // format are read.
            view.UpdateWindow();
            QImage canvas;
            const Work qt = PlainQtDrawing(page, view, canvas);
            const double ratio = TimeRatio(
                [&] {
                    // Without this the view would have nothing left to paint after the first pass,
                    // and UpdateWindow would cost next to nothing.
                    view.Invalidate();
                    view.UpdateWindow();
                },
                qt);
            Report(std::string("full repaint at ") + zoom.name + (grey ? ", grey" : ", plain") +
                       " / QPainter::drawImage of the one-bit page",
                   ratio, AtMost(4));
        }
    }
    // The loops end on page width in grey, so one more toggle puts the view back to plain.
    if (view.GetAlias())
        Require(view.SendCommand(Cmd::ViewEnhance));
}

KVX_BENCHMARK(NextPage)
{
    const std::unique_ptr<CWinApp> app = bench::ApplicationIfNone();
    Viewer longFax(WriteBenchSampleFax("long.fax", 500));
    Viewer shortFax(WriteBenchSampleFax("short.fax", 5));
    // Page indexes count from 0. Each turn is painted at once, so both paints are timed, and the
    // work ends on the first page, where the next round starts.
    const auto turn = [](Viewer& viewer) {
        return [&viewer] {
            viewer.document->ChangeToPage(1);
            viewer.view->UpdateWindow();
            viewer.document->ChangeToPage(0);
            viewer.view->UpdateWindow();
        };
    };
    Report("page 1 to 2 and back in 500 pages / in 5 pages", TimeRatio(turn(longFax), turn(shortFax)), AtMost(1.2));
}

} // namespace
} // namespace kvx::bench
