#pragma once

#include "annot/AnnotList.h"
#include "doc/pages/BasePage.h"
#include "platform/window/ClientDC.h"
#include "tests/view/PageViewFixture.h"
#include "view/bars/StatusPane.h"
#include "view/tools/AnnotTool.h"

namespace kvx::test {

/// A white fax page in the viewer with its annotations shown, at 100% or at 50% scrolled down and right.
class ToolTest : public PageViewTest {
protected:
    /// The first of `pageCount` such pages is current.
    void OpenPage(bool reducedAndScrolled = false, int pageCount = 1)
    {
        OpenPages(std::vector<FaxPage>(static_cast<std::size_t>(pageCount), FaxPage{.pixels = PagePixels(1728, 2200)}));
        Command(Cmd::View100);
        if (!view->IsAnnot())
            Command(Cmd::ViewAnnotation);
        ASSERT_TRUE(view->IsAnnot());
        if (reducedAndScrolled) {
            Command(Cmd::View50);
            view->ScrollToPosition({100, 200});
            ProcessEvents();
        }
        g_CurrentDrawShape = DrawShape::Select;
    }

    ~ToolTest() override
    {
        g_CurrentDrawShape = DrawShape::Select;
        g_DragMode = DragMode::Idle;
    }

    CBasePage& Page() { return *document->GetCurrentPage(); }
    CAnnotList& Layer() { return Page().GetAnnotList(); }
    CAnnotList& Selection() { return Page().GetSelectionList(); }

    /// The client pixel over a page point.
    CPoint At(CPoint page)
    {
        CClientDC dc(*view);
        view->OnPrepareDC(dc);
        return dc.LPtoDP(page);
    }

    void Choose(CommandId tool) { Command(tool); }

    /// Whether a pane of the frame's status bar shows the text.
    bool StatusShows(const QString& text)
    {
        const auto panes = frame->findChildren<CStatusPane*>();
        return std::any_of(panes.begin(), panes.end(), [&](const CStatusPane* pane) { return pane->Text() == text; });
    }

    template <class Kind>
    Kind& AddObject(const CRect& rect)
    {
        auto& object = Layer().Emplace<Kind>(rect, document.data());
        object.Invalidate();
        ProcessEvents();
        return object;
    }
};

} // namespace kvx::test
