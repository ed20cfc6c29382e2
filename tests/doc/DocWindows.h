#pragma once

#include "annot/AnnotView.h"
#include "doc/BaseDoc.h"
#include "doc/MutantDocTemplate.h"
#include "doc/PageFrame.h"
#include "platform/docview/Application.h"
#include "platform/docview/View.h"
#include "platform/gdi/DC.h"
#include "platform/window/ClientDC.h"
#include "res/Strings.h"

#include <gtest/gtest.h>

#include <optional>

// The windows that the documents reach through their interfaces, as small as the documents allow.
namespace kvx::test {

/// A text pane that keeps what it is given.
class TextPane : public ITextPane {
public:
    virtual ~TextPane() = default;
    bool EnsureEditControl() override { return canEdit; }
    void SetText(const QString& newText) override { text = newText; }

    bool canEdit = true;
    QString text = "text shown before";
};

/// The frame of an editor, which can show a text pane and asks for the length of a new cover.
class DocFrame : public CFrameWnd, public IPageFrame, public ICoverFrame, public ITextPaneFrame {
public:
    void UpdateCurPageNumber(int index) override { pageTab = index; }
    std::optional<int> RunGoToPageDialog(int, const QString&) override { return std::nullopt; }
    void ShowCoverPreferences() override {}
    std::optional<int> RunNewCoverDialog() override { return newCoverLength; }
    ITextPane* GetTextPane() override { return hasTextPane ? &pane : nullptr; }
    void ShowTextPane() override {}
    void ShowImagePane() override {}

    int pageTab = -1;
    std::optional<int> newCoverLength;
    bool hasTextPane = true;
    TextPane pane;
};

/// A page view that draws nothing and notes which page the document has whenever the objects call on it.
class DocView : public CView, public IAnnotView {
public:
    QWidget* GetPageWindow() override { return this; }
    void WithPageDC(const std::function<void(CDC&)>& use) override
    {
        CClientDC dc(*this);
        use(dc);
    }
    void InvalObj(const CAnnot*) override { NoteCurrentPage(); }
    void InvalOrigObj(const CAnnot*) override { NoteCurrentPage(); }
    void PaintNow() override {}
    void SnapPoint(CPoint&) const override {}
    bool ScrollIfOffScreen(CPoint) override { return false; }
    void ScrollPageBy(CSize) override {}
    CRect SetupEditExtents() const override { return {1, 1, 1, 1}; }
    void OnRtfChange() override { NoteCurrentPage(); }
    bool OnFieldTab(bool) override { return false; }
    void OnTextDeselected() override { NoteCurrentPage(); }
    void OnSelectionEmptied() override { NoteCurrentPage(); }
    void ShowObjectProperties(int) override {}
    void ShowObjectMenu(const CAnnot&, const AllowFlags&, CPoint) override {}

    /// How often the document had a current page that it no longer held while it or its objects called on this view,
    /// and how often it called while it held no page at all.
    int danglingPagesSeen = 0;
    int callsWithoutPages = 0;

protected:
    void OnDraw(CDC&) override {}
    void OnUpdate(CView*, const std::any&) override { NoteCurrentPage(); }

private:
    void NoteCurrentPage()
    {
        const auto* document = dynamic_cast<CBaseDoc*>(GetDocument());
        if (!document)
            return;
        const CBasePage* current = document->GetCurrentPage();
        const auto& pages = document->GetPageList();
        callsWithoutPages += pages.empty() ? 1 : 0;
        const auto held = [current](const auto& page) { return page.get() == current; };
        danglingPagesSeen += current && std::ranges::none_of(pages, held) ? 1 : 0;
    }
};

/// An application with the template of the cover page designer.
class CoverDesigner : public testing::Test {
protected:
    CoverDesigner()
    {
        auto owned =
            std::make_unique<CMutantDocTemplate>(Str::CoverTemplate, DocClasses::Of<CBaseDoc, DocFrame, DocView>());
        docTemplate = owned.get();
        AddDocTemplate(std::move(owned));
    }

    CBaseDoc& Open(const std::optional<PathOrList>& source = std::nullopt)
    {
        CBaseDoc* document = docTemplate->OpenDocumentFile(source, false);
        EXPECT_NE(document, nullptr);
        return *document;
    }

    DocFrame& Frame() const { return *dynamic_cast<DocFrame*>(docTemplate->GetFrameWnd()); }

    CWinApp app;
    CMutantDocTemplate* docTemplate;
};

} // namespace kvx::test
