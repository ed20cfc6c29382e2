/*
 * Works the property sheet of the selected objects through its buttons and keys, then checks what
 * reached the objects, the drawing and the record read back. Exchange takes a function that runs
 * while the sheet is open and returns whether anything was written, so it is false after a plain
 * Cancel and true after OK or Apply. The fixture supplies the selection, the layer that is drawn
 * and the count of modifications, and tests change and check these directly. A page's controls can
 * be read whether or not its tab was clicked, but tests of visibility first bring the page to the
 * front where it has a tab to click.
 */
#include "annot/pictures/GraphBox.h"
#include "annot/shapes/Box.h"
#include "annot/shapes/FreeHand.h"
#include "annot/shapes/Line.h"
#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "doc/dialogs/PreviewFileDialogs.h"
#include "support/IniFile.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestFiles.h"
#include "tests/view/SheetFixture.h"
#include "view/sheets/BorderPage.h"
#include "view/sheets/EffectsPage.h"
#include "view/sheets/FontPage.h"
#include "view/sheets/GraphicsPage.h"
#include "view/sheets/LinePage.h"
#include "view/sheets/PreviewBox.h"
#include "view/sheets/ShadePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

namespace kvx::test {
namespace {

using ObjectSheet = SheetFixture;

/// Picks an item of a drop-down list from the keyboard, as a user without a mouse does.
void PickWithKeys(QComboBox& list, int index)
{
    // Home puts the list on row 0 whatever it showed before, so that `index` presses of Down end
    // on row `index`.
    PressKey(list, Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        PressKey(list, Qt::Key_Down);
    // Fails if the list is too short or does not take the keys. An ASSERT leaves only this
    // function, so the calling test goes on.
    ASSERT_EQ(list.currentIndex(), index);
}

TEST_F(ObjectSheet, EveryAttributeSetInTheSheetIsDrawnAndSurvivesItsRecord)
{
    CBox& box = Add();
    // Kept so that the test can tell later that the drawing changed at all.
    const QImage before = Drawn();
    EXPECT_TRUE(Exchange([](CObjPropSheet& sheet) {
        EXPECT_EQ(Tabs(sheet), QStringList({"Shade", "Border", "Line", "Effects"}));
        ClickButton(sheet, "Black");
        ClickTab(sheet, "Border");
        // Round has to come before the corner, since corner toggles are enabled only for a round
        // border.
        ClickButton(sheet, "Round");
        ClickButton(sheet, "Top left corner");
        // A new box has its sides and corners on, so a click takes one away: what remains is all
        // but the top left corner and the bottom.
        ClickButton(sheet, "Bottom side");
        ClickTab(sheet, "Line");
        // Rows count from 0, and row 2 is the triple line.
        PickWithKeys(PageOf<CLineProp>(sheet, PageKind::Line).GetLinePicker(), 2);
        ClickTab(sheet, "Effects");
        ClickButton(sheet, "Drop shadow");
        auto& effects = PageOf<CEffectsProp>(sheet, PageKind::Effects);
        // The page's first drop-down list is the thickness and its second the direction. Row 8 is
        // stored as depth 8, and row 3 as the top left.
        PickWithKeys(*effects.findChildren<QComboBox*>().at(0), 8);
        PickWithKeys(*effects.findChildren<QComboBox*>().at(1), 3);
        ClickButton(sheet, "OK");
    }));

    EXPECT_EQ(box.GetShade(), Shade::Black);
    EXPECT_EQ(box.GetBorder(), Border::Round);
    EXPECT_EQ(box.GetBorderSides(), BorderSide::All & ~(BorderSide::TopLeft | BorderSide::Bottom));
    EXPECT_EQ(box.GetLine(), LineCode::Triple);
    const Shadow shadow = box.GetShadow();
    EXPECT_TRUE(shadow.enabled);
    EXPECT_EQ(shadow.depth, 8) << "the position of \"9\" in the list";
    EXPECT_EQ(shadow.direction, ShadowDirection::TopLeft);
    // Four pages were written, yet the object reports a single modification.
    EXPECT_EQ(modifiedCount, 1) << "the page must be saved";
    EXPECT_EQ(invalidated, std::vector<const CAnnot*>{&box});

    // The same attributes given directly draw the same picture.
    const QImage after = Drawn();
    // Without this, two pictures that both lack the attributes would pass the comparison below.
    EXPECT_NE(after, before);
    CAnnotList made{this};
    // The twin gets its line, border and shade from the constructor instead of the sheet, so equal
    // pictures show that the sheet's values arrive in the form that drawing expects.
    auto& twin = made.Emplace<CBox>(box.GetRect(), this, LineCode::Triple, Border::Round, Shade::Black);
    twin.SetBorderSides(box.GetBorderSides());
    twin.SetShadow(shadow);
    // The edited box leaves the layer first, or it would be drawn along with its twin and hide a
    // difference.
    layer.RemoveAll();
    made.AddAllTo(layer);
    EXPECT_EQ(Drawn(), after);

    // Every attribute set in the sheet is looked up again after a round trip through the record,
    // to catch one that is drawn but not stored.
    const CAnnotList reloaded = Reloaded();
    ASSERT_EQ(reloaded.GetCount(), 1);
    const CAnnot& read = reloaded.GetAt(0);
    EXPECT_EQ(read.GetShade(), Shade::Black);
    EXPECT_EQ(read.GetBorder(), Border::Round);
    EXPECT_EQ(read.GetBorderSides(), box.GetBorderSides());
    EXPECT_EQ(read.GetLine(), LineCode::Triple);
    EXPECT_EQ(read.GetShadow().enabled, shadow.enabled);
    EXPECT_EQ(read.GetShadow().depth, shadow.depth);
    EXPECT_EQ(read.GetShadow().direction, shadow.direction);
}

TEST_F(ObjectSheet, SeveralObjectsShowTheFirstOnesValuesAndAllTakeThemEvenFromPagesNeverShown)
{
    CBox& first = Add({10, 10, 50, 50}, Shade::Grey);
    CBox& second = Add({60, 10, 100, 50}, Shade::Black);
    // The second box differs in shade and border, so that both of the first one's values can be
    // seen to replace its own.
    second.SetBorder(Border::Round);
    EXPECT_TRUE(Exchange([](CObjPropSheet& sheet) {
        // Grey is the first box's shade; the second one's black is not shown and is lost with OK.
        EXPECT_EQ(PageOf<CShadeProp>(sheet, PageKind::Shade).GetChoice(), CShadeProp::Grey);
        ClickButton(sheet, "OK");
    }));
    for (const CBox* box : {&first, &second}) {
        EXPECT_EQ(box->GetShade(), Shade::Grey);
        EXPECT_EQ(box->GetBorder(), Border::Square) << "from the Border page, which was never shown";
    }
    // One for each object.
    EXPECT_EQ(modifiedCount, 2);
}

TEST_F(ObjectSheet, CancelDiscardsWhatApplyHasNotWritten)
{
    CBox& box = Add();
    // False because the sheet was closed without having written anything, although two pages had
    // been changed.
    EXPECT_FALSE(Exchange([](CObjPropSheet& sheet) {
        ClickButton(sheet, "Black");
        ClickTab(sheet, "Border");
        ClickButton(sheet, "No border");
        ClickButton(sheet, "Cancel");
    }));
    EXPECT_EQ(box.GetShade(), Shade::Transparent);
    EXPECT_EQ(box.GetBorder(), Border::Square);
    EXPECT_EQ(modifiedCount, 0);

    // True although Cancel closes the sheet, because Apply had written before. The box is captured
    // by reference so that it can be checked while the sheet is still open.
    EXPECT_TRUE(Exchange([&](CObjPropSheet& sheet) {
        ClickButton(sheet, "Gray");
        ClickButton(sheet, "Apply");
        EXPECT_EQ(box.GetShade(), Shade::Grey) << "Apply writes at once";
        EXPECT_TRUE(sheet.isVisible());
        ClickButton(sheet, "Black");
        ClickButton(sheet, "Cancel");
    }));
    EXPECT_EQ(box.GetShade(), Shade::Grey);
    // Only Apply counts; the black chosen after it is dropped, and gray stays.
    EXPECT_EQ(modifiedCount, 1);
}

TEST_F(ObjectSheet, OpensOnTheStartPageAmongThoseShownAndNotAtAllWithoutObjects)
{
    Add<CTextBox>();
    EXPECT_FALSE(Exchange(
        [](CObjPropSheet& sheet) {
            // A text box has no Graphics page. The start page 3 counts the tabs that are shown
            // from 0: Shade, Border, Line, Font.
            EXPECT_EQ(Tabs(sheet), QStringList({"Shade", "Border", "Line", "Font", "Effects"}));
            EXPECT_EQ(sheet.GetActivePage()->windowTitle(), "Font");
            ClickButton(sheet, "Cancel");
        },
        3));

    selection.RemoveAll();
    // Called directly, not through Exchange, which would wait for a sheet. An empty selection has
    // to return false at once.
    EXPECT_FALSE(ExchangeObjectProperties(selection, *this, 0)) << "no sheet is announced, so none may open";
}

TEST_F(ObjectSheet, BorderSidesFollowTheChoiceAndNoBorderStillWritesThem)
{
    CBox& box = Add();
    // Four sides and no corners, so that the corner toggles start unchecked.
    box.SetBorderSides(BorderSide::AllSides);
    EXPECT_TRUE(Exchange([](CObjPropSheet& sheet) {
        ClickTab(sheet, "Border");
        auto& page = PageOf<CBorderProp>(sheet, PageKind::Border);
        EXPECT_EQ(page.GetChoice(), CBorderProp::Square);
        for (const std::uint8_t side :
             {BorderSide::Top, BorderSide::Left, BorderSide::TopLeft, BorderSide::BottomRight}) {
            // The codes of the corners lie above those of the sides, with the top left as the
            // lowest corner. The same flag then gives both expectations: with a square border the
            // sides are on and enabled, and the corners are off and disabled.
            const bool corner = side >= BorderSide::TopLeft;
            EXPECT_EQ(page.GetToggle(side).isChecked(), !corner);
            EXPECT_EQ(page.GetToggle(side).isEnabled(), !corner);
        }
        ClickButton(sheet, "Round");
        // The page is already open, so the choice has to enable the toggle at once, not when the
        // page is next loaded.
        EXPECT_TRUE(page.GetToggle(BorderSide::TopLeft).isEnabled());
        ClickButton(sheet, "Top left corner");
        // No border disables the toggles but keeps their check marks, and OK writes these. The
        // corner that was just switched on therefore ends up in the box although it has no border
        // to show it.
        ClickButton(sheet, "No border");
        EXPECT_FALSE(page.GetToggle(BorderSide::Top).isEnabled());
        ClickButton(sheet, "OK");
    }));
    EXPECT_EQ(box.GetBorder(), Border::None);
    EXPECT_EQ(box.GetBorderSides(), BorderSide::AllSides | BorderSide::TopLeft);
}

TEST_F(ObjectSheet, AShadowThatIsOffLoadsThePagesDefaults)
{
    CBox& box = Add();
    // Depth 7 and the top right differ from the page's defaults, so it shows which of the two the
    // page loads.
    box.SetShadow({.enabled = false, .depth = 7, .direction = ShadowDirection::TopRight});
    EXPECT_TRUE(Exchange([](CObjPropSheet& sheet) {
        auto& page = PageOf<CEffectsProp>(sheet, PageKind::Effects);
        EXPECT_EQ(page.GetThickness(), 4);
        EXPECT_EQ(page.GetDirection(), 0);
        ClickButton(sheet, "OK");
    }));
    // OK writes the page's values back even though the shadow was off when it was loaded, so the
    // old 7 and top right are gone.
    EXPECT_EQ(box.GetShadow().depth, 4);
    EXPECT_EQ(box.GetShadow().direction, ShadowDirection::BottomRight);
}

TEST_F(ObjectSheet, ArrowheadsAreOfferedForLinesOnly)
{
    auto& line = Add<CLine>();
    line.SetArrow(Arrow::Both);
    EXPECT_TRUE(Exchange([](CObjPropSheet& sheet) {
        EXPECT_EQ(Tabs(sheet), QStringList{"Line"});
        auto& page = PageOf<CLineProp>(sheet, PageKind::Line);
        EXPECT_TRUE(page.GetArrowBox().isChecked());
        // Row 3 stands for arrows at both ends.
        EXPECT_EQ(page.GetArrowPicker().currentIndex(), 3);
        // The box was checked, so this click clears it. The picker keeps its row but is disabled,
        // and OK writes no arrow instead of the row.
        ClickButton(sheet, "Arrowhead");
        EXPECT_FALSE(page.GetArrowPicker().isEnabled());
        ClickButton(sheet, "OK");
    }));
    EXPECT_EQ(line.GetArrow(), Arrow::None);
    EXPECT_EQ(Reloaded().GetAt(0).GetArrow(), Arrow::None);

    // The line leaves the selection, so that the sheet opens for the two new objects alone.
    selection.RemoveAll();
    Add<CBox>().SetLine(LineCode::Double);
    Add<CFreeHand>().SetLine(LineCode::Dotted);
    EXPECT_TRUE(Exchange([](CObjPropSheet& sheet) {
        auto& page = PageOf<CLineProp>(sheet, PageKind::Line);
        // Row 1 is the double line of the box, which was added first; the dotted one of the free
        // hand object is not shown.
        EXPECT_EQ(page.GetLinePicker().currentIndex(), 1) << "the box, nearer the head, decides";
        EXPECT_FALSE(page.GetArrowBox().isVisible());
        EXPECT_FALSE(page.GetArrowPicker().isVisible());
        ClickButton(sheet, "OK");
    }));
}

TEST_F(ObjectSheet, OneGraphicOffersItsFileAndRefusesAnEmptyName)
{
    auto& graphic = Add<CGraphBox>();
    graphic.SetFileName("old.png");
    graphic.SetScaling(Scaling{3});
    EXPECT_TRUE(Exchange([](CObjPropSheet& sheet) {
        ClickTab(sheet, "Graphics");
        auto& page = PageOf<CGraphProp>(sheet, PageKind::Graphics);
        EXPECT_EQ(page.GetScaling(), CGraphProp::FitInWindow);
        QLineEdit& name = page.GetFileNameBox();
        EXPECT_TRUE(name.isVisible());
        EXPECT_EQ(name.text(), "old.png");
        name.selectAll();
        // Everything is selected first, so that one key empties the name.
        PressKey(name, Qt::Key_Delete);
        // Registered before OK, since the click does not return until the message box has been
        // answered.
        ExpectMessageBox("name of the graphic file");
        ClickButton(sheet, "OK");
        EXPECT_TRUE(sheet.isVisible());
        // The refused OK leaves the sheet open with the focus in the faulty box, where the user
        // can type at once.
        EXPECT_EQ(sheet.focusWidget(), &name);
        // The box is empty by now, so the typed text is the whole name and the second OK is
        // accepted.
        TypeText(name, "new.png");
        ClickButton(sheet, "Aspect fit");
        ClickButton(sheet, "OK");
    }));
    EXPECT_EQ(graphic.GetFileName(), "new.png");
    EXPECT_EQ(graphic.GetScaling(), Scaling::Aspect);
}

TEST_F(ObjectSheet, SelectPicksTheGraphicInTheFileDialogOfItsType)
{
    const QString picture = WritePicture("chosen.png", PlainPicture({8, 8}, qRgb(0, 0, 0)));
    // The type of the present file name decides which filter the dialog starts with, here PNG.
    Add<CGraphBox>().SetFileName(ScratchPath("old.png"));
    // Outside a frame, the size of a graphic is given in the viewer's default units.
    ASSERT_TRUE(g_IniFile.PutInt(IniSection::DefaultViewer, IniKey::PageUnits, 4));
    EXPECT_TRUE(Exchange([&](CObjPropSheet& sheet) {
        ClickTab(sheet, "Graphics");
        // The dialog opens inside the click on Select, so its handler must be registered before
        // that click.
        ExpectDialog<CImportImageFileDialog>([&](CImportImageFileDialog& dialog) {
            EXPECT_EQ(dialog.GetUnits(), Units::Picas);
            // The entry of the type itself, not the list of every graphic type.
            EXPECT_TRUE(dialog.selectedNameFilter().startsWith("PNG")) << dialog.selectedNameFilter().toStdString();
            // The object name that Qt gives the file name box of its own, non-native file dialog.
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(picture);
            PressKey(*name, Qt::Key_Return);
        });
        ClickButton(sheet, "Select...");
        // The chosen path is put into the page's box first and reaches the graphic only with OK.
        EXPECT_EQ(PageOf<CGraphProp>(sheet, PageKind::Graphics).GetFileNameBox().text(), picture);
        ClickButton(sheet, "OK");
    }));
    EXPECT_EQ(selection.FindFirstKindOf<CGraphBox>()->GetFileName(), picture);
}

TEST_F(ObjectSheet, SeveralGraphicsTakeTheScalingButKeepTheirFiles)
{
    auto& one = Add<CGraphBox>();
    auto& other = Add<CGraphBox>();
    one.SetFileName("one.png");
    other.SetFileName("other.png");
    EXPECT_TRUE(Exchange([](CObjPropSheet& sheet) {
        ClickTab(sheet, "Graphics");
        auto& page = PageOf<CGraphProp>(sheet, PageKind::Graphics);
        // A single name cannot stand for two files, so the box is hidden and OK must leave both
        // names alone.
        EXPECT_FALSE(page.GetFileNameBox().isVisible());
        ClickButton(sheet, "Fit in window");
        ClickButton(sheet, "OK");
    }));
    EXPECT_EQ(one.GetFileName(), "one.png");
    EXPECT_EQ(other.GetFileName(), "other.png");
    EXPECT_EQ(one.GetScaling(), Scaling::Fit);
    EXPECT_EQ(other.GetScaling(), Scaling::Fit);
}

TEST_F(ObjectSheet, AFaceThatIsNotInstalledStaysChosen)
{
    auto& box = Add<CTextBox>();
    box.SetFormat({.faceName = "Nowhere Sans", .pointSize = 13, .bold = true});
    EXPECT_TRUE(Exchange([](CObjPropSheet& sheet) {
        ClickTab(sheet, "Font");
        auto& page = PageOf<CTextProp>(sheet, PageKind::Font);
        // The list shows the name from the format even if the system has no such font, because OK
        // would otherwise replace it by another face.
        EXPECT_EQ(page.GetFaceList().currentText(), "Nowhere Sans");
        EXPECT_EQ(page.GetSizeList().currentText(), "13");
        ClickButton(sheet, "Center");
        ClickButton(sheet, "White");
        ClickButton(sheet, "OK");
    }));
    const TextFormat& format = box.GetFormat();
    // Face, size and bold were not touched on the page and have to come back as they were, next to
    // the two values that were changed.
    EXPECT_EQ(format.faceName, "Nowhere Sans");
    EXPECT_EQ(format.pointSize, 13);
    EXPECT_TRUE(format.bold);
    EXPECT_EQ(format.justify, Alignment::Centre);
    EXPECT_EQ(format.color, TextColor::White);
}

TEST_F(ObjectSheet, FormatEffectsShowsOnePageForOneObject)
{
    CBox& box = Add();
    Add();
    // The sheet is opened by EditObjectPage below, for one given object and not for the selection,
    // so the handler is registered directly.
    ExpectSheet([](CObjPropSheet& sheet) {
        EXPECT_EQ(Tabs(sheet), QStringList{"Effects"});
        ClickButton(sheet, "Drop shadow");
        ClickButton(sheet, "OK");
    });
    EXPECT_TRUE(EditObjectPage(PageKind::Effects, box, *this));
    EXPECT_TRUE(box.GetShadow().enabled);
    // The second box is selected too, but only the object that was passed in may change.
    EXPECT_FALSE(selection.GetAt(1).GetShadow().enabled);
    EXPECT_EQ(modifiedCount, 1);
}

TEST_F(ObjectSheet, ABoxBeingEditedGetsOnlyWhatThePageChanged)
{
    auto& box = Add<CTextBox>();
    box.SetFormat({.faceName = "Arial", .pointSize = 12});
    box.BeginEdit(*this);
    ASSERT_TRUE(box.IsEditing());
    CRtfCtl& control = *box.GetTextControl();
    // Bold is set in the text control only; the format given to the box above does not have it.
    // This tells the two sources apart.
    control.SetBold();
    EXPECT_TRUE(Exchange([](CObjPropSheet& sheet) {
        ClickTab(sheet, "Font");
        const auto boxes = PageOf<CTextProp>(sheet, PageKind::Font).findChildren<QCheckBox*>();
        ASSERT_FALSE(boxes.isEmpty());
        // Findable by position because Bold is the first check box on the page.
        EXPECT_TRUE(boxes.front()->isChecked()) << "Bold, as the text control has it";
        ClickButton(sheet, "Italic");
        ClickButton(sheet, "White");
        ClickButton(sheet, "OK");
    }));
    // Read from the control, since that is where the page's changes go while the box is being
    // edited.
    const TextFormat& format = control.GetCharFormat();
    EXPECT_TRUE(format.bold) << "set in the text, and left alone";
    EXPECT_TRUE(format.italic);
    EXPECT_EQ(format.color, TextColor::White);
}

TEST(FontPage, ASizeSnapsToTheNearestListedOneAndTheFirstOfTwoEquallyNear)
{
    const std::vector<int> sizes{8, 10, 12, 14, 18};
    // 13 lies between 12 and 14, and 11 between 10 and 12; both take the smaller, listed first.
    // Sizes beyond the ends, 40 and 1, take the last and the first entry.
    for (const auto& [wanted, shown] : {std::pair{13, 12}, {12, 12}, {11, 10}, {40, 18}, {1, 8}})
        EXPECT_EQ(CTextProp::NearestSize(sizes, wanted), shown) << wanted;
}

TEST_F(ObjectSheet, PreviewsFollowTheControls)
{
    Add();
    EXPECT_FALSE(Exchange([](CObjPropSheet& sheet) {
        const auto blackIn = [](CPreviewBox& preview) {
            // A click only schedules the repaint; without this the image could still show the
            // state before it.
            ProcessEvents();
            const QImage image = preview.GetImage();
            int black = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    black += image.pixel(x, y) == qRgb(0, 0, 0);
            return black;
        };
        CPreviewBox& shade = PageOf<CShadeProp>(sheet, PageKind::Shade).GetPreview();
        EXPECT_EQ(blackIn(shade), 0);
        ClickButton(sheet, "Black");
        // A black fill has to cover more than half of the preview, which an outline alone would
        // not reach.
        EXPECT_GT(blackIn(shade), shade.GetClientRect().Width() * shade.GetClientRect().Height() / 2);

        ClickTab(sheet, "Effects");
        CPreviewBox& effects = PageOf<CEffectsProp>(sheet, PageKind::Effects).GetPreview();
        // The comparison is with the same preview before the click, so the object it draws anyway
        // does not count as shadow.
        const int plain = blackIn(effects);
        ClickButton(sheet, "Drop shadow");
        EXPECT_GT(blackIn(effects), plain);

        ClickTab(sheet, "Line");
        auto& line = PageOf<CLineProp>(sheet, PageKind::Line);
        const int thin = blackIn(line.GetPreview());
        // The picker is moved by keys, so the preview has to follow a change of row without a
        // click on the list.
        PickWithKeys(line.GetLinePicker(), 3);
        EXPECT_GT(blackIn(line.GetPreview()), thin);
        ClickButton(sheet, "Cancel");
    }));
}

} // namespace
} // namespace kvx::test
