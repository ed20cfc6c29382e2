/*
 * Supplies the small application that the document and view tests run on: a document that asks
 * before it is discarded, a view with hooks for size and destruction, and a fixture that opens
 * both in a visible frame. The fixture registers the template, creates the document, then the
 * frame, and looks up the view last, because InitialUpdateFrame and Activate come before a test
 * can send input.
 */
#pragma once

#include "platform/docview/Application.h"
#include "platform/docview/DocTemplate.h"
#include "platform/docview/ScrollView.h"
#include "platform/gdi/DC.h"
#include "platform/window/MessageBox.h"
#include "tests/support/Input.h"

#include <gmock/gmock.h>

namespace kvx::test {

class SampleDoc : public CDocument {
public:
    // An unmodified document may close without a question, so a test must expect the box only
    // after SetModifiedFlag.
    bool SaveModified() override
    {
        return !IsModified() || MessageBox("Discard?", {.buttons = BoxButtons::YesNo}) == BoxAnswer::Yes;
    }
};

/// Shows a pattern in which no two places look alike.
class SampleView : public CScrollView {
public:
    // Stays null until a test sets verticalBar; there is none for the horizontal axis.
    QScrollBar* GetScrollBarCtrl(Qt::Orientation axis) const override
    {
        return axis == Qt::Vertical ? verticalBar : nullptr;
    }

    QScrollBar* verticalBar = nullptr;
    std::function<void(CSize)> onSize;
    std::function<void()> onDestroy;

protected:
    void OnDraw(CDC& dc) override
    {
        constexpr int Cell = 13;
        const CRect clip = dc.GetClipBox();
        // Starts at the cell that holds the clip's edge: a top of 30 gives row 2, drawn from 26.
        // The colour is made of column and row, which stay below 256 for the first 3328 pixels
        // each way.
        for (int row = clip.top / Cell; row * Cell < clip.bottom; ++row) {
            for (int column = clip.left / Cell; column * Cell < clip.right; ++column)
                dc.FillSolidRect(CRect::FromSize({column * Cell, row * Cell}, {Cell, Cell}), qRgb(column, row, 99));
        }
    }

    void OnSize(CSize size) override
    {
        CScrollView::OnSize(size);
        if (onSize)
            onSize(size);
    }

    void OnDestroy() override
    {
        if (onDestroy)
            onDestroy();
    }
};

/// An application with one open document in a frame.
class SampleFrameTest : public testing::Test {
protected:
    SampleFrameTest()
    {
        auto owned =
            std::make_unique<CDocTemplate>("Sample\nUntitled", DocClasses::Of<SampleDoc, CFrameWnd, SampleView>());
        // Has to be taken before the move, which leaves owned empty.
        docTemplate = owned.get();
        AddDocTemplate(std::move(owned));
        document = docTemplate->CreateNewDocument();
        frame = docTemplate->CreateNewFrame(*document);
        frame->resize(300, 200);
        frame->InitialUpdateFrame(true);
        view = document->FindView<SampleView>();
        Activate(*view);
    }

    CWinApp app;
    CDocTemplate* docTemplate;
    // These turn null when their object is deleted, which lets a test check that a window or
    // document is really gone.
    QPointer<CDocument> document;
    QPointer<CFrameWnd> frame;
    QPointer<SampleView> view;
};

} // namespace kvx::test
