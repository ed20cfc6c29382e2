// The recognition bars of the viewer's frame, their setup, and the Select Pages dialog.

#include "tests/ocr/OcrFrameFixture.h"

#include "ocr/frame/OcrSelectPagesDlg.h"
#include "platform/files/IniStore.h"
#include "view/toolbars/RegionTypeBar.h"
#include "view/toolbars/ToolBar.h"
#include "view/toolbars/ToolBarArray.h"
#include "view/toolbars/ToolBarSetup.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <gmock/gmock.h>

namespace kvx::test {
namespace {

using OcrFrameBarsTest = OcrFrameTest;

const StringId OcrBars[] = {Str::ExitToolbar, Str::OcrManualSelectToolbar, Str::OcrEditToolbar, Str::OcrFontToolbar};

QByteArray RegistryText()
{
    QFile file(SettingsFolder() + "registry.ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(OcrFrameBarsTest, EachModeShowsItsOwnBarsAndTheWayBackSavesThemAsTheyStand)
{
    struct Case {
        AfterOcrAction action;
        bool manualRegions;
        FrameMode mode;
        std::vector<StringId> shown;
    };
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
    ASSERT_EQ(frame->GetOcrToolBarArray(), nullptr);

    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    bars = frame->GetOcrToolBarArray();
    ASSERT_NE(bars, nullptr);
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

TEST_F(OcrFrameBarsTest, CancellingTheirSetupRebuildsTheBarsAsTheyWereWhenItOpened)
{
    StoreSettings(AfterOcrAction::CopyToClipboard, true);
    Open();
    ASSERT_TRUE(Command(Cmd::OcrCurrentPage));
    for (const bool ok : {false, true}) {
        ExpectDialog<CToolBarSetup>([&](CToolBarSetup& setup) {
            ClickButton(setup, "New");
            ASSERT_EQ(frame->GetOcrToolBarArray()->GetCount(), 5);
            ClickButton(setup, ok ? "OK" : "Cancel");
        });
        ChooseMenuItem(*frame, "Setup/Toolbars...");
        ProcessEvents();
        CToolBarArray* bars = frame->GetOcrToolBarArray();
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->GetCount(), ok ? 5 : 4) << "ok " << ok;
        // The rebuilt bars are those of the mode.
        EXPECT_TRUE(BarShown(Str::ExitToolbar)) << "ok " << ok;
        EXPECT_TRUE(BarShown(Str::OcrManualSelectToolbar)) << "ok " << ok;
        EXPECT_FALSE(BarShown(Str::OcrEditToolbar)) << "ok " << ok;
        EXPECT_NE(frame->GetRegionTypeBar(), nullptr);
    }
    ASSERT_TRUE(Command(Cmd::OcrReturn));
}

TEST(OcrSelectPages, FromIsRaisedToOneAndToLoweredToThePageCount)
{
    struct Case {
        const char* from;
        const char* to;
        int expectedFrom;
        int expectedTo;
    };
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

TEST_F(OcrFrameBarsTest, SelectPagesFromAboveToRecognisesNothing)
{
    StoreSettings(AfterOcrAction::CopyToClipboard);
    Open();
    ExpectDialog<CSelectPagesDlg>([](CSelectPagesDlg& dialog) {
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
