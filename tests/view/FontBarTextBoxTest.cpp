/*
 * Checks that the font bar's face and size fields change a text box in edit only when a value is
 * really entered. Open does the whole setup: document, annotation mode, a selected 24 point box in
 * edit, and a bar showing the same font. Enter then moves the focus between the bar's fields and
 * the text as a user's clicks would, and CaretInBox tells whether typing would still reach the
 * box.
 */
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/MutantDocTemplate.h"
#include "doc/fax/Group3Doc.h"
#include "res/Strings.h"
#include "tests/support/FaxFiles.h"
#include "tests/view/FrameFixture.h"
#include "view/toolbars/FontToolBar.h"
#include "view/toolbars/ToolBarArray.h"
#include "view/views/Group3View.h"

#include <QApplication>
#include <QLineEdit>

namespace kvx::test {
namespace {

/// A text box of 24 points in edit on a fax page, in the viewer's own frame and view.
class FontBarTextBox : public testing::Test {
protected:
    FontBarTextBox()
    {
        InstallCommandTable();
        auto owned = std::make_unique<CMutantDocTemplate>(Str::ViewerTemplate,
                                                          DocClasses::Of<CGroup3Doc, CViewFrame, CGroup3View>());
        viewer = owned.get();
        AddDocTemplate(std::move(owned));
    }

    void Open()
    {
        document = dynamic_cast<CGroup3Doc*>(viewer->OpenDocumentFile(WriteSampleFax("one.fxs", 1), true));
        ASSERT_NE(document, nullptr);
        frame = dynamic_cast<CViewFrame*>(document->GetMyDangFrame());
        view = document->FindView<CGroup3View>();
        frame->resize(1000, 700);
        ChooseMenuItem(*frame, "View/Annotation");
        bar = static_cast<CFontBar*>(frame->GetToolBarArray()->FindBar(Str::FontToolbar.number));
        ASSERT_NE(bar, nullptr);
        box = std::make_shared<CTextBox>(CRect{100, 100, 600, 300}, document);
        box->SetFormat({.faceName = "Arial", .pointSize = 24});
        document->AddObject(box);
        document->GetCurrentPage()->GetSelectionList().AddTail(*box);
        Activate(*view);
        box->BeginEdit(*view);
        ProcessEvents();
        // What the frame does when a text box is selected.
        bar->SetFontName("Arial");
        bar->SetPointSize(24);
        ASSERT_NE(box->GetTextControl(), nullptr);
        ASSERT_TRUE(CaretInBox());
    }

    [[nodiscard]] bool CaretInBox() const
    {
        QWidget* focus = QApplication::focusWidget();
        // The focus may sit on the text control or on a widget inside it; both count, but only
        // while the box is in edit.
        return box->IsEditing() && focus &&
               (focus == box->GetTextControl() || box->GetTextControl()->isAncestorOf(focus));
    }

    static void Enter(QWidget& widget)
    {
        // Sets the focus explicitly as well as clicking, so the field left behind loses it even if
        // the click alone would not move it.
        widget.setFocus(Qt::MouseFocusReason);
        Click(widget, {5, 5});
    }

    CWinApp app;
    CMutantDocTemplate* viewer = nullptr;
    CGroup3Doc* document = nullptr;
    CViewFrame* frame = nullptr;
    QPointer<CGroup3View> view;
    QPointer<CFontBar> bar;
    std::shared_ptr<CTextBox> box;
};

TEST_F(FontBarTextBox, PassingThroughBothCombosChangesNothingAndThirteenAndEnterGiveThirteenPoints)
{
    Open();
    // Adding the box in Open may have marked the page, so the mark is cleared before the walk
    // through the fields.
    document->GetCurrentPage()->SetAnnotModified(false);
    Enter(*bar->FaceCombo().lineEdit());
    Enter(*bar->SizeCombo().lineEdit());
    // Going back to the text makes the size field lose focus too. Both fields still hold Arial and
    // 24, so leaving them must neither apply a font nor mark the document.
    Enter(*box->GetTextControl());
    EXPECT_EQ(box->GetPtSize(), 24);
    EXPECT_EQ(box->GetFaceName(), "Arial");
    EXPECT_FALSE(document->IsModified());

    QLineEdit& size = *bar->SizeCombo().lineEdit();
    Enter(size);
    size.selectAll();
    // The typed 13 replaces the selected 24, and Return applies it and hands the focus back to the
    // text, as the two checks below require.
    TypeText(size, "13");
    PressKey(size, Qt::Key_Return);
    EXPECT_EQ(box->GetPtSize(), 13);
    EXPECT_TRUE(CaretInBox());
}

} // namespace
} // namespace kvx::test
