/*
 * Tests the mode in which clicking fill boxes sets their order. The order is the boxes' sequence
 * in the page's annotation layer, so a click that gives a box its number moves objects within that
 * layer. Open builds a frame, document and view on a custom page and has to run first; ClickOn
 * turns a box's page position into a click, and FieldOrder reads the sequence back. The tests also
 * cover saving, reopening and layers that hold other objects between or after the boxes.
 */
#include "annot/shapes/Line.h"
#include "annot/text/FillBox.h"
#include "doc/BaseDoc.h"
#include "platform/docview/Application.h"
#include "platform/docview/DocTemplate.h"
#include "res/Commands.h"
#include "tests/support/Input.h"
#include "tests/support/Repaint.h"
#include "tests/support/TestFiles.h"
#include "view/views/BaseView.h"

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// The view base as the cover page designer uses it.
class CoverView : public CBaseView {
public:
    CoverView() : CBaseView(IniSection::CoverPageDesigner, IniSection::DefaultCover) {}
};

class FillOrderTest : public testing::Test {
protected:
    FillOrderTest() { InstallCommandTable(); }

    void Open()
    {
        frame = docTemplate.CreateNewFrame(*docTemplate.CreateNewDocument());
        ASSERT_NE(frame, nullptr);
        frame->resize(700, 500);
        frame->InitialUpdateFrame(true);
        document = qobject_cast<CBaseDoc*>(frame->GetActiveDocument());
        ASSERT_TRUE(document && document->OnCustomDocument(1728, 2200));
        view = document->FindView<CoverView>();
        ASSERT_NE(view, nullptr);
        ProcessEvents();
    }

    CAnnotList& Layer() { return document->GetCurrentPage()->GetAnnotList(); }

    std::vector<QString> FieldOrder()
    {
        std::vector<QString> names;
        // Other objects in the layer are passed over, so the names give the order of the fill
        // boxes alone; tests that care about exact places use IndexOf.
        for (const CFillBox* box : Layer().FindAllKindOf<CFillBox>())
            names.push_back(box->GetFieldName());
        return names;
    }

    void ClickOn(const CAnnot& box)
    {
        // DocToClient scales without taking off the scroll position, so that is converted and
        // subtracted here. At half size, a centre of 300, 1650 with the page scrolled to 0, 800
        // gives 150, 825 less 0, 400: a click at 150, 425.
        const CPoint centre = view->DocToClient(box.GetRect().Center());
        const CPoint scrolled = view->DocToClient(view->ScrollPositionInPage());
        Click(*view, {centre.x - scrolled.x, centre.y - scrolled.y});
    }

    CWinApp app;
    CDocTemplate docTemplate{"Cover", DocClasses::Of<CBaseDoc, CFrameWnd, CoverView>()};
    QPointer<CFrameWnd> frame;
    QPointer<CBaseDoc> document;
    QPointer<CoverView> view;
};

TEST_F(FillOrderTest, ClicksAtAReducedScrolledZoomNumberTheBoxesAndTheOrderIsSaved)
{
    Open();
    EXPECT_FALSE(view->QueryCommand(Cmd::TabOrder).IsEnabled()) << "a page without fill boxes";
    document->AddObject(std::make_shared<CTextBox>(CRect{100, 900, 400, 1000}, document.data()));
    auto a = std::make_shared<CFillBox>(CRect{100, 1200, 500, 1300}, document.data());
    a->SetFieldName("A");
    document->AddObject(a);
    document->AddObject(std::make_shared<CLine>(CRect{100, 1400, 800, 1400}, document.data()));
    auto b = std::make_shared<CFillBox>(CRect{100, 1600, 500, 1700}, document.data());
    b->SetFieldName("B");
    document->AddObject(b);
    // Clears the mark left by adding the objects, so that the later check shows the reordering
    // itself marks the page.
    document->GetCurrentPage()->SetAnnotModified(false);

    ASSERT_TRUE(view->SendCommand(Cmd::View50));
    view->OnScroll(Qt::Vertical, ScrollCode::ThumbTrack, 400);
    ProcessEvents();
    // Without a real scroll the clicks would not test the subtraction in ClickOn.
    ASSERT_GT(view->ScrollPositionInPage().y, 0);
    ASSERT_TRUE(view->SendCommand(Cmd::TabOrder));
    ASSERT_TRUE(view->IsTabOrder());
    EXPECT_TRUE(view->QueryCommand(Cmd::TabOrder).IsChecked());
    EXPECT_FALSE(view->QueryCommand(Cmd::MakeGroup).IsEnabled()) << "editing waits for the mode to end";

    ClickOn(*b);
    // The layer was text box, A, line, B. B changes places with A, the box whose turn it was,
    // giving text box, B, line, A; the objects that are not fill boxes keep their places.
    EXPECT_EQ(FieldOrder(), (std::vector<QString>{"B", "A"}));
    EXPECT_EQ(Layer().IndexOf(*b), 1) << "B took A's place";
    ClickOn(*b);
    EXPECT_EQ(FieldOrder(), (std::vector<QString>{"B", "A"})) << "the current box stays";
    ClickOn(*a);
    EXPECT_EQ(FieldOrder(), (std::vector<QString>{"B", "A"}));
    EXPECT_TRUE(EqualsFullRepaint(*view));

    ASSERT_TRUE(view->SendCommand(Cmd::TabOrder));
    EXPECT_FALSE(view->IsTabOrder());
    ASSERT_TRUE(document->GetCurrentPage()->IsAnnotModified());
    const QString path = ScratchPath("order.cvp");
    ASSERT_TRUE(document->OnSaveDocument(path));
    ASSERT_TRUE(document->OnOpenDocument(PathOrList(path)));
    // The names are read from the layer afresh, as the order must come from the saved file and not
    // from a and b.
    EXPECT_EQ(FieldOrder(), (std::vector<QString>{"B", "A"}));

    // Opening a file ends the mode.
    ASSERT_TRUE(view->SendCommand(Cmd::TabOrder));
    ASSERT_TRUE(view->IsTabOrder());
    ASSERT_TRUE(document->OnOpenDocument(PathOrList(path)));
    EXPECT_FALSE(view->IsTabOrder());
}

TEST_F(FillOrderTest, NumbersFollowTheLayerAndOnceAllAreNumberedAClickTakesTheLastPlace)
{
    Open();
    std::vector<std::shared_ptr<CFillBox>> boxes;
    for (const char* name : {"B", "A"}) {
        // The size is read before the new box is added: B spans 200 to 300 down the page and A 500
        // to 600, so the two never overlap.
        boxes.push_back(std::make_shared<CFillBox>(
            CRect{100, 200 + 300 * static_cast<int>(boxes.size()), 500, 300 + 300 * static_cast<int>(boxes.size())},
            document.data()));
        boxes.back()->SetFieldName(name);
        document->AddObject(boxes.back());
    }
    const auto text = std::make_shared<CTextBox>(CRect{100, 900, 400, 1000}, document.data());
    document->AddObject(text);
    ASSERT_TRUE(view->SendCommand(Cmd::TabOrder));

    // The first box of the layer is current, though its name comes later.
    ClickOn(*boxes[1]);
    // The layer was B, A, text. A takes the first place, so B is second and becomes current; the
    // click on B then finds it already in its place.
    EXPECT_EQ(FieldOrder(), (std::vector<QString>{"A", "B"}));
    ClickOn(*boxes[0]);
    EXPECT_EQ(FieldOrder(), (std::vector<QString>{"A", "B"}));
    // Every box has its number: the clicked one changes places with the layer's last object and is current.
    ClickOn(*boxes[1]);
    // From A, B, text, the swap with the last object gives text, B, A. A further click on A
    // changes nothing, since it is now the current box.
    EXPECT_EQ(Layer().IndexOf(*boxes[1]), 2);
    EXPECT_EQ(Layer().IndexOf(*text), 0);
    ClickOn(*boxes[1]);
    EXPECT_EQ(Layer().IndexOf(*boxes[1]), 2);
    EXPECT_TRUE(document->GetCurrentPage()->IsAnnotModified());
}

} // namespace
} // namespace kvx::test
