/*
 * Gives benchmarks a generated fax file and a viewer window with that file open. The constructor
 * builds the frame, loads the document and finds its page view, requiring success at each stage,
 * so a finished Viewer has all three pointers set. The destructor closes the window.
 */
#pragma once

#include "bench/Bench.h"
#include "bench/FaxFiles.h"
#include "doc/fax/Group3Doc.h"
#include "platform/docview/DocTemplate.h"
#include "res/Commands.h"
#include "tests/support/Input.h"
#include "view/frames/ViewFrame.h"
#include "view/views/Group3View.h"

#include <QPointer>

#include <vector>

// The viewer's windows over fax files of the benchmarks' own.
namespace kvx::bench {

/// `pageCount` full-size sample pages, of five kinds in turn.
inline QString WriteBenchSampleFax(const QString& name, int pageCount)
{
    std::vector<test::FaxPage> pages;
    pages.reserve(static_cast<std::size_t>(pageCount));
    for (int i = 0; i < pageCount; ++i)
        pages.push_back({.pixels = test::PagePixels::Sample(i % 5)});
    return WriteBenchFax(name, pages);
}

/// A fax file in the viewer's frame and page view.
struct Viewer {
    explicit Viewer(const QString& path)
    {
        InstallCommandTable();
        frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
        Require(frame != nullptr);
        frame->resize(1000, 800);
        frame->InitialUpdateFrame(true);
        document = qobject_cast<CGroup3Doc*>(frame->GetActiveDocument());
        Require(document && document->OnOpenDocument(PathOrList(path)));
        view = document->FindView<CGroup3View>();
        Require(view != nullptr);
        // Handles the events that opening left pending, so they don't fall into a caller's
        // measurements.
        test::ProcessEvents();
    }
    ~Viewer()
    {
        // The QPointer is null if the frame has already been deleted.
        if (frame)
            frame->DestroyWindow();
        test::ProcessEvents();
    }
    // A copy would point to the same frame, and both destructors would try to close it.
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    CDocTemplate docTemplate{"Kelvox Viewer", DocClasses::Of<CGroup3Doc, CViewFrame, CGroup3View>()};
    QPointer<CFrameWnd> frame;
    QPointer<CGroup3Doc> document;
    QPointer<CGroup3View> view;
};

} // namespace kvx::bench
