#include "print/setup/HeaderPage.h"

#include "print/PageLayout.h"
#include "print/setup/HeaderFieldGrid.h"
#include "res/strings/Print.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace kvx {
namespace {

/// The header fields, by their ids in the grid.
namespace HeaderField {
inline constexpr std::uint32_t To = 1;
inline constexpr std::uint32_t Sent = 2;
inline constexpr std::uint32_t Subject = 3;
inline constexpr std::uint32_t From = 4;
inline constexpr std::uint32_t Pages = 5;
} // namespace HeaderField

/// Where each field's label stands in a header-fields text; its value is on the next line. The order is the order in
/// which the fields fill the grid: down the first column, then the second.
struct FieldLine {
    std::uint32_t id;
    int labelLine;
};
constexpr std::array FieldLines{FieldLine{HeaderField::To, 0}, FieldLine{HeaderField::Sent, 4},
                                FieldLine{HeaderField::Subject, 8}, FieldLine{HeaderField::From, 2},
                                FieldLine{HeaderField::Pages, 6}};

// A label and a value per field, two fields across and three down.
constexpr int FieldGridColumns = 4;
constexpr int FieldGridRows = 3;
constexpr std::uint32_t FieldGridId = 1000;
constexpr std::uint32_t FieldGridOptions = HeaderGridOption::RaisedFrame | HeaderGridOption::SunkenValues;
/// The subject, alone in its row, takes the whole width but for this margin.
constexpr int SubjectMargin = 5;
/// The characters of a face name that the face list shows whole.
constexpr int FaceNameLength = 16;
/// Sizes further than this from the one wanted are no nearer than any other.
constexpr int NearEnough = 100;

QStringList SortedFaces(CFontList& fonts)
{
    QStringList faces;
    const int count = fonts.LoadFaceNames();
    for (int index = 0; index < count; ++index)
        faces << fonts.GetFaceName(index);
    faces.removeDuplicates();
    std::ranges::sort(
        faces, [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return faces;
}

void SetSubjectWidth(CHeaderFieldGrid& grid)
{
    // A width set before the grid lays itself out again would be lost; the page sets it after every layout. The
    // page made the field, so it is there.
    static_cast<void>(
        grid.SetFieldWidth(HeaderField::Subject, grid.GetClientRect().Width() - grid.ToDevice(SubjectMargin)));
}

} // namespace

bool IsHeaderFieldsText(const QString& text)
{
    return !text.isEmpty() && GetTextLine(text, 0) == GetTextLine(Str::DefaultHeaderText, 0);
}

int NearestSizeIndex(std::span<const int> sizes, int wanted)
{
    if (sizes.size() <= 1)
        return sizes.empty() ? -1 : 0;
    if (const auto equal = std::ranges::find(sizes, wanted); equal != sizes.end())
        return static_cast<int>(equal - sizes.begin());
    const auto distance = [wanted](int size) { return std::abs(size - wanted); };
    const auto nearest = std::ranges::min_element(sizes, {}, distance);
    return distance(*nearest) < NearEnough ? static_cast<int>(nearest - sizes.begin()) : 0;
}

CPageSetupHeaderPage::CPageSetupHeaderPage()
    : CBandSetupPage(QStringLiteral("Header"),
                     {QStringLiteral("No header"), QStringLiteral("Default"), QStringLiteral("Customize")}),
      m_faceList(new QComboBox), m_sizeList(new QComboBox)
{
    // As wide as the usual face names, which are not cut short.
    m_faceList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_faceList->setMinimumContentsLength(FaceNameLength);
    // Sizes are chosen from the list; a number typed into the box changes nothing.
    m_sizeList->setEditable(true);
    m_sizeList->setInsertPolicy(QComboBox::NoInsert);
    m_sizeList->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_faceList, 1);
    fontRow->addWidget(new QLabel(QStringLiteral("Size:")));
    fontRow->addWidget(m_sizeList);
    Options().addWidget(new QLabel(QStringLiteral("Font:")), 1, 0);
    Options().addLayout(fontRow, 1, 1);

    connect(m_faceList, &QComboBox::currentIndexChanged, this, &CPageSetupHeaderPage::OnFaceChanged);
    connect(m_sizeList, &QComboBox::currentIndexChanged, this, &CPageSetupHeaderPage::OnSizeChanged);
}

CPageSetupHeaderPage::~CPageSetupHeaderPage() = default;

CHeaderFieldGrid* CPageSetupHeaderPage::FieldGrid() const
{
    return m_grid;
}

void CPageSetupHeaderPage::InitialiseControls()
{
    const QSignalBlocker quiet(m_faceList);
    m_faceList->clear();
    m_faceList->addItems(SortedFaces(m_fonts));
    m_faceList->setCurrentIndex(std::max(m_faceList->findText(m_strFaceName, Qt::MatchExactly), 0));
    m_strFaceName = m_faceList->currentText();
    m_fonts.LoadPointSizes(m_strFaceName);
    FillSizes();
}

void CPageSetupHeaderPage::FillSizes()
{
    const QSignalBlocker quiet(m_sizeList);
    m_sizeList->clear();
    const std::span<const int> sizes = m_fonts.GetPointSizes();
    for (const int size : sizes)
        m_sizeList->addItem(QString::number(size));
    const int chosen = NearestSizeIndex(sizes, m_nPointSize);
    m_sizeList->setCurrentIndex(chosen);
    if (chosen >= 0)
        m_nPointSize = sizes[static_cast<std::size_t>(chosen)];
}

void CPageSetupHeaderPage::OnFaceChanged()
{
    m_strFaceName = m_faceList->currentText();
    // A face with no sizes of its own leaves those of the face before.
    if (m_fonts.LoadPointSizes(m_strFaceName) > 0)
        FillSizes();
}

void CPageSetupHeaderPage::OnSizeChanged()
{
    const int index = m_sizeList->currentIndex();
    m_nPointSize = index >= 0 ? m_sizeList->itemText(index).toInt() : 0;
}

bool CPageSetupHeaderPage::IsCustomText(const QString& text) const
{
    // Header fields are edited in the grid; the custom edit of such a text starts empty.
    return !text.isEmpty() && !IsHeaderFieldsText(text);
}

QWidget* CPageSetupHeaderPage::FieldsView()
{
    if (m_grid)
        return m_grid;
    m_nGridColumns = FieldGridColumns;
    m_nGridRows = FieldGridRows;

    auto grid = std::make_unique<CHeaderFieldGrid>();
    FillFields(*grid);
    grid->m_nColumns = std::max(m_nGridColumns / 2, 1);
    grid->m_nRows = m_nGridRows;
    grid->SetRowHeight(-1);
    if (!grid->Create(&ContentArea(), ContentArea().rect(), FieldGridOptions, FieldGridId))
        return nullptr;
    m_grid = grid.release();

    SetSubjectWidth(*m_grid);
    m_grid->EnableEditing(true);
    for (const FieldLine field : FieldLines)
        m_grid->SetFieldEditable(field.id);
    m_grid->Invalidate();
    return m_grid;
}

void CPageSetupHeaderPage::FillFields(CHeaderFieldGrid& grid) const
{
    const QString text = IsHeaderFieldsText(m_strText) ? m_strText : Str::DefaultHeaderText.Text();
    for (const FieldLine field : FieldLines) {
        grid.AddField(field.id, HeaderTextFormat::AlignRight, GetTextLine(text, field.labelLine));
        // The number of pages is the document's, whatever the text says.
        const QString value = field.id != HeaderField::Pages ? GetTextLine(text, field.labelLine + 1)
                              : m_nPageCount > 0             ? QString::number(m_nPageCount)
                                                             : QString();
        grid.SetFieldValue(field.id, value, HeaderTextFormat::AlignLeft);
    }
}

QString CPageSetupHeaderPage::FieldsText() const
{
    // Without a grid the fields were never shown, and the text stays as it came.
    if (!m_grid)
        return m_strText;
    QString text;
    for (int row = 0; row < m_nGridRows; ++row) {
        for (int column = 0; column < m_nGridColumns; ++column) {
            QString label;
            QString value;
            if (m_grid->GetCellText(column, row, label, value))
                text += label + u'\n' + value + u'\n';
        }
    }
    return text;
}

void CPageSetupHeaderPage::OnContentResized()
{
    if (!m_grid)
        return;
    // Lays the grid out for its new size now, though it may be hidden, so that the subject's width holds.
    m_grid->UpdateWindow();
    SetSubjectWidth(*m_grid);
}

} // namespace kvx
