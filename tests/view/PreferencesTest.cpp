/*
 * Drives the preferences sheet as a user would and checks where its choices end up: in the ini
 * file, in the Target that is told of them, and in documents made later. A test first arms a
 * handler with ExpectDialog and then shows the sheet with ShowPreferences or ShowCoverPreferences,
 * because the handler runs inside that call. The call returns true when the sheet ends with OK or
 * Return and false when it ends with Cancel, even after an Apply.
 */
#include "annot/text/TextBox.h"
#include "res/Commands.h"
#include "support/IniFile.h"
#include "tests/doc/DocWindows.h"
#include "tests/support/Dialogs.h"
#include "tests/support/FileFault.h"
#include "tests/support/Input.h"
#include "view/sheets/PreferencesSheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

/// Notes what the sheet puts into effect.
class Target : public IPreferencesTarget {
public:
    virtual ~Target() = default;
    void SetReproducible(bool value) override { reproducible = value; }
    void SetUnits(Units value) override { units = value; }
    void SetTextFont(const QString& face, int size) override { font = {face, size}; }
    void Redraw() override { ++redraws; }

    // Empty until the sheet calls the setter, which lets a test tell a value that was never sent
    // from one sent as false or zero.
    std::optional<bool> reproducible;
    std::optional<Units> units;
    std::optional<std::pair<QString, int>> font;
    int redraws = 0;
};

// The titles come in tab order, so comparing the list checks the order as well as the names. The
// sheet must hold a tab widget.
QStringList Tabs(CPreferPropSheet& sheet)
{
    QStringList titles;
    const QTabWidget& tabs = *sheet.findChild<QTabWidget*>();
    for (int tab = 0; tab < tabs.count(); ++tab)
        titles << tabs.tabText(tab);
    return titles;
}

// Matches the text exactly, mnemonic ampersand included: "&Bold", not "Bold". The search also
// finds hidden buttons, so finding one says nothing about its being shown. It throws when there is
// no match, and so callers need no null check.
const QAbstractButton& Button(QWidget& sheet, const QString& text)
{
    for (const QAbstractButton* button : sheet.findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return *button;
    }
    throw std::runtime_error("no button " + text.toStdString());
}

// The test framework builds a new fixture for each test, so target starts empty with no redraws
// counted.
class Preferences : public CoverDesigner {
protected:
    Target target;
};

TEST_F(Preferences, BoldRightAndMillimetresHoldForTheNextTextBoxAndAfterARestart)
{
    CBaseDoc& document = Open();
    ExpectDialog<CPreferPropSheet>([](CPreferPropSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Preferences");
        EXPECT_EQ(Tabs(sheet), (QStringList{"Startup", "Font", "Measure"}));
        // From the keyboard, by the mnemonics.
        ClickTab(sheet, "Font");
        // Mnemonics are shortcuts, which Qt delivers to the active window.
        Activate(sheet);
        // A mnemonic clicks its button a moment later.
        PressKey(sheet, Qt::ALT | Qt::Key_B);
        QTRY_VERIFY(Button(sheet, "&Bold").isChecked());
        PressKey(sheet, Qt::ALT | Qt::Key_R);
        QTRY_VERIFY(Button(sheet, "&Right").isChecked());
        // The tab has to be in front before its mnemonic is pressed, as Qt ignores the shortcuts
        // of hidden widgets.
        ClickTab(sheet, "Measure");
        PressKey(sheet, Qt::ALT | Qt::Key_M);
        QTRY_VERIFY(Button(sheet, "&Millimeters").isChecked());
        // Return accepts the sheet, so it must come after the waits above, when the last mnemonic
        // has taken effect.
        PressKey(sheet, Qt::Key_Return);
    });
    EXPECT_TRUE(ShowCoverPreferences(document, target, nullptr));
    EXPECT_EQ(target.units, Units::Millimetres);
    // The test never touches the face or size, yet the target is given both: accepting the sheet
    // passes on unchanged settings too.
    EXPECT_EQ(target.font, (std::pair<QString, int>{"Arial", 14}));
    EXPECT_EQ(target.reproducible, false);
    EXPECT_EQ(target.redraws, 1);

    EXPECT_TRUE(document.SendCommand(Cmd::FieldDate));
    // The new box is the last in the page's list. The cast is to a reference, so an object of
    // another type throws instead of giving null.
    const auto& box = dynamic_cast<const CTextBox&>(*document.GetCurrentPage()->GetAnnotList().GetTail());
    EXPECT_TRUE(box.GetFormat().bold);
    EXPECT_EQ(box.GetFormat().justify, Alignment::Right);

    // A second document stands for the program after a restart: it has none of the first one's
    // state and must get the settings from the ini file.
    CBaseDoc restarted;
    restarted.SetGlobalDefaults();
    EXPECT_TRUE(restarted.GetGlobalBold());
    EXPECT_EQ(g_IniFile.GetInt(IniSection::DefaultCover, IniKey::PageUnits, -1), 1);
    ExpectDialog<CPreferPropSheet>([](CPreferPropSheet& sheet) {
        EXPECT_TRUE(Button(sheet, "&Right").isChecked());
        EXPECT_TRUE(Button(sheet, "&Millimeters").isChecked());
        ClickButton(sheet, "Cancel");
    });
    EXPECT_FALSE(ShowCoverPreferences(restarted, target, nullptr));
}

TEST_F(Preferences, ReadsOldZoomsAndColoursAndStoresCodes)
{
    struct Case {
        int zoom;
        const char* zoomShown;
        int zoomStored;
        int colour;
        const char* colourShown;
        int colourStored;
    };
    // OK is pressed with nothing changed, and still the file is rewritten in codes. An old zoom of
    // 3 shows as whole page and is stored as 104, and 1 becomes 102. The unknown 999 falls back to
    // 100%, stored as 101, and the unknown colour 5 to black, stored as 612.
    for (const Case& c :
         {Case{632, "Page &width", 632, 612, "Blac&k", 612}, Case{3, "Whole &page", 104, 0, "Blac&k", 612},
          Case{1, "&50%", 102, 620, "&White", 620}, Case{999, "&100%", 101, 5, "Blac&k", 612}}) {
        // Made before the keys are written, so the values shown must have been read after the
        // document was constructed.
        CBaseDoc viewer(IniSection::Viewer, IniSection::DefaultViewer);
        ASSERT_TRUE(g_IniFile.PutInt(IniSection::DefaultViewer, IniKey::Zoom, c.zoom));
        ASSERT_TRUE(g_IniFile.PutInt(IniSection::DefaultViewer, IniKey::TextColor, c.colour));
        ExpectDialog<CPreferPropSheet>([&](CPreferPropSheet& sheet) {
            EXPECT_EQ(Tabs(sheet), (QStringList{"Font", "Startup", "Measure"}));
            EXPECT_TRUE(Button(sheet, c.zoomShown).isChecked()) << c.zoom;
            EXPECT_TRUE(Button(sheet, c.colourShown).isChecked()) << c.colour;
            ClickButton(sheet, "OK");
        });
        EXPECT_TRUE(ShowPreferences(viewer, target, nullptr));
        EXPECT_EQ(g_IniFile.GetInt(IniSection::DefaultViewer, IniKey::Zoom, 0), c.zoomStored);
        EXPECT_EQ(g_IniFile.GetInt(IniSection::DefaultViewer, IniKey::TextColor, 0), c.colourStored);
    }
}

TEST_F(Preferences, TheFillerHasNoUnitsAndNoViewChoice)
{
    CBaseDoc filler(IniSection::Filler, IniSection::DefaultFiller);
    // This goes into the filler's own section, not its defaults, and is the value that reaches the
    // target below.
    ASSERT_TRUE(g_IniFile.PutBool(IniSection::Filler, IniKey::ReproducibleArea, true));
    ExpectDialog<CPreferPropSheet>([](CPreferPropSheet& sheet) {
        EXPECT_EQ(Tabs(sheet), (QStringList{"Startup", "Font"}));
        // The button exists, or Button would throw; the filler merely hides it.
        EXPECT_FALSE(Button(sheet, "&Inverted").isVisibleTo(&sheet));
        ClickButton(sheet, "OK");
    });
    EXPECT_TRUE(ShowCoverPreferences(filler, target, nullptr));
    // Checks that no units were sent at all, as an optional holding any value counts as true.
    EXPECT_FALSE(target.units);
    EXPECT_EQ(target.reproducible, true);
    EXPECT_EQ(g_IniFile.GetInt(IniSection::DefaultFiller, IniKey::PageUnits, -1), -1);
}

TEST_F(Preferences, ApplyWritesAtOnceAndCancelWritesNothingMore)
{
    CBaseDoc viewer(IniSection::Viewer, IniSection::DefaultViewer);
    ExpectDialog<CPreferPropSheet>([&](CPreferPropSheet& sheet) {
        ClickTab(sheet, "Startup");
        const QAbstractButton& width = Button(sheet, "Page &width");
        EXPECT_FALSE(width.isEnabled()) << "the last session's zoom is used";
        // The box starts checked. Clearing it enables the zoom buttons, which the next click
        // needs.
        ClickButton(sheet, "Use settings from last session");
        ClickButton(sheet, "Page width");
        ClickButton(sheet, "Apply");
        EXPECT_EQ(g_IniFile.GetInt(IniSection::DefaultViewer, IniKey::Zoom, 0), 632);
        // Checked while the sheet is still open: Apply takes effect without waiting for it to
        // close.
        EXPECT_EQ(target.redraws, 1);
        ClickButton(sheet, "25%");
        ClickButton(sheet, "Cancel");
    });
    EXPECT_FALSE(ShowPreferences(viewer, target, nullptr));
    // The 25% picked after Apply was dropped by Cancel, so the applied page width is still stored.
    EXPECT_EQ(g_IniFile.GetInt(IniSection::DefaultViewer, IniKey::Zoom, 0), 632);
    EXPECT_FALSE(g_IniFile.GetBool(IniSection::DefaultViewer, IniKey::UseLastSession, true));
}

TEST_F(Preferences, ChoicesThatCannotBeStoredAreToldAndHoldForTheSession)
{
    CBaseDoc viewer(IniSection::Viewer, IniSection::DefaultViewer);
    const FileFault full(FileOperation::Write);
    ExpectDialog<CPreferPropSheet>([](CPreferPropSheet& sheet) {
        ClickTab(sheet, "Measure");
        ClickButton(sheet, "Millimeters");
        // Armed before the click, because the message appears while OK is being handled.
        ExpectMessageBox(Str::ErrorWritingFile);
        ClickButton(sheet, "OK");
    });
    EXPECT_TRUE(ShowPreferences(viewer, target, nullptr));
    EXPECT_TRUE(full.Triggered());
    EXPECT_EQ(target.units, Units::Millimetres);
    // The fallback of -1 comes back, so the failed write left no value in the ini file either; the
    // millimetres live on in the target alone.
    EXPECT_EQ(g_IniFile.GetInt(IniSection::DefaultViewer, IniKey::PageUnits, -1), -1);
}

TEST_F(Preferences, AFaceThatIsNotInstalledStaysChosen)
{
    CBaseDoc viewer(IniSection::Viewer, IniSection::DefaultViewer);
    ASSERT_TRUE(g_IniFile.PutString(IniSection::DefaultViewer, IniKey::FaceName, "Nowhere Grotesk"));
    ASSERT_TRUE(g_IniFile.PutInt(IniSection::DefaultViewer, IniKey::PtSize, 36));
    ExpectDialog<CPreferPropSheet>([](CPreferPropSheet& sheet) {
        const auto combos = sheet.findChildren<QComboBox*>();
        // Guards the indexing below: the face is the first combo box and the size the second.
        ASSERT_EQ(combos.size(), 2);
        EXPECT_EQ(combos[0]->currentText(), "Nowhere Grotesk");
        EXPECT_EQ(combos[1]->currentText(), "36");
        ClickButton(sheet, "OK");
    });
    EXPECT_TRUE(ShowPreferences(viewer, target, nullptr));
    EXPECT_EQ(g_IniFile.GetString(IniSection::DefaultViewer, IniKey::FaceName), "Nowhere Grotesk");
    EXPECT_EQ(g_IniFile.GetInt(IniSection::DefaultViewer, IniKey::PtSize, 0), 36);
}

} // namespace
} // namespace kvx::test
