/*
 * Turns a chosen page size, or a typed height and unit, into a cover length in fax lines.
 * DoNewCoverPageDialog runs the dialog, whose OnOK checks a custom height, reads it with
 * ParseHundredths and holds it against the unit's limits before PageLengthToLines converts it. The
 * value stays a whole number of hundredths up to the final division, so no floating point takes
 * part. List positions double as the codes of CoverPageSize and Units, so the name lists and the
 * tables must keep the same order.
 */
#include "cover/NewCoverPageDlg.h"

#include "platform/window/MessageBox.h"
#include "res/Strings.h"
#include "support/TextUtilities.h"
#include "view/frames/BaseFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cstdint>

namespace kvx {
namespace {

/// Fax lines per inch, down the page.
constexpr std::int64_t LinesPerInch = 196;

/// The lengths of the sizes before Custom, in lines, indexed by CoverPageSize.
constexpr std::array PresetLines{2156, 2744, 1078, 2294};

/// A unit's conversion from hundredths to lines (lines = hundredths x numerator / denominator, cut towards zero) and
/// the typed lengths it allows, in hundredths, both ends included.
struct CustomUnit {
    // 64 bits wide because the product can outgrow an int: 32767 mm would be 3,276,700 x 772, over
    // 2.5 thousand million.
    std::int64_t numerator;
    std::int64_t denominator;
    // In the inch row 103 to 1734 means 1.03 to 17.34 inches, or 201 to 3398 lines; the limits of
    // the other rows also come to about 200 and 3400 lines.
    int lowest;
    int highest;
};

/// Indexed by the units code. A millimetre is taken as 7.72 lines, so 297 mm is two lines short of the A4 preset.
constexpr std::array<CustomUnit, 5> CustomUnits{{
    {LinesPerInch, 100, 103, 1734},
    {772, 10000, 2600, 44000},
    {772, 1000, 260, 4400},
    {1, 100, 20000, 340000},
    {LinesPerInch, 600, 620, 10400},
}};

// Null for a code outside the table. The cast turns a negative code, such as the -1 of a list
// without a choice, into a huge index, so one comparison covers both ends.
[[nodiscard]] const CustomUnit* FindUnit(Units unit)
{
    const auto index = static_cast<std::size_t>(unit);
    return index < CustomUnits.size() ? &CustomUnits[index] : nullptr;
}

// An empty text passes, so OnOK tests for that first. Several dots pass too, and ParseHundredths
// stops at the second.
[[nodiscard]] bool IsDigitsAndDots(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c == u'.' || (c >= u'0' && c <= u'9'); });
}

} // namespace

int ParseHundredths(QStringView text)
{
    const qsizetype dot = text.indexOf(u'.');
    int hundredths = ParseDecimalNumber(text.first(dot < 0 ? text.size() : dot)) * 100;
    if (dot < 0)
        return hundredths;
    QStringView fraction = text.sliced(dot + 1);
    fraction = fraction.first(std::min<qsizetype>(fraction.size(), 2));
    // The first digit counts tens and the second ones: "8.5" gives 800 + 50, "8.05" gives 800 + 0
    // + 5. A second dot ends the loop, so "1..5" is 100.
    for (int place = 0; place < fraction.size() && fraction[place] >= u'0' && fraction[place] <= u'9'; ++place)
        hundredths += fraction[place].digitValue() * (place == 0 ? 10 : 1);
    return hundredths;
}

int PageLengthToLines(CoverPageSize size, Units unit, int hundredths)
{
    // A size of -1 becomes a huge index, misses the presets and, not being Custom, ends as Letter.
    const auto index = static_cast<std::size_t>(size);
    if (index < PresetLines.size())
        return PresetLines[index];
    const CustomUnit* custom = size == CoverPageSize::Custom ? FindUnit(unit) : nullptr;
    if (!custom)
        return PresetLines[static_cast<std::size_t>(CoverPageSize::Letter)];
    // Multiplying before dividing keeps the fraction until the end: 8.50 inches is 850 x 196 / 100
    // = 1666 lines. The limits are not tested here; OnOK has done that.
    return static_cast<int>(hundredths * custom->numerator / custom->denominator);
}

CNewCoverPageDlg::CNewCoverPageDlg(CBaseFrame* frame)
    : CDialog(Str::NewCoverPageTitle, frame), m_pFrame(frame), m_size(new QComboBox), m_height(new QLineEdit),
      m_unit(new QComboBox)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    m_size->setObjectName(QStringLiteral("size"));
    m_height->setObjectName(QStringLiteral("height"));
    m_unit->setObjectName(QStringLiteral("unit"));
    m_height->setMaxLength(19);

    auto* group = new QGroupBox(tr("Page defaults"));
    auto* grid = new QGridLayout(group);
    auto* sizeLabel = new QLabel(tr("&Size:"));
    sizeLabel->setBuddy(m_size);
    auto* heightLabel = new QLabel(tr("&Height:"));
    heightLabel->setBuddy(m_height);
    grid->addWidget(sizeLabel, 0, 0);
    grid->addWidget(m_size, 0, 1, 1, 2);
    grid->addWidget(heightLabel, 1, 0);
    grid->addWidget(m_height, 1, 1);
    grid->addWidget(m_unit, 1, 2);
    grid->setColumnStretch(1, 1);
    Content().addWidget(group);

    for (const StringId name : Str::CoverSizeNames)
        m_size->addItem(name);
    for (const StringId name : Str::UnitNames)
        m_unit->addItem(name);
    // Connected after the list is filled, since adding the first item already changes the current
    // index.
    connect(m_size, &QComboBox::currentIndexChanged, this, &CNewCoverPageDlg::OnSelChangeSize);
}

void CNewCoverPageDlg::OnInitDialog()
{
    m_size->setCurrentIndex(static_cast<int>(CoverPageSize::Letter));
    // Without a frame, or once it has been destroyed, this is -1, and inches are chosen below.
    const int units = m_pFrame ? static_cast<int>(m_pFrame->GetUnits()) : -1;
    m_unit->setCurrentIndex(units >= 0 && units < m_unit->count() ? units : static_cast<int>(Units::Inches));
    // Set by hand, because choosing Letter sends no signal when the list already stands on it, as
    // it does after being filled.
    m_height->setEnabled(false);
    m_unit->setEnabled(false);
    m_size->setFocus();
}

void CNewCoverPageDlg::OnSelChangeSize()
{
    if (m_size->currentIndex() < 0)
        return;
    const bool custom = m_size->currentIndex() == static_cast<int>(CoverPageSize::Custom);
    m_height->setEnabled(custom);
    m_unit->setEnabled(custom);
}

bool CNewCoverPageDlg::OnOK()
{
    const auto size = static_cast<CoverPageSize>(m_size->currentIndex());
    const auto unit = static_cast<Units>(m_unit->currentIndex());
    int hundredths = 0;
    if (size == CoverPageSize::Custom) {
        const QString height = m_height->text();
        if (height.isEmpty() || !IsDigitsAndDots(height)) {
            MessageBox(tr("Invalid cover page length"),
                       {.icon = BoxIcon::Error, .title = Str::MessageCaption, .owner = this});
            m_height->setFocus();
            m_height->selectAll();
            return false;
        }
        hundredths = ParseHundredths(height);
        // The limits are compared in hundredths, before any rounding to lines. The range text can
        // be indexed by the unit because FindUnit has accepted its code.
        if (const CustomUnit* custom = FindUnit(unit);
            custom && (hundredths < custom->lowest || hundredths > custom->highest)) {
            RefuseField(*m_height, Str::CoverLengthRanges[static_cast<std::size_t>(unit)], Str::MessageCaption);
            return false;
        }
    }
    m_nLength = PageLengthToLines(size, unit, hundredths);
    return true;
}

bool DoNewCoverPageDialog(CBaseFrame* frame, int& lines)
{
    CNewCoverPageDlg dialog(frame);
    if (!dialog.DoModal())
        return false;
    // Written only after OK, so a cancelled dialog leaves the caller's value as it was.
    lines = dialog.m_nLength;
    return true;
}

} // namespace kvx
