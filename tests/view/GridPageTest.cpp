/*
 * Checks the grid setup page, which keeps spacings as whole pixels but shows and reads them as
 * lengths in a chosen unit. The first test drives a spacing box alone; the others run the whole
 * dialog. There the handler given to ExpectDialog has to be in place before RunGridSetup, and the
 * result comes back in the settings passed in.
 */
#include "view/sheets/GridPage.h"

#include "tests/support/Dialogs.h"
#include "tests/support/Input.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace kvx::test {
namespace {

// The loops cover just the units listed here, so a new unit has to be added by hand.
constexpr std::array AllUnits{Units::Inches, Units::Millimetres, Units::Centimetres, Units::Pixels, Units::Picas};

TEST(GridPage, EverySpacingSurvivesItsTextInEveryUnit)
{
    for (const Units units : AllUnits) {
        CSpacingBox box(units);
        for (int pixels = MinGridSpacing; pixels <= MaxGridSpacing; ++pixels) {
            box.SetPixels(pixels);
            // The text is read in the box's own locale, whose decimal sign it uses; rounding to
            // whole pixels must make up for the decimals that are cut off.
            const double shown = box.locale().toDouble(box.cleanText());
            ASSERT_EQ(std::lround(UnitsToPixels(shown, units)), pixels) << box.cleanText().toStdString();
            ASSERT_EQ(box.GetPixels(), pixels) << static_cast<int>(units);
        }
    }
}

TEST(GridPage, OkKeepsTheSpacingsInEveryUnit)
{
    for (const Units units : AllUnits) {
        GridSettings grid{.xSpacing = 20, .ySpacing = 397, .showGrid = true};
        ExpectDialog([](QDialog& sheet) { ClickButton(sheet, "OK"); });
        EXPECT_TRUE(RunGridSetup(grid, units, true, nullptr, {}));
        EXPECT_EQ(grid, (GridSettings{20, 397, true})) << static_cast<int>(units);
    }
}

TEST(GridPage, AStepShowsWhatWillBeStoredAndLeavesAFreshTickAlone)
{
    GridSettings grid{.xSpacing = 20, .ySpacing = 400, .showGrid = false};
    std::vector<GridSettings> applied;
    ExpectDialog([](QDialog& sheet) {
        auto* page = sheet.findChild<CGridSetupPg*>();
        // Ticked before the steps, so the check further down shows that stepping does not reset
        // it.
        ClickButton(sheet, "Show grid");
        CSpacingBox& x = page->GetSpacingBox(Qt::Horizontal);
        Activate(x);
        PressKey(x, Qt::Key_Up);
        EXPECT_EQ(x.cleanText(), "2.721") << "21 pixels in millimetres";
        CSpacingBox& y = page->GetSpacingBox(Qt::Vertical);
        Activate(y);
        PressKey(y, Qt::Key_Up);
        EXPECT_EQ(y.GetPixels(), MinGridSpacing) << "the range wraps";
        EXPECT_TRUE(sheet.findChild<QCheckBox*>()->isChecked());
        ClickButton(sheet, "OK");
    });
    EXPECT_TRUE(RunGridSetup(grid, Units::Millimetres, true, nullptr,
                             [&](const GridSettings& settings) { applied.push_back(settings); }));
    EXPECT_EQ(grid, (GridSettings{21, 10, true}));
    // The callback ran exactly once, with the same values that were stored.
    EXPECT_EQ(applied, std::vector{grid});
}

TEST(GridPage, ShowsTheRangeAndTypedLengthsInTheUnits)
{
    GridSettings grid;
    ExpectDialog([](QDialog& sheet) {
        QStringList labels;
        for (const QLabel* label : sheet.findChildren<QLabel*>())
            labels << label->text();
        // The range of 10 to 400 pixels in picas: at 196 pixels and 6 picas to the inch, 10 / 196
        // * 6 = 0.306 and 400 / 196 * 6 = 12.245.
        EXPECT_TRUE(labels.contains("0.306") && labels.contains("12.245") && labels.contains("picas"))
            << labels.join('|').toStdString();
        EXPECT_FALSE(sheet.findChild<QCheckBox*>()->isEnabled()) << "outside annotation mode";
        CSpacingBox& x = sheet.findChild<CGridSetupPg*>()->GetSpacingBox(Qt::Horizontal);
        x.selectAll();
        TypeText(x, "3");
        // 3 picas are half an inch, and half of 196 is 98.
        EXPECT_EQ(x.GetPixels(), 98);
        ClickButton(sheet, "OK");
    });
    EXPECT_TRUE(RunGridSetup(grid, Units::Picas, false, nullptr, {}));
    EXPECT_EQ(grid.xSpacing, 98);
}

} // namespace
} // namespace kvx::test
