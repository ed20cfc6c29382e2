/*
 * Drives the dialog for a new cover page as a user would and checks the length it hands back.
 * DoNewCoverPageDialog is modal, so a test first leaves a handler with ExpectDialog and then makes
 * the call, during which the handler picks a size, types a height and clicks a button. The answer
 * has two parts, a bool and a line count written through a reference. Combo boxes are set by
 * enumerator value, so their entries must stand in the order of CoverPageSize and Units.
 */
#include "cover/NewCoverPageDlg.h"
#include "res/Strings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kvx::test {
namespace {

// Stands in LengthCase::lines for a height that must give no length; the real lengths here are
// positive.
constexpr int Refused = -1;

/// One answer to the dialog: a size, and for Custom a typed height and a unit; then the lines it gives, or the
/// message that refuses it.
struct LengthCase {
    CoverPageSize size;
    QString height;
    Units unit;
    int lines;
    // Empty means that no handler for a message box is set up.
    QString refusal = {};
};

// Finds the box by object name and dereferences it unchecked, so the dialog must keep the names
// "size" and "unit".
QComboBox& Combo(QDialog& dialog, const char* name)
{
    return *dialog.findChild<QComboBox*>(name);
}

QLineEdit& Height(QDialog& dialog)
{
    return *dialog.findChild<QLineEdit*>("height");
}

TEST(NewCoverPage, GivesTheLengthOfTheChosenSizeOrRefusesTheTypedOne)
{
    const QString invalid = "Invalid cover page length";
    // There are 196 lines to the inch and fractions are cut: 1.03 inches is 201.88, so 201. 1.02
    // inches is 199.92 and falls below the least length, while 3400 is still taken. The metric
    // values do not follow from the exact inch: 440 / 25.4 x 196 is about 3395, not 3396.
    const LengthCase cases[] = {
        {CoverPageSize::Letter, {}, Units::Inches, 2156},
        {CoverPageSize::Legal, {}, Units::Inches, 2744},
        {CoverPageSize::HalfPage, {}, Units::Inches, 1078},
        {CoverPageSize::A4, {}, Units::Inches, 2294},
        {CoverPageSize::Custom, "11", Units::Inches, 2156},
        {CoverPageSize::Custom, "297", Units::Millimetres, 2292},
        {CoverPageSize::Custom, "8.5", Units::Inches, 1666},
        {CoverPageSize::Custom, "8.50", Units::Inches, 1666},
        {CoverPageSize::Custom, "8.505", Units::Inches, 1666},
        {CoverPageSize::Custom, "12.", Units::Inches, 2352},
        {CoverPageSize::Custom, "1.03", Units::Inches, 201},
        {CoverPageSize::Custom, "440", Units::Millimetres, 3396},
        {CoverPageSize::Custom, "2.6", Units::Centimetres, 200},
        {CoverPageSize::Custom, "104", Units::Picas, 3397},
        {CoverPageSize::Custom, "3400", Units::Pixels, 3400},
        {CoverPageSize::Custom, "1.02", Units::Inches, Refused, Str::CoverLengthInches},
        {CoverPageSize::Custom, "441", Units::Millimetres, Refused, Str::CoverLengthMillimetres},
        {CoverPageSize::Custom, "6.1", Units::Picas, Refused, Str::CoverLengthPicas},
        // The whole part stops growing at 32,767, so a huge number stays huge and meets the range.
        {CoverPageSize::Custom, "65547", Units::Inches, Refused, Str::CoverLengthInches},
        {CoverPageSize::Custom, "", Units::Inches, Refused, invalid},
        {CoverPageSize::Custom, "1,5", Units::Inches, Refused, invalid},
        {CoverPageSize::Custom, "-3", Units::Inches, Refused, invalid},
        {CoverPageSize::Custom, "8 5", Units::Inches, Refused, invalid},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(qPrintable(QString("size %1, height \"%2\", unit %3")
                                    .arg(static_cast<int>(c.size))
                                    .arg(c.height)
                                    .arg(static_cast<int>(c.unit))));
        bool stayedOpen = false;
        ExpectDialog<CNewCoverPageDlg>([&](CNewCoverPageDlg& dialog) {
            Combo(dialog, "size").setCurrentIndex(static_cast<int>(c.size));
            if (c.size == CoverPageSize::Custom) {
                Combo(dialog, "unit").setCurrentIndex(static_cast<int>(c.unit));
                TypeText(Height(dialog), c.height);
            }
            // Set up before the click on OK, which does not return until the message box it opens
            // has been closed.
            if (!c.refusal.isEmpty())
                ExpectDialog<QMessageBox>([&](QMessageBox& box) {
                    EXPECT_EQ(box.text(), c.refusal);
                    EXPECT_EQ(box.windowTitle(), "Kelvox ZUL 7.0");
                    box.button(QMessageBox::Ok)->click();
                });
            ClickButton(dialog, "OK");
            // A refused height leaves the dialog open, and without Cancel the modal call below
            // would not return.
            if (c.lines == Refused) {
                stayedOpen = dialog.isVisible();
                ClickButton(dialog, "Cancel");
            }
        });
        int lines = 0;
        const bool ok = DoNewCoverPageDialog(nullptr, lines);
        if (c.lines == Refused) {
            EXPECT_TRUE(stayedOpen);
            EXPECT_FALSE(ok);
        } else {
            EXPECT_TRUE(ok);
            EXPECT_EQ(lines, c.lines);
        }
    }
}

TEST(NewCoverPage, StartsWithLetterAndTakesAHeightOnlyForCustom)
{
    ExpectDialog<CNewCoverPageDlg>([](CNewCoverPageDlg& dialog) {
        EXPECT_EQ(Combo(dialog, "size").currentIndex(), static_cast<int>(CoverPageSize::Letter));
        // Without a frame the units are inches.
        EXPECT_EQ(Combo(dialog, "unit").currentText(), "inches");
        EXPECT_FALSE(Height(dialog).isEnabled());
        EXPECT_FALSE(Combo(dialog, "unit").isEnabled());
        Combo(dialog, "size").setCurrentIndex(static_cast<int>(CoverPageSize::Custom));
        EXPECT_TRUE(Height(dialog).isEnabled());
        EXPECT_TRUE(Combo(dialog, "unit").isEnabled());
        // As 100 inches this would be 19,600 lines and be refused, so OK succeeds only if the
        // field is ignored.
        TypeText(Height(dialog), "100");
        // A height typed and then left for a preset is not read.
        Combo(dialog, "size").setCurrentIndex(static_cast<int>(CoverPageSize::Legal));
        EXPECT_FALSE(Height(dialog).isEnabled());
        ClickButton(dialog, "OK");
    });
    int lines = 0;
    EXPECT_TRUE(DoNewCoverPageDialog(nullptr, lines));
    EXPECT_EQ(lines, 2744);

    // Cancel leaves the length alone.
    ExpectDialog<CNewCoverPageDlg>([](CNewCoverPageDlg& dialog) { ClickButton(dialog, "Cancel"); });
    // No size gives 7, so the value shows that the reference was not written.
    lines = 7;
    EXPECT_FALSE(DoNewCoverPageDialog(nullptr, lines));
    EXPECT_EQ(lines, 7);
}

TEST(NewCoverPage, NothingChosenIsALetterPage)
{
    ExpectDialog<CNewCoverPageDlg>([](CNewCoverPageDlg& dialog) {
        Combo(dialog, "size").setCurrentIndex(-1);
        ClickButton(dialog, "OK");
    });
    int lines = 0;
    EXPECT_TRUE(DoNewCoverPageDialog(nullptr, lines));
    EXPECT_EQ(lines, 2156);
    // A unit of -1, the index of a combo box with nothing chosen, gives the letter length too,
    // whatever the height.
    EXPECT_EQ(PageLengthToLines(CoverPageSize::Custom, static_cast<Units>(-1), 850), 2156);
}

} // namespace
} // namespace kvx::test
