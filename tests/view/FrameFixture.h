#pragma once

#include "platform/docview/Application.h"
#include "platform/docview/DocTemplate.h"
#include "platform/docview/ScrollView.h"
#include "platform/gdi/DC.h"
#include "platform/window/MessageBox.h"
#include "res/Commands.h"
#include "tests/support/Input.h"
#include "view/frames/ViewFrame.h"

#include <gmock/gmock.h>

namespace kvx::test {

/// A document that may refuse to be closed, as one with unsaved changes does when the user cancels.
class AskingDoc : public CDocument {
public:
    bool SaveModified() override
    {
        return !IsModified() || MessageBox("Discard?", {.buttons = BoxButtons::YesNo}) == BoxAnswer::Yes;
    }
};

/// Stands for the page view: it scrolls with the frame's bars and switches its annotations with the frame.
class PageView : public CScrollView, public IAnnotSwitchView {
public:
    [[nodiscard]] QScrollBar* GetScrollBarCtrl(Qt::Orientation axis) const override
    {
        auto* frame = dynamic_cast<CBaseFrame*>(GetParentFrame());
        if (!frame)
            return nullptr;
        return axis == Qt::Horizontal ? frame->GetHorzScroll() : frame->GetBtnScroll();
    }

    [[nodiscard]] bool AnnotationIsVisible() const override { return annotations; }
    void OnAnnotationShow() override { annotations = !annotations; }

    bool annotations = false;

protected:
    void OnInitialUpdate() override { SetScrollSizes({1728, 2200}); }
    void OnDraw(CDC& dc) override { dc.FillSolidRect(dc.GetClipBox(), qRgb(255, 255, 255)); }
};

/// The viewer's frame around one document, as the template makes it.
class ViewFrameTest : public testing::Test {
protected:
    ViewFrameTest() { InstallCommandTable(); }

    void Open()
    {
        frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
        ASSERT_NE(frame, nullptr);
        frame->InitialUpdateFrame(true);
        document = frame->GetActiveDocument();
        view = document->FindView<PageView>();
        ProcessEvents();
    }

    [[nodiscard]] QStringList MenuTitles() const;

    CWinApp app;
    CDocTemplate docTemplate{"Kelvox Viewer", DocClasses::Of<AskingDoc, CViewFrame, PageView>()};
    QPointer<CFrameWnd> frame;
    QPointer<CDocument> document;
    QPointer<PageView> view;
};

} // namespace kvx::test
