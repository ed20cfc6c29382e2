/*
 * Edits the character format and alignment of text boxes through a set of member values. Load
 * copies an object's format into the members, OnInitDialog shows them in the widgets, user actions
 * write back to the members, and Apply builds a format from them for each object. Load therefore
 * has to run before OnInitDialog. The preview draws from the same members, so a change of face,
 * size or style must update its member before it asks for a redraw. Objects that are not text
 * boxes are passed over.
 */
#include "view/sheets/FontPage.h"

#include "annot/text/RtfCtl.h"
#include "annot/text/TextBox.h"
#include "platform/gdi/DC.h"
#include "res/Strings.h"
#include "view/sheets/PreviewBox.h"
#include "view/sheets/RadioGroup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdlib>

namespace kvx {
namespace {

// Indexed by AlignmentChoice, which is also the order of the radio buttons. Load searches it to
// turn an alignment into a choice, and Apply indexes it to go back, so the three orders must stay
// the same.
constexpr std::array AlignmentOfChoice{Alignment::Left, Alignment::Centre, Alignment::Right};

} // namespace

CTextProp::CTextProp()
    : CObjectPage(tr("Font")), m_faceList(new QComboBox), m_sizeList(new QComboBox),
      m_boldBox(new QCheckBox(tr("&Bold"))), m_italicBox(new QCheckBox(tr("&Italic"))),
      m_underlineBox(new QCheckBox(tr("&Underline"))),
      m_preview(new CPreviewBox([this](CDC& dc, const CRect& client) { DrawPreview(dc, client, CreatePreviewFont()); },
                                {80, 32}))
{
    auto* faceLabel = new QLabel(tr("&Font:"));
    faceLabel->setBuddy(m_faceList);
    auto* sizeLabel = new QLabel(tr("&Point size:"));
    sizeLabel->setBuddy(m_sizeList);

    auto* attributes = new QGroupBox(tr("Attributes"));
    auto* attributesLayout = new QVBoxLayout(attributes);
    for (QCheckBox* box : {m_boldBox, m_italicBox, m_underlineBox})
        attributesLayout->addWidget(box);

    auto* alignment = new QGroupBox(tr("Alignment"));
    auto* alignmentLayout = new QVBoxLayout(alignment);
    m_alignmentButtons = AddRadioGroup(*this, *alignmentLayout, {tr("&Left"), tr("&Center"), tr("&Right")});

    auto* preview = new QGroupBox(tr("Preview"));
    auto* previewLayout = new QVBoxLayout(preview);
    // The sample is as large as the page allows, so that big sizes show as much as possible.
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    previewLayout->addWidget(m_preview);

    auto* color = new QGroupBox(tr("Color"));
    auto* colorLayout = new QHBoxLayout(color);
    m_colorButtons = AddRadioGroup(*this, *colorLayout, {tr("Blac&k"), tr("&White")});
    colorLayout->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(faceLabel, 0, 0, 1, 2);
    layout->addWidget(m_faceList, 1, 0, 1, 2);
    layout->addWidget(sizeLabel, 0, 2);
    layout->addWidget(m_sizeList, 1, 2);
    layout->addWidget(attributes, 2, 0);
    layout->addWidget(alignment, 2, 1);
    layout->addWidget(preview, 2, 2);
    layout->addWidget(color, 3, 0, 1, 3);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(2, 1);

    // idClicked reports user clicks only, so checking a button from OnInitDialog does not come
    // back through here. Alignment and colour are not part of the preview, hence no redraw.
    connect(m_alignmentButtons, &QButtonGroup::idClicked, this, [this](int choice) { m_alignment = choice; });
    connect(m_colorButtons, &QButtonGroup::idClicked, this, [this](int choice) { m_color = choice; });
    for (auto [box, style] :
         {std::pair{m_boldBox, &m_bold}, std::pair{m_italicBox, &m_italic}, std::pair{m_underlineBox, &m_underline}}) {
        // The pointer to the member is copied into the lambda, since the loop variable is gone by
        // the time a box is toggled. The members live as long as the page, which is also the
        // context of the connection.
        connect(box, &QCheckBox::toggled, this, [this, style = style](bool ticked) {
            *style = ticked;
            m_preview->Redraw();
        });
    }
}

void CTextProp::OnInitDialog()
{
    // The faces come first, then the sizes of the current face. Both lists are connected only at
    // the end, so that filling them is not taken for a choice by the user and cannot overwrite the
    // loaded face or size.
    FillFaceCombo();
    FillSizeCombo();
    m_boldBox->setChecked(m_bold);
    m_italicBox->setChecked(m_italic);
    m_underlineBox->setChecked(m_underline);
    CheckIndex(*m_alignmentButtons, m_alignment);
    CheckIndex(*m_colorButtons, m_color);
    connect(m_faceList, &QComboBox::currentIndexChanged, this, &CTextProp::OnFaceChange);
    connect(m_sizeList, &QComboBox::currentIndexChanged, this, &CTextProp::OnSizeChange);
}

void CTextProp::FillFaceCombo()
{
    m_fontList.LoadFaceNames();
    QStringList faces;
    for (int index = 0;; ++index) {
        // The font list gives no count here; an empty name marks its end.
        const QString face = m_fontList.GetFaceName(index);
        if (face.isEmpty())
            break;
        faces << face;
    }
    // A face that this computer lacks stays the box's face until the user picks another; offering another in its
    // place would change every box that the sheet is applied to.
    if (!m_faceName.isEmpty() && !faces.contains(m_faceName))
        faces << m_faceName;
    faces.sort(Qt::CaseInsensitive);
    m_faceList->addItems(faces);
    const int current = faces.indexOf(m_faceName);
    // The loaded face was added above if it was missing, so the first entry is selected only when
    // no face name was loaded.
    m_faceList->setCurrentIndex(current >= 0 ? current : 0);
}

// An exact match returns at once. Otherwise the strict comparison keeps the earlier of two equally
// near sizes: with 8, 10, 12 and a wanted size of 11, both 10 and 12 are 1 away and 10 is
// returned. An empty list gives the wanted size back.
int CTextProp::NearestSize(std::span<const int> sizes, int wanted)
{
    int best = wanted;
    int bestDistance = 1000;
    for (const int size : sizes) {
        if (size == wanted)
            return size;
        if (std::abs(size - wanted) < bestDistance) {
            bestDistance = std::abs(size - wanted);
            best = size;
        }
    }
    return best;
}

void CTextProp::FillSizeCombo()
{
    // Clearing and refilling the list changes its current index. Without the blocker OnSizeChange
    // would run in the middle of it and replace the point size with that of the first item added.
    const QSignalBlocker quiet(m_sizeList);
    m_sizeList->clear();
    std::vector<int> sizes;
    if (m_fontList.LoadPointSizes(m_faceName) > 0) {
        const std::span<const int> listed = m_fontList.GetPointSizes();
        sizes.assign(listed.begin(), listed.end());
        // The size must be one that the face offers, or the list would have no entry to select.
        // This alters the member itself, so going back to the former face does not bring the
        // former size back.
        m_pointSize = NearestSize(sizes, m_pointSize);
    } else {
        // A face that is not installed has no sizes of its own; its size is offered alone.
        sizes.push_back(m_pointSize);
    }
    for (const int size : sizes)
        m_sizeList->addItem(QString::number(size), size);
    m_sizeList->setCurrentIndex(m_sizeList->findData(m_pointSize));
}

void CTextProp::OnFaceChange(int index)
{
    // Qt reports index -1 when a combo box has no current item; the last face is then kept.
    if (index < 0)
        return;
    m_faceName = m_faceList->itemText(index);
    // The new face name must be stored first, because the sizes are loaded for it. The size may
    // change with it, but the refill is silent, so the redraw has to be asked for here.
    FillSizeCombo();
    m_preview->Redraw();
}

void CTextProp::OnSizeChange(int index)
{
    if (index < 0)
        return;
    // The number is read from the item's data, not parsed from its text.
    m_pointSize = m_sizeList->itemData(index).toInt();
    m_preview->Redraw();
}

// The height follows the vertical resolution of the preview widget and is multiplied by the whole
// part of its pixel ratio, so a ratio of 2 doubles it.
CFont CTextProp::CreatePreviewFont() const
{
    return {.face = m_faceName,
            .height = CFont::HeightOfPoints(m_pointSize, m_preview->logicalDpiY()) *
                      static_cast<int>(m_preview->devicePixelRatio()),
            .bold = m_bold,
            .italic = m_italic,
            .underline = m_underline};
}

void CTextProp::DrawPreview(CDC& dc, const CRect& client, const CFont& font)
{
    // Each Select call hands back what was set before, and the end of the method puts it back, so
    // the caller's context keeps its pen, brush, font and text colour.
    const CPen oldPen = dc.SelectPen({PenStyle::Solid, 0, Color::Black});
    const CBrush oldBrush = dc.SelectBrush(CBrush::Solid(Color::White));
    dc.Rectangle(client);
    const CFont oldFont = dc.SelectFont(font);
    const QRgb oldColor = dc.SetTextColor(Color::Black);
    // The text stays clear of the frame by 3 at the sides and 2 above and below: a client area of
    // 80 by 32 from the origin leaves 3 to 77 and 2 to 30.
    dc.DrawText(Str::FontSample, {client.left + 3, client.top + 2, client.right - 3, client.bottom - 2},
                Qt::AlignCenter);
    dc.SetTextColor(oldColor);
    dc.SelectFont(oldFont);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void CTextProp::Load(CAnnot& object)
{
    const auto* box = dynamic_cast<const CTextBox*>(&object);
    if (!box)
        return;
    const CRtfCtl* control = box->IsEditing() ? box->GetTextControl() : nullptr;
    const TextFormat& format = control ? control->GetCharFormat() : box->GetFormat();
    // The format is kept as the baseline that Apply compares the page with. It is cleared for a
    // box that is not being edited, so that no baseline of an earlier object remains.
    m_inPlaceFormat = control ? std::optional(format) : std::nullopt;

    m_color = format.color == TextColor::Black ? BlackText : WhiteText;
    m_bold = format.bold;
    m_italic = format.italic;
    m_underline = format.underline;
    m_pointSize = format.pointSize;
    m_faceName = format.faceName;
    const auto* found = std::ranges::find(AlignmentOfChoice, format.justify);
    // An alignment that the page has no button for shows as left.
    m_alignment = found == AlignmentOfChoice.end() ? Left : static_cast<int>(found - AlignmentOfChoice.begin());
}

void CTextProp::Apply(CAnnot& object)
{
    auto* box = dynamic_cast<CTextBox*>(&object);
    if (!box)
        return;
    const CRtfCtl* control = box->IsEditing() ? box->GetTextControl() : nullptr;
    // Starting from the object's present format keeps whatever the page does not set.
    TextFormat format = control ? control->GetCharFormat() : box->GetFormat();
    format.color = m_color == WhiteText ? TextColor::White : TextColor::Black;
    // The clamp keeps the index within the three entries, so at() cannot throw.
    const Alignment justify = AlignmentOfChoice.at(static_cast<std::size_t>(std::clamp(m_alignment, 0, 2)));

    const auto pointSize = static_cast<std::uint16_t>(m_pointSize);
    if (control && m_inPlaceFormat) {
        // Only what the user changed on the page; the text keeps what was set in it.
        const TextFormat& shown = *m_inPlaceFormat;
        // If the page was loaded with 12 points and left at 12 while the text has since become 14,
        // the two 12s match and the 14 stays. Comparing with the present format instead would set
        // it back to 12.
        if (justify != shown.justify)
            format.justify = justify;
        if (pointSize != shown.pointSize)
            format.pointSize = pointSize;
        // Names that differ only in case count as the same face.
        if (m_faceName.compare(shown.faceName, Qt::CaseInsensitive) != 0)
            format.faceName = m_faceName;
        if (m_bold != shown.bold)
            format.bold = m_bold;
        if (m_italic != shown.italic)
            format.italic = m_italic;
        if (m_underline != shown.underline)
            format.underline = m_underline;
    } else {
        format.justify = justify;
        format.pointSize = pointSize;
        format.faceName = m_faceName;
        format.bold = m_bold;
        format.italic = m_italic;
        format.underline = m_underline;
    }
    box->SetFormat(format);
}

} // namespace kvx
