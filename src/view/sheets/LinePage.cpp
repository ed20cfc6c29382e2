/*
 * Lets the user choose a line style and, where they apply, arrowheads, and shows both in a live
 * preview. The fields m_line and m_arrow hold the state: Load fills them from an object,
 * OnInitDialog shows them in the controls, the controls' signals change them, and Apply writes
 * them back. The preview draws from the fields at the time of painting, so each picker handler
 * sets its field first and then asks for a redraw.
 */
#include "view/sheets/LinePage.h"

#include "annot/Annot.h"
#include "platform/gdi/DC.h"
#include "view/sheets/LinePictures.h"
#include "view/sheets/PreviewBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kvx {
namespace {

// The position of a code in its list, which is also its row in the picker: Dashed gives 4 in
// OfferedLines. A code that is not offered gives 0, the first row.
template <class Code, std::size_t Count>
[[nodiscard]] int IndexOf(const std::array<Code, Count>& offered, Code code)
{
    const auto* found = std::ranges::find(offered, code);
    return found == offered.end() ? 0 : static_cast<int>(found - offered.begin());
}

/// A drop-down list of pictures, one for each code.
template <class Code, std::size_t Count>
void FillPicker(QComboBox& picker, const std::array<Code, Count>& offered, QIcon (*picture)(Code, QSize, qreal),
                const QStringList& names)
{
    const QSize size = DialogUnitsToPixels(picker, {70, 8});
    picker.setIconSize(size);
    for (std::size_t index = 0; index < Count; ++index) {
        // The item has no text, only the picture, so the name goes in as accessible text and as
        // tooltip.
        picker.addItem(picture(offered[index], size, picker.devicePixelRatioF()), QString(),
                       static_cast<int>(offered[index]));
        picker.setItemData(static_cast<int>(index), names.value(static_cast<int>(index)), Qt::AccessibleTextRole);
        picker.setItemData(static_cast<int>(index), names.value(static_cast<int>(index)), Qt::ToolTipRole);
    }
}

} // namespace

CLineProp::CLineProp()
    : CObjectPage(tr("Line")), m_linePicker(new QComboBox), m_arrowBox(new QCheckBox(tr("A&rrowhead"))),
      m_arrowPicker(new QComboBox),
      m_preview(
          new CPreviewBox([this](CDC& dc, const CRect& client) { DrawPreview(dc, client, m_line, m_arrow); }, {78, 36}))
{
    auto* styleLabel = new QLabel(tr("&Style and weight:"));
    styleLabel->setBuddy(m_linePicker);
    m_arrowPicker->setAccessibleName(tr("Arrowheads"));

    auto* preview = new QGroupBox(tr("Preview"));
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->addWidget(m_preview, 0, Qt::AlignCenter);

    auto* layout = new QGridLayout(this);
    layout->addWidget(styleLabel, 0, 0);
    layout->addWidget(m_linePicker, 1, 0, Qt::AlignTop);
    layout->addWidget(m_arrowBox, 0, 1);
    layout->addWidget(m_arrowPicker, 1, 1);
    layout->addWidget(preview, 2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);
}

void CLineProp::OnInitDialog()
{
    FillPicker(
        *m_linePicker, OfferedLines, &LineSampleIcon,
        {tr("Single"), tr("Double"), tr("Triple"), tr("Quadruple"), tr("Dashed"), tr("Dotted"), tr("Dash and dot")});
    m_linePicker->setCurrentIndex(IndexOf(OfferedLines, m_line));
    FillPicker(*m_arrowPicker, OfferedArrows, &ArrowSampleIcon,
               {tr("No arrowheads"), tr("At the beginning"), tr("At the end"), tr("At both ends")});
    m_arrowPicker->setCurrentIndex(IndexOf(OfferedArrows, m_arrow));
    m_arrowBox->setChecked(m_arrow != Arrow::None);
    m_arrowPicker->setEnabled(m_arrow != Arrow::None);
    m_arrowBox->setVisible(!m_hideArrows);
    m_arrowPicker->setVisible(!m_hideArrows);

    // The signals are connected after the pickers have been filled and set, so showing the loaded
    // values does not write to the fields.
    connect(m_linePicker, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 means no current item; cast to size_t it would make at() throw.
        if (index < 0)
            return;
        m_line = OfferedLines.at(static_cast<std::size_t>(index));
        m_preview->Redraw();
    });
    connect(m_arrowPicker, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        m_arrow = OfferedArrows.at(static_cast<std::size_t>(index));
        m_preview->Redraw();
    });
    connect(m_arrowBox, &QCheckBox::clicked, this, &CLineProp::OnArrowheadCheck);
}

void CLineProp::OnArrowheadCheck(bool checked)
{
    // Row 0 is None, and moving there sets m_arrow and redraws through the picker's own handler.
    // Ticking the box only enables the picker; the arrow stays None until another row is chosen.
    if (!checked)
        m_arrowPicker->setCurrentIndex(0);
    m_arrowPicker->setEnabled(checked);
}

void CLineProp::Load(CAnnot& object)
{
    if (std::ranges::find(OfferedLines, object.GetLine()) != OfferedLines.end())
        m_line = object.GetLine();
    // Only lines keep arrowheads; the others answer None, which must not wipe what a line has shown.
    if (object.GetType() == AnnotType::Line &&
        std::ranges::find(OfferedArrows, object.GetArrow()) != OfferedArrows.end())
        m_arrow = object.GetArrow();
}

void CLineProp::Apply(CAnnot& object)
{
    object.SetLine(m_line);
    object.SetArrow(m_arrow);
}

void CLineProp::DrawPreview(CDC& dc, const CRect& client, LineCode line, Arrow arrow)
{
    const CPen oldPen = dc.SelectPen({PenStyle::Solid, 0, Color::Black});
    const CBrush oldBrush = dc.SelectBrush(CBrush::Solid(Color::White));
    dc.Rectangle(client);
    const CPen pen = LineSamplePen(line, Color::Black);
    const int width = std::max(pen.width, 1);
    const int y = client.top + (client.Height() - width) / 2;
    // A pen of width 4 gives m = 8, so the line runs from left + 11 to right - 11 and the head
    // tips lie at left + 7 and right - 7. A pen of width 0 counts as 1 and gives m = 3.
    const int m = width == 1 ? 3 : 2 * width;
    const int x1 = client.left + m + 3;
    const int x2 = client.right - m - 3;
    dc.SelectPen(pen);
    dc.MoveTo({x1, y});
    dc.LineTo({x2, y});
    if (arrow != Arrow::None) {
        // The heads need a thin solid outline, not the dashes or the thickness of the sample pen.
        dc.SelectPen({PenStyle::Solid, 0, Color::Black});
        dc.SelectBrush(CBrush::Solid(Color::Black));
        DrawSampleHeads(dc, arrow, x1 - width, x2 + width, y, m);
    }
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

} // namespace kvx
