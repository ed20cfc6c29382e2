// The recognition bars of the viewer's frame, their setup, and the Select Pages dialog.

#include "tests/ocr/OcrFrameFixture.h"

#include "ocr/frame/OcrSelectPagesDlg.h"
#include "platform/files/IniStore.h"
#include "view/toolbars/FontToolBar.h"
#include "view/toolbars/RegionTypeBar.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarArray.h"
#include "view/toolbars/ToolBarSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using OcrFrameBarsTest = OcrFrameTest;

// The cases walk through all four, so that a bar shown in the wrong mode is caught as well as one
// that is missing.
const StringId OcrBars[] = {Str::ExitToolbar, Str::OcrManualSelectToolbar, Str::OcrEditToolbar, Str::OcrFontToolbar};

// Reads the settings from the disk, so a test sees what was really written. A file that cannot be
// opened gives an empty text, in which no section is found.
QByteArray RegistryText()
{
    QFile file(SettingsFolder() + "registry.ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a recognition into each mode and back on the same frame, so the second case also starts
// from the layout that the first one saved.
TEST_F(OcrFrameBarsTest, EachModeShowsItsOwnBarsAndTheWayBackSavesThemAsTheyStand)
{
    struct Case {
        AfterOcrAction action;
        bool manualRegions;
        FrameMode mode;
        std::vector<StringId> shown;
    };
    // Manual regions lead to the region mode, where the user still has to mark the page; editing
    // without them leads straight to the recognised text.
    const Case cases[] = {
        {AfterOcrAction::CopyToClipboard, true, FrameMode::Region, {Str::ExitToolbar, Str::OcrManualSelectToolbar}},
        {AfterOcrAction::EditText,
         false,
         FrameMode::Text,
         {Str::ExitToolbar, Str::OcrEditToolbar, Str::OcrFontToolbar}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        StoreSettings(c.action, c.manualRegions);
        Open();
        for (StringId name : OcrBars)
            EXPECT_EQ(frame->FindToolBar(name), nullptr) << "no recognition bar before recognition";

        ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
        ASSERT_EQ(frame->GetMode(), c.mode);
        for (StringId name : OcrBars) {
            // A bar that is not listed must be hidden, which is not the same as absent: the frame
            // holds all four in either mode.
            const bool expected = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
            EXPECT_EQ(BarShown(name), expected) << name.Text().toStdString();
        }
        // The exit bar's one button reads "Return"; the manual-select bar is the one the regions take their type from.
        const auto* exit = qobject_cast<const CStyleBar*>(frame->FindToolBar(Str::ExitToolbar));
        ASSERT_NE(exit, nullptr);
        EXPECT_THAT(exit->Captions(), testing::ElementsAre("Return"));
        EXPECT_TRUE(exit->m_bReadOnly);
        EXPECT_EQ(frame->GetRegionTypeBar(),
                  qobject_cast<CRegionTypeBar*>(frame->FindToolBar(Str::OcrManualSelectToolbar)));
        EXPECT_NE(frame->GetRegionTypeBar(), nullptr);

        if (c.mode == FrameMode::Text) {
            // The text was never saved; the user lets it go.
            ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::No);
        }
        ASSERT_TRUE(Command(Cmd::OcrReturn));
        EXPECT_EQ(frame->GetMode(), FrameMode::Page);
        EXPECT_EQ(frame->GetOcrToolBarArray(), nullptr);
        for (StringId name : OcrBars)
            EXPECT_EQ(frame->FindToolBar(name), nullptr) << name.Text().toStdString();
        EXPECT_TRUE(BarShown(Str::CommandToolbar));
        EXPECT_TRUE(RegistryText().contains("[OCRToolbars]"));
        document->SetModifiedFlag(false);
    }
}

// Leaving the mode discards the bars, so what the second run shows can come from the saved layout
// alone. The move to the left is the mark to look for: bars built from the defaults would not
// carry it.
TEST_F(OcrFrameBarsTest, ASavedLayoutIsRestoredAsSavedWithNoDefaultBarAdded)
{
    StoreSettings(AfterOcrAction::CopyToClipboard, true);
    Open();
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    CToolBarArray* bars = frame->GetOcrToolBarArray();
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->GetCount(), 4);
    // The user puts the manual-select bar on the left.
    bars->DockBar(*bars->FindBar(Str::OcrManualSelectToolbar.number), Qt::LeftToolBarArea, true);
    ASSERT_TRUE(Command(Cmd::OcrReturn));
    // Makes sure that the first set is gone; otherwise the checks below could pass on bars that
    // were never rebuilt.
    ASSERT_EQ(frame->GetOcrToolBarArray(), nullptr);

    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    bars = frame->GetOcrToolBarArray();
    ASSERT_NE(bars, nullptr);
    // A default bar added to the restored ones would make this 5.
    EXPECT_EQ(bars->GetCount(), 4);
    CStyleBar* manual = bars->FindBar(Str::OcrManualSelectToolbar.number);
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(frame->toolBarArea(manual), Qt::LeftToolBarArea);
    EXPECT_TRUE(BarShown(Str::OcrManualSelectToolbar));
    EXPECT_TRUE(BarShown(Str::ExitToolbar));
    EXPECT_FALSE(BarShown(Str::OcrFontToolbar));
    // Captions are no part of the layout; the exit bar has its own again, once.
    EXPECT_THAT(qobject_cast<const CStyleBar*>(frame->FindToolBar(Str::ExitToolbar))->Captions(),
                testing::ElementsAre("Return"));
    ASSERT_TRUE(Command(Cmd::OcrReturn));
}

// Goes through the setup three times on one frame: cancelled untouched, cancelled after a new bar,
// and accepted after a new bar. The state set up first, a hidden bar and a chosen type, tells
// whether the bars were kept or rebuilt.
TEST_F(OcrFrameBarsTest, CancellingTheirSetupRebuildsTheBarsAsTheyWereWhenItOpenedOnlyAfterAChange)
{
    StoreSettings(AfterOcrAction::CopyToClipboard, true);
    Open();
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    // The user hides the exit bar and picks a region type.
    CToolBarArray* bars = frame->GetOcrToolBarArray();
    bars->ShowBar(*bars->FindBar(Str::ExitToolbar.number), false);
    frame->GetRegionTypeBar()->RegionCombo().setCurrentIndex(2);
    ASSERT_FALSE(BarShown(Str::ExitToolbar));

    struct Case {
        bool change;
        bool ok;
        int count;
    };
    // The accepted change comes last because its fifth bar stays. Were it earlier, New would start
    // from 5 bars in a later turn and the count of 5 inside the dialog would fail.
    for (const Case c : {Case{false, false, 4}, Case{true, false, 4}, Case{true, true, 5}}) {
        SCOPED_TRACE(testing::Message() << "change " << c.change << " ok " << c.ok);
        // Taken before the setup opens, to be compared by address. It is used only when nothing
        // changed, since a rebuild may leave it pointing at a bar that is gone.
        const CStyleBar* manualBefore = frame->GetOcrToolBarArray()->FindBar(Str::OcrManualSelectToolbar.number);
        // The handler has to be in place before the menu item is chosen, for the dialog opens
        // within that call.
        ExpectDialog<CToolBarSetup>([&](CToolBarSetup& setup) {
            if (c.change) {
                ClickButton(setup, "New");
                // New works on the frame's own bars at once, before OK is pressed. That is why
                // Cancel has something to undo.
                ASSERT_EQ(frame->GetOcrToolBarArray()->GetCount(), 5);
            }
            ClickButton(setup, c.ok ? "OK" : "Cancel");
        });
        ChooseMenuItem(*frame, "Setup/Toolbars...");
        ProcessEvents();
        // Fetched anew in each turn, because a rebuild may replace the array as well as its bars.
        bars = frame->GetOcrToolBarArray();
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->GetCount(), c.count);
        // Without a change the very bars stand, the type box's choice with them.
        if (!c.change) {
            EXPECT_EQ(bars->FindBar(Str::OcrManualSelectToolbar.number), manualBefore);
            EXPECT_EQ(frame->GetRegionTypeBar()->RegionCombo().currentIndex(), 2);
        }
        // Rebuilt or not, the user's hidden bar stays hidden and the mode's others are as it shows them.
        EXPECT_FALSE(BarShown(Str::ExitToolbar));
        EXPECT_TRUE(BarShown(Str::OcrManualSelectToolbar));
        EXPECT_FALSE(BarShown(Str::OcrEditToolbar));
        EXPECT_FALSE(BarShown(Str::OcrFontToolbar));
        EXPECT_NE(frame->GetRegionTypeBar(), nullptr);
    }
    ASSERT_TRUE(Command(Cmd::OcrReturn));
}

// Follows the link between the font bar and the text in both directions: the caret sets what the
// boxes show, and the boxes format the selection. "Invoice" is the word that gets changed, and
// "Please" the one that must stay as it was.
TEST_F(OcrFrameBarsTest, TheFontBarFormatsTheRecognisedTextAndShowsTheFontAtTheCaret)
{
    StoreSettings(AfterOcrAction::EditText);
    Open();
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    ASSERT_EQ(frame->GetMode(), FrameMode::Text);
    CRtfEdit* edit = frame->GetTextView()->GetEditControl();
    ASSERT_NE(edit, nullptr);
    auto* bar = qobject_cast<CFontBar*>(frame->FindToolBar(Str::OcrFontToolbar));
    ASSERT_NE(bar, nullptr);
    const TextFormat global = document->GetGlobalAttributes().text;
    const long invoice = static_cast<long>(edit->toPlainText().indexOf("Invoice"));
    const long please = static_cast<long>(edit->toPlainText().indexOf("Please"));
    ASSERT_GE(invoice, 0);
    ASSERT_GE(please, 0);
    // The display has no Courier: the box names the face that the text is seen in.
    const QString courierShown = QFontInfo(QFont("Courier")).family();
    ASSERT_GE(bar->FaceCombo().findText(courierShown), 0);
    // The size is read from a single selected character; it serves as the expected value for all
    // text left alone.
    edit->SetSel(please, please + 1);
    const QString textSize = QString::number(edit->GetFontSize());
    // If the text had this size already, setting it to 18 further down would prove nothing.
    ASSERT_NE(textSize, "18");

    // The caret in the text: the boxes show its face and size.
    Activate(*frame);
    edit->setFocus();
    // Equal ends make a caret without a selection. The boxes follow it through a posted message,
    // so they are read only after DeliverPosted.
    edit->SetSel(please + 2, please + 2);
    DeliverPosted();
    EXPECT_EQ(bar->FaceCombo().currentText(), courierShown);
    EXPECT_EQ(bar->SizeCombo().currentText().trimmed(), textSize);

    // A face and a size chosen in the boxes go to the selected word, and the text has the focus back.
    const int otherIndex = bar->FaceCombo().findText(courierShown) == 0 ? 1 : 0;
    // Takes entry 1 when the shown face is entry 0, and entry 0 otherwise, so the chosen face
    // differs from the present one.
    const QString face = bar->FaceCombo().itemText(otherIndex);
    edit->SetSel(invoice, invoice + 7);
    DeliverPosted();
    for (const QString& typed : {face, QString("18")}) {
        // The first turn types the face into its box, the second types 18 into the size box. The
        // word is selected once for both, so the selection has to survive the first entry.
        CFontCombo& combo = typed == face ? bar->FaceCombo() : bar->SizeCombo();
        combo.lineEdit()->setFocus(Qt::MouseFocusReason);
        combo.lineEdit()->selectAll();
        TypeText(*combo.lineEdit(), typed);
        PressKey(*combo.lineEdit(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), edit) << typed.toStdString();
    }
    DeliverPosted();
    EXPECT_EQ(edit->GetFaceName(), face);
    EXPECT_EQ(edit->GetFontSize(), 18);
    // Nothing else of the text changes, and the page's annotations keep their default font.
    edit->SetSel(please, please + 6);
    // The text keeps the name "Courier", though the box shows the face that the display puts in
    // its place.
    EXPECT_EQ(edit->GetFaceName(), "Courier");
    EXPECT_EQ(QString::number(edit->GetFontSize()), textSize);
    EXPECT_EQ(document->GetGlobalAttributes().text.faceName, global.faceName);
    EXPECT_EQ(document->GetGlobalAttributes().text.pointSize, global.pointSize);

    // The caret moved by key into the word, and out of it again.
    edit->SetSel(invoice + 3, invoice + 3);
    DeliverPosted();
    EXPECT_EQ(bar->FaceCombo().currentText(), face);
    EXPECT_EQ(bar->SizeCombo().currentText().trimmed(), "18");
    // Moves the caret to the line below, which was not formatted, so the boxes must go back to the
    // old face and size.
    PressKey(*edit, Qt::Key_Down);
    DeliverPosted();
    EXPECT_EQ(bar->FaceCombo().currentText(), courierShown);
    EXPECT_EQ(bar->SizeCombo().currentText().trimmed(), textSize);

    ExpectMessageBox(Str::SaveChangesToDocument.Text(), BoxAnswer::No);
    ASSERT_TRUE(Command(Cmd::OcrReturn));
}

// The fields are set before DoModal, which shows them in the boxes, and are read back after OK.
// The texts typed in between cover numbers out of range and texts that are not numbers.
TEST(OcrSelectPages, FromIsRaisedToOneAndToLoweredToThePageCount)
{
    struct Case {
        const char* from;
        const char* to;
        int expectedFrom;
        int expectedTo;
    };
    // Of three pages, From "abc" counts as 0 and is raised to 1, and To "9" is lowered to 3. An
    // empty To becomes 0 and is not raised. In " 2x" the blank and the letter are passed over,
    // which leaves 2.
    const Case cases[] = {
        {"0", "2", 1, 2},   {"1", "9", 1, 3}, {"abc", "2", 1, 2},
        {"-4", "", 1, 0},   {"3", "1", 3, 1}, // From above To stands: the run then recognises nothing.
        {" 2x", "3", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        CSelectPagesDlg dialog;
        dialog.m_nTotalPages = 3;
        dialog.m_nCurrentPage = 2;
        dialog.m_nFromPage = 2;
        dialog.m_nToPage = 3;
        ExpectDialog<CSelectPagesDlg>([&](CSelectPagesDlg& shown) {
            EXPECT_EQ(shown.TotalBox().text(), "3");
            EXPECT_EQ(shown.CurrentBox().text(), "2");
            EXPECT_TRUE(shown.TotalBox().isReadOnly());
            EXPECT_EQ(shown.FromBox().text(), "2");
            EXPECT_EQ(shown.ToBox().text(), "3");
            shown.FromBox().setText(c.from);
            shown.ToBox().setText(c.to);
            ClickButton(shown, "OK");
        });
        ASSERT_TRUE(dialog.DoModal());
        EXPECT_EQ(dialog.m_nFromPage, c.expectedFrom);
        EXPECT_EQ(dialog.m_nToPage, c.expectedTo);
    }
}

// The dialog accepts a From above To, so the frame has to cope with the empty range: with 2 to 1
// the command still counts as handled, but no job remains, no run is reported as finished and the
// page mode stays.
TEST_F(OcrFrameBarsTest, SelectPagesFromAboveToRecognisesNothing)
{
    StoreSettings(AfterOcrAction::CopyToClipboard);
    Open();
    ExpectDialog<CSelectPagesDlg>([](CSelectPagesDlg& dialog) {
        // The frame has filled the boxes from the open document: two pages, the first one current,
        // and To at the last page.
        EXPECT_EQ(dialog.TotalBox().text(), "2");
        EXPECT_EQ(dialog.CurrentBox().text(), "1");
        EXPECT_EQ(dialog.ToBox().text(), "2");
        dialog.FromBox().setText("2");
        dialog.ToBox().setText("1");
        ClickButton(dialog, "OK");
    });
    ASSERT_TRUE(Command(Cmd::OcrSelectPages));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(frame->GetJob(), nullptr);
    EXPECT_EQ(StatusText(), " ");
    EXPECT_EQ(frame->GetMode(), FrameMode::Page);
}

} // namespace
} // namespace kvx::test
