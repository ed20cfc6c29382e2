/*
 * Times opening the All Pages view, painting its first screen and going back, for a fax of 500
 * pages against one of 20, so that a cost that grows with the page count shows in the ratio. Each
 * fax is written to a temporary folder and opened through a document template into a frame of its
 * own, which stays open for all rounds. FirstScreen leaves the frame in the page view again, ready
 * for the next round.
 */
#include "bench/Bench.h"
#include "bench/view/Application.h"
#include "doc/fax/Group3Doc.h"
#include "platform/docview/Application.h"
#include "platform/docview/DocTemplate.h"
#include "res/Commands.h"
#include "tests/support/FaxFiles.h"
#include "tests/support/Input.h"
#include "view/frames/ViewFrame.h"
#include "view/mini/MultiView.h"
#include "view/views/Group3View.h"

#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace kvx::bench {
namespace {

/// A fax of that many pages, open in the viewer's frame, with All Pages at hand.
class PagesInFrame {
public:
    explicit PagesInFrame(int pageCount)
    {
        std::vector<test::FaxPage> pages;
        pages.reserve(static_cast<std::size_t>(pageCount));
        // The pages cycle through five samples, and 500 and 20 are both multiples of five, so both
        // faxes hold the same mix of pages.
        for (int i = 0; i < pageCount; ++i)
            pages.push_back({.pixels = test::PagePixels::Sample(i % 5)});
        m_path = m_folder.filePath(QString("pages%1.fxs").arg(pageCount));
        QFile file(m_path);
        const Bytes bytes = test::BuildFax(pages);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
                static_cast<qint64>(bytes.size()))
            throw std::runtime_error("cannot write the benchmark's fax");
        file.close();
        m_frame = m_template.CreateNewFrame(*m_template.CreateNewDocument());
        m_frame->resize(1000, 800);
        m_frame->InitialUpdateFrame(true);
        m_document = qobject_cast<CGroup3Doc*>(m_frame->GetActiveDocument());
        if (!m_document || !m_document->OnOpenDocument(PathOrList(m_path)))
            throw std::runtime_error("cannot open the benchmark's fax");
        m_view = m_document->FindView<CGroup3View>();
        test::ProcessEvents();
    }
    ~PagesInFrame()
    {
        // The pointer is null if the frame has already gone. The events are run here, while the
        // template and the folder still exist, as members are destroyed after this body.
        if (m_frame)
            m_frame->DestroyWindow();
        test::ProcessEvents();
    }

    /// Opens All Pages, paints its first screen and goes back to the page view.
    void FirstScreen() const
    {
        if (!CMultiView::EnterMultiView(*m_view))
            throw std::runtime_error("All Pages did not open");
        auto* multi = qobject_cast<CMultiView*>(m_frame->GetActiveView());
        multi->UpdateWindow();
        multi->OnMultiviewClose();
        // Closing and the events it leaves behind belong to the timed work, and the next call
        // starts from a settled page view.
        test::ProcessEvents();
    }

private:
    QTemporaryDir m_folder;
    QString m_path;
    CDocTemplate m_template{"Kelvox Viewer", DocClasses::Of<CGroup3Doc, CViewFrame, CGroup3View>()};
    QPointer<CFrameWnd> m_frame;
    QPointer<CGroup3Doc> m_document;
    QPointer<CGroup3View> m_view;
};

KVX_BENCHMARK(AllPagesFirstScreen)
{
    // Declared before the faxes so that it outlives both frames; null if an application object
    // exists already.
    const std::unique_ptr<CWinApp> app = bench::ApplicationIfNone();
    InstallCommandTable();
    const PagesInFrame many(500);
    const PagesInFrame few(20);
    const double ratio = TimeRatio([&] { many.FirstScreen(); }, [&] { few.FirstScreen(); }, 7);
    Report("All Pages, first screen of 500 pages / of 20 pages", ratio, AtMost(2));
}

} // namespace
} // namespace kvx::bench
