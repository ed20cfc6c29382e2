/*
 * Checks what CAnnotList does with the text boxes among its objects: shared styles, format
 * commands, lookup by point, field order and field numbers. The fixture binds the list to the
 * document's selection, and each test fills it from the tail, so the order of the adding calls is
 * the order of the list. Most tests then only question the list and its boxes. The editing test
 * and the drawing test also go through the view, which notes events and keeps a picture.
 */
#include "annot/text/FillBox.h"
#include "tests/annot/PlainView.h"
#include "tests/annot/Shapes.h"

#include <gmock/gmock.h>

#include <functional>

namespace kvx::test {
namespace {

using testing::ElementsAre;

class LayerText : public testing::Test {
protected:
    // Later calls with the same name make a second field and do not replace the first. Without a
    // rectangle the box is empty, which is enough where only names and order count.
    CFillBox& AddField(const QString& name, const CRect& rect = {})
    {
        auto& box = AddShape<CFillBox>(list, rect);
        box.SetFieldName(name);
        return box;
    }

    PlainDocument document;
    PlainView view{document};
    // Bound to a member of the document, so the document has to be declared before it.
    CAnnotList& list = document.selection;
};

TEST_F(LayerText, AListWithoutTextBoxesHasNoStyleWhateverItsFlagsClaim)
{
    // The plain box claims by its flags that it takes text, but the list goes by the kind of its
    // objects. The toggle still returns true, yet changes nothing and leaves the document
    // unmodified.
    AddShape(list, {}).SetAllowFlags({.text = true});
    EXPECT_TRUE(list.ToggleBold());
    EXPECT_FALSE(list.IsAllBold() || list.IsAllNormal() || list.IsAllTextBlack() || list.HasFieldTokens());
    EXPECT_EQ(list.GetCommonJustify(), Alignment{});
    EXPECT_FALSE(document.modified);
}

TEST_F(LayerText, AStyleGoesOnUntilAllHaveItAndThenOff)
{
    const std::pair<bool (CAnnotList::*)(), bool (CAnnotList::*)() const> styles[] = {
        {&CAnnotList::ToggleBold, &CAnnotList::IsAllBold},
        {&CAnnotList::ToggleItalic, &CAnnotList::IsAllItalic},
        {&CAnnotList::ToggleUnderline, &CAnnotList::IsAllUnderline},
    };
    // The list is not emptied between rounds, so they work on two, four and six boxes. Each round
    // has to end with all boxes normal, or the next one would start from a mixture.
    for (const auto& [toggle, isAll] : styles) {
        AddShape<CTextBox>(list, {});
        std::invoke(toggle, list);
        // The new box is plain while those before it have the style, so the list is neither all
        // styled nor all normal. The next toggle therefore turns the style on everywhere, and only
        // the one after it turns it off.
        AddField("A");
        EXPECT_FALSE(std::invoke(isAll, list) || list.IsAllNormal());
        std::invoke(toggle, list);
        EXPECT_TRUE(std::invoke(isAll, list));
        std::invoke(toggle, list);
        EXPECT_TRUE(list.IsAllNormal());
    }
    EXPECT_TRUE(document.modified);
}

TEST_F(LayerText, FormatCommandsReachEveryBox)
{
    auto& first = AddShape<CTextBox>(list, {});
    first.SetFormat({.faceName = "ARIAL", .bold = true, .underline = true, .justify = Alignment::Right});
    const auto& second = AddShape<CTextBox>(list, {});
    // Boxes that disagree give the same answer as a list without text boxes.
    EXPECT_EQ(list.GetCommonJustify(), Alignment{});

    list.SetNormal();
    list.SetJustify(Alignment::Centre);
    list.SetTextColor(TextColor::White);
    list.SetPointSize(20);
    list.SetFaceName("Arial");
    EXPECT_TRUE(list.IsAllNormal() && list.IsAllTextWhite());
    EXPECT_EQ(list.GetCommonJustify(), Alignment::Centre);
    EXPECT_EQ(first.GetPtSize(), 20);
    // A face name that differs only in case counts as the one already set, so the first box keeps
    // its spelling while the second takes the new name.
    EXPECT_EQ(first.GetFaceName(), "ARIAL");
    EXPECT_EQ(second.GetFaceName(), "Arial");
}

TEST_F(LayerText, WhileABoxIsEditedStylesAreItsAloneAndAreKept)
{
    const auto& other = AddShape<CTextBox>(list, {10, 10, 200, 80});
    auto& edited = AddShape<CTextBox>(list, {10, 100, 200, 180});
    list.AddAllTo(document.layer);
    view.window.show();
    edited.BeginEdit(view);
    ASSERT_EQ(list.GetActiveTextBox(), &edited);

    // During editing the toggle returns false, and the question after it is answered for the
    // edited box alone: the other box is still not bold.
    EXPECT_FALSE(list.ToggleBold());
    EXPECT_TRUE(list.IsAllBold());

    // Drops what was noted so far, so that the comparison sees only the reports of ClearSelection
    // and their order.
    view.events.clear();
    list.ClearSelection(view);
    EXPECT_THAT(view.events, ElementsAre("text deselected", "selection emptied"));
    EXPECT_FALSE(edited.IsEditing());
    EXPECT_TRUE(edited.GetBold());
    EXPECT_FALSE(other.GetBold());
}

TEST_F(LayerText, OnlyLockedFillBoxesAreFilledInAndOnlyUnlockedBoxesEdited)
{
    CFillBox& field = AddField("A", {10, 10, 100, 100});
    // This box and the locked text box come later in the list and also cover (50, 50), yet neither
    // lookup returns them: one is no text box, the other is locked but no fill box.
    AddShape(list, {0, 0, 200, 200});
    AddShape<CTextBox>(list, {0, 0, 200, 200}).SetEditState(EditState::Locked);
    EXPECT_EQ(list.TextBoxAt({50, 50}), &field);
    EXPECT_EQ(list.LockedFillBoxAt({50, 50}), nullptr);

    field.SetEditState(EditState::Locked);
    EXPECT_EQ(list.TextBoxAt({50, 50}), nullptr);
    EXPECT_EQ(list.LockedFillBoxAt({50, 50}), &field);

    // The field's name does not count as a token; only its text does.
    EXPECT_FALSE(list.HasFieldTokens());
    field.SetText("To: @T");
    EXPECT_TRUE(list.HasFieldTokens());
}

TEST_F(LayerText, FieldsAreFilledInByNumberAndTheOrderWraps)
{
    EXPECT_EQ(list.GetFirstFillBox(), nullptr);
    // One letter comes before two, so the order is A, C, AB, although AB was added first and would
    // precede C in a dictionary. The second C is passed over in both directions: C leads on to AB,
    // and AB leads back to the first C.
    CFillBox& ab = AddField("AB");
    CFillBox& c = AddField("C");
    AddField("C");
    CFillBox& a = AddField("A");
    EXPECT_EQ(list.GetFirstFillBox(), &a);
    EXPECT_EQ(list.GetNextFillBox(a), &c);
    EXPECT_EQ(list.GetNextFillBox(c), &ab);
    EXPECT_EQ(list.GetPrevFillBox(ab), &c);
    EXPECT_EQ(list.GetPrevFillBox(a), &ab);

    // ZZ is not reached from AB, which still wraps to A. Asked for the field after ZZ itself, the
    // list also starts again at A.
    const CFillBox& beyond = AddField("ZZ");
    EXPECT_EQ(list.GetNextFillBox(ab), &a);
    EXPECT_EQ(list.GetNextFillBox(beyond), &a);
}

TEST_F(LayerText, TheUserFillsFieldsInInLayerOrderWhichWraps)
{
    // A box that is in no list. It gets null while there are no fields, and later the first field
    // as the one after it and the last as the one before it.
    const CFillBox outside;
    EXPECT_EQ(list.GetFirstFillBoxInLayer(), nullptr);
    EXPECT_EQ(list.GetFillBoxAfter(outside), nullptr);
    CFillBox& b = AddField("B");
    // Lies between B and A in the list, but the step from B goes on to A because a plain text box
    // is no field.
    AddShape<CTextBox>(list, {});
    CFillBox& a = AddField("A");
    CFillBox& c = AddField("C");
    EXPECT_EQ(list.GetFirstFillBoxInLayer(), &b);
    EXPECT_EQ(list.GetLastFillBoxInLayer(), &c);
    EXPECT_EQ(list.GetFillBoxAfter(b), &a);
    EXPECT_EQ(list.GetFillBoxAfter(c), &b);
    EXPECT_EQ(list.GetFillBoxBefore(a), &b);
    EXPECT_EQ(list.GetFillBoxBefore(b), &c);
    EXPECT_EQ(list.GetFillBoxAfter(outside), &b);
    EXPECT_EQ(list.GetFillBoxBefore(outside), &c);
}

TEST_F(LayerText, TheCurrentFieldsNumberIsHighlighted)
{
    AddField("A", {10, 10, 100, 50});
    const CFillBox& current = AddField("B", {10, 100, 100, 150});
    // The view is neither scaled nor scrolled, so page points are pixels. The pixels looked at lie
    // one inside the top left corner of each field, where the number's background is painted.
    view.WithPageDC([&](CDC& dc) { list.DrawTabOrder(dc, &current); });
    EXPECT_EQ(view.picture.pixelColor(11, 11), view.window.palette().color(QPalette::Button));
    EXPECT_EQ(view.picture.pixelColor(11, 101), view.window.palette().color(QPalette::Highlight));
}

} // namespace
} // namespace kvx::test
