/*
 * Drives the font bar and the region type bar of a real viewer frame with simulated clicks and
 * keys, and checks what the bars show and apply. Start opens the frame in annotation mode, adds a
 * text box and registers a recorder as the font bar's target, so whatever the bar applies lands in
 * two lists that the tests compare. The members bar, text and receiver hold nothing before Start,
 * and stored settings are written ahead of it. The region test needs only Open, since it adds its
 * own bar to the frame.
 */
#include "view/toolbars/FontToolBar.h"
#include "res/Strings.h"
#include "support/IniFile.h"
#include "tests/view/FrameFixture.h"
#include "view/toolbars/RegionTypeBar.h"
#include "view/toolbars/ToolBarArray.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>

namespace kvx::test {
namespace {

/// Stands for the text being edited: it takes what the font bar applies, and the focus back.
class TextReceiver : public IFontTarget {
public:
    // Keeps a reference, not ownership: the box belongs to the frame and has to exist whenever the
    // bar hands the focus back.
    explicit TextReceiver(QLineEdit& text) : m_text(text) {}

    void ChangeFaceName(const QString& face) override { faces.append(face); }
    void ChangePtSize(std::uint16_t size) override { sizes.append(size); }
    void RestoreTextFocus() override { m_text.setFocus(Qt::OtherFocusReason); }

    // Entries stay in order of arrival with repeats kept, so comparing a whole list proves the
    // number of calls as well as their values.
    QStringList faces;
    QList<int> sizes;

private:
    QLineEdit& m_text;
};

/// The font bar of a viewer frame in annotation mode, with a text box in edit.
class FontToolBarTest : public ViewFrameTest {
protected:
    void Start()
    {
        Open();
        frame->resize(900, 600);
        ChooseMenuItem(*frame, "View/Annotation");
        // FindBar gives a general bar, so the cast rests on this number being that of a font bar;
        // a bar that is not found stays null and stops at the assertion.
        bar = static_cast<CFontBar*>(
            static_cast<CBaseFrame*>(frame.data())->GetToolBarArray()->FindBar(Str::FontToolbar.number));
        ASSERT_NE(bar, nullptr);
        // The frame is the parent and deletes the box; the QPointer then turns null by itself.
        text = new QLineEdit(frame);
        text->setGeometry(300, 300, 200, 30);
        text->show();
        receiver = std::make_unique<TextReceiver>(*text);
        bar->SetFontTarget(receiver.get());
        Activate(*text);
    }

    // Works for editable combos only, because lineEdit() is null for others.
    [[nodiscard]] QLineEdit& Box(CFontCombo& combo) const { return *combo.lineEdit(); }
    /// The user clicks into a box; a click that the test sends moves no focus by itself.
    static void Enter(QWidget& box)
    {
        // Moving the focus first makes the box that had it see a focus loss. Enter(*text) is thus
        // how the tests leave a combo without Return or Escape.
        box.setFocus(Qt::MouseFocusReason);
        Click(box, {5, 5});
    }
    [[nodiscard]] bool TextHasFocus() const { return QApplication::focusWidget() == text; }
    // The lists pile up during a test, so this holds only until something is applied or after both
    // are cleared.
    [[nodiscard]] bool NothingApplied() const { return receiver->faces.isEmpty() && receiver->sizes.isEmpty(); }

    QPointer<CFontBar> bar;
    QPointer<QLineEdit> text;
    std::unique_ptr<TextReceiver> receiver;
};

TEST_F(FontToolBarTest, PassingThroughBothCombosChangesNothingAndThirteenAndEnterGiveThirteenPoints)
{
    Start();
    // The program shows the text's size; the list's selection stays where it was.
    bar->SetPointSize(24);
    ASSERT_EQ(bar->SizeCombo().currentText(), "24");
    Enter(Box(bar->FaceCombo()));
    EXPECT_FALSE(TextHasFocus());
    Enter(Box(bar->SizeCombo()));
    Enter(*text);
    EXPECT_TRUE(NothingApplied()) << receiver->sizes.size();
    EXPECT_EQ(bar->GetPointSize(), 24);

    Enter(Box(bar->SizeCombo()));
    // With everything selected, the typed digits replace the old size; otherwise they would be
    // added to the 24 that is there.
    Box(bar->SizeCombo()).selectAll();
    TypeText(Box(bar->SizeCombo()), "13");
    PressKey(Box(bar->SizeCombo()), Qt::Key_Return);
    // Return applies the size and also sends the focus back to the text. A single 13 shows that
    // the focus loss which follows does not apply it a second time.
    EXPECT_EQ(receiver->sizes, QList<int>{13});
    EXPECT_TRUE(receiver->faces.isEmpty());
    EXPECT_TRUE(TextHasFocus());
    EXPECT_EQ(bar->GetPointSize(), 13);

    // Leaving after a change applies it once; sizes outside 3 to 998, and what is no size, never reach the text.
    Enter(Box(bar->SizeCombo()));
    Box(bar->SizeCombo()).selectAll();
    TypeText(Box(bar->SizeCombo()), "20");
    Enter(*text);
    EXPECT_EQ(receiver->sizes, QList<int>({13, 20}));
    // One text that is no number, two sizes below 3 and one just above 998. Return still gives the
    // focus back each time, though nothing is applied.
    for (const char* size : {"x", "0", "2", "999"}) {
        Enter(Box(bar->SizeCombo()));
        Box(bar->SizeCombo()).selectAll();
        TypeText(Box(bar->SizeCombo()), size);
        PressKey(Box(bar->SizeCombo()), Qt::Key_Return);
        EXPECT_TRUE(TextHasFocus()) << size;
    }
    EXPECT_EQ(receiver->sizes, QList<int>({13, 20}));
}

TEST_F(FontToolBarTest, EnterTakesTheFirstFaceThatBeginsWithWhatWasTypedAndEscapeGivesUp)
{
    Start();
    CFontCombo& faces = bar->FaceCombo();
    ASSERT_GT(faces.count(), 1);
    const QString wanted = faces.itemText(faces.count() - 1);
    const QString prefix = wanted.left(3).toLower();
    QString expected;
    // Finds the first face in list order with the prefix, which need not be the one the prefix
    // came from: if the last face were "Noto Serif", "not" would expect an earlier "Noto Sans".
    // The search ends with a match at the latest on the last face itself.
    for (int index = 0; index < faces.count() && expected.isEmpty(); ++index) {
        if (faces.itemText(index).startsWith(prefix, Qt::CaseInsensitive))
            expected = faces.itemText(index);
    }

    Enter(Box(faces));
    Box(faces).selectAll();
    TypeText(Box(faces), "zzq");
    PressKey(Box(faces), Qt::Key_Escape);
    EXPECT_TRUE(NothingApplied());
    EXPECT_TRUE(TextHasFocus());

    // A beginning that no face has keeps the face the text has, and the box shows it again.
    const QString before = bar->GetFontName();
    Enter(Box(faces));
    Box(faces).selectAll();
    TypeText(Box(faces), "zzq");
    PressKey(Box(faces), Qt::Key_Return);
    EXPECT_EQ(receiver->faces, QStringList{before});
    EXPECT_EQ(faces.currentText(), before);
    // Emptied so that the next comparison sees only the face applied by the prefix.
    receiver->faces.clear();

    Enter(Box(faces));
    Box(faces).selectAll();
    TypeText(Box(faces), prefix);
    PressKey(Box(faces), Qt::Key_Return);
    EXPECT_EQ(receiver->faces, QStringList{expected});
    EXPECT_EQ(bar->GetFontName(), expected);
    EXPECT_TRUE(TextHasFocus());

    // Choosing from the list applies too; the arrow opens the list that is closed.
    Enter(Box(bar->SizeCombo()));
    PressKey(Box(bar->SizeCombo()), Qt::Key_Down);
    ASSERT_TRUE(bar->SizeCombo().view()->isVisible());
    // Read before the arrow key moves the selection in the open list.
    const int next = bar->SizeCombo().currentIndex() + 1;
    PressKey(*bar->SizeCombo().view(), Qt::Key_Down);
    PressKey(*bar->SizeCombo().view(), Qt::Key_Return);
    // One-digit sizes are listed with a leading space, which trimmed() removes before the
    // conversion.
    EXPECT_EQ(receiver->sizes, QList<int>{bar->SizeCombo().itemText(next).trimmed().toInt()});
}

TEST_F(FontToolBarTest, TheProgramsSettingsShowWithoutApplyingAndTheNearestSizeIsChosen)
{
    // Written before Start, because the bar is expected to show these values as soon as the frame
    // is up.
    g_IniFile.PutString(IniSection::DefaultViewer, IniKey::FaceName, "No Such Face");
    g_IniFile.PutInt(IniSection::DefaultViewer, IniKey::PtSize, 13);
    Start();
    // A stored face that is not installed stays listed, with the sizes of the face shown before.
    EXPECT_EQ(bar->FaceCombo().currentText(), "No Such Face");
    EXPECT_EQ(bar->GetFontName(), "No Such Face");

    // Picks a listed face other than the current one: entry 1 if entry 0 is current, else entry 0.
    const QString face = bar->FaceCombo().itemText(bar->FaceCombo().currentIndex() == 0 ? 1 : 0);
    bar->SetFontName(face);
    EXPECT_EQ(bar->GetFontName(), face);
    ASSERT_GT(bar->SizeCombo().count(), 1);
    EXPECT_EQ(bar->SizeCombo().itemText(0), " 8") << "two characters, so that the list sorts as numbers";
    struct Case {
        int size;
        QString nearest;
    };
    // 13 is as near to 12 as to 14 and goes to the lower; 200 goes to the first entry, not to the
    // largest.
    for (const Case& test : {Case{13, "12"}, Case{14, "14"}, Case{200, " 8"}, Case{9, " 9"}})
        EXPECT_EQ(bar->SizeCombo().itemText(bar->FindSizeIndex(test.size)), test.nearest) << test.size;

    // Unlike the stored name above, an unknown name given to SetFontName is ignored and the
    // current face stays.
    bar->SetFontName("No Face At All");
    EXPECT_EQ(bar->GetFontName(), face);
    bar->SetPointSize(9);
    EXPECT_EQ(bar->SizeCombo().currentText(), " 9");
    EXPECT_TRUE(NothingApplied());
}

TEST_F(FontToolBarTest, TheFaceListShowsEveryNameWholeBesideItsScrollBar)
{
    Start();
    CFontCombo& faces = bar->FaceCombo();
    faces.showPopup();
    ProcessEvents();
    QAbstractItemView* list = faces.view();
    ASSERT_TRUE(list->isVisible());
    // The width needed is the left edge of a row plus its text, measured in the list's own font.
    // Row positions exist only once the popup is laid out, hence the events processed before.
    int widest = 0;
    for (int row = 0; row < faces.count(); ++row)
        widest = std::max(widest, list->visualRect(faces.model()->index(row, 0)).left() +
                                      list->fontMetrics().horizontalAdvance(faces.itemText(row)));
    // Without a name longer than the box, the check below could pass with a list that was never
    // widened.
    ASSERT_GT(widest, faces.width()) << "no face here is longer than the box";
    // The viewport leaves out the scroll bar, so this is the room that the names really have.
    EXPECT_GE(list->viewport()->width(), widest);
    faces.hidePopup();
}

TEST_F(FontToolBarTest, TheRegionTypeBarOffersTheSevenKindsInOrder)
{
    Open();
    CToolBarArray& bars = *static_cast<CBaseFrame*>(frame.data())->GetToolBarArray();
    // A bar is added by taking the present layout, appending a record and applying the whole;
    // FindBar then knows it by the record's id.
    BarLayout layout = bars.Capture();
    BarRecord region;
    region.id = 1300;
    region.name = "Regions";
    region.type = BarType::RegionType;
    layout.bars.push_back(region);
    ASSERT_TRUE(bars.Apply(layout));
    auto* bar = dynamic_cast<CRegionTypeBar*>(bars.FindBar(1300));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->RegionCombo().count(), 7);
    EXPECT_EQ(bar->GetRegionType(), Str::RegionGeneral.number);
    bar->RegionCombo().setCurrentIndex(3);
    EXPECT_EQ(bar->GetRegionType(), Str::RegionTelephone.number);
    EXPECT_EQ(bar->GetRegionTypeName(40), "Roman Numeral");
    // Numbers without a region type, past the last one or in a gap, give an empty name.
    EXPECT_EQ(bar->GetRegionTypeName(41), "");
    EXPECT_EQ(bar->GetRegionTypeName(33), "");
    // An index of -1 means that nothing is selected, and the general type stands in for it.
    bar->RegionCombo().setCurrentIndex(-1);
    EXPECT_EQ(bar->GetRegionType(), Str::RegionGeneral.number);
}

} // namespace
} // namespace kvx::test
