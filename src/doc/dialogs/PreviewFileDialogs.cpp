/*
 * Previews text files and graphics inside the file dialogs, and provides the bounded text reader
 * that the paste dialog uses too. A selected file arrives in DrawFileIcon: text goes to the text
 * box, while a graphic is drawn into the picture, with its size converted from pixels to the
 * chosen unit on the line below. The stamp dialog builds on the graphic preview and will not close
 * with a choice until a description is entered.
 */
#include "doc/dialogs/PreviewFileDialogs.h"

#include "pagefile/graphic/GrphImage.h"
#include "platform/gdi/DC.h"
#include "platform/memory/Windows1252.h"
#include "platform/window/MessageBox.h"
#include "res/Strings.h"
#include "support/PathUtilities.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kvx {
namespace {

// The ground of the picture, both while it is empty and behind a drawn graphic.
constexpr QRgb LightGrey = qRgb(192, 192, 192);

} // namespace

// Reads at most `limit` bytes. A short read counts as failure: with a limit of 512, a file of 100
// bytes must yield 100 and one of 600 must yield 512, otherwise nothing is returned.
std::optional<QString> ReadTextFileStart(const QString& path, qint64 limit, bool dropFinalLineEnd)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    QByteArray bytes = file.read(limit);
    if (bytes.size() < std::min(size, limit))
        return std::nullopt;
    // Only when the whole file was read are the last bytes its end; after a cut at the limit, a
    // line end there belongs to the middle of the text. One line end at most is dropped, so
    // "a\r\n\r\n" becomes "a\r\n".
    if (dropFinalLineEnd && bytes.size() == size) {
        if (bytes.endsWith("\r\n"))
            bytes.chop(2);
        else if (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
    }
    return FromWindows1252(UpToZero(AsBytes(bytes)));
}

CTextFileDialog::CTextFileDialog(bool open, const QString& filter, QWidget* parent, const QString& title)
    : CBaseFileDialog(open, filter, parent, title)
{
    AddPreview();
}

void CTextFileDialog::DrawFileIcon(const QString& path)
{
    Picture()->hide();
    // A file without the .txt ending is not opened at all and is treated like one that cannot be
    // read.
    const std::optional<QString> text = path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
                                            ? ReadTextFileStart(path, PreviewBytes, false)
                                            : std::nullopt;
    if (!text) {
        InfoLine()->clear();
        TextBox()->hide();
        return;
    }
    TextBox()->setPlainText(FromCrLf(*text));
    TextBox()->show();
    InfoLine()->setText(path);
    InfoLine()->show();
}

// The filter text is kept for SelectFilterOf(), which compares plain patterns; the dialog itself
// holds them in the form that matches any case.
CImportImageFileDialog::CImportImageFileDialog(bool open, const QString& filter, QWidget* parent, const QString& title)
    : CBaseFileDialog(open, filter, parent, title), m_filter(filter)
{
    AddPreview();
    // AddPreview() leaves the picture hidden. It is shown here so that the grey field is there
    // before a file is selected.
    Picture()->show();
    InfoLine()->show();
    GreyTheIcon();
}

void CImportImageFileDialog::SetUnits(int code)
{
    // A code outside 0 to Units::Picas falls back on inches, which keeps the later lookup of the
    // unit's name within the known units.
    m_units = code >= 0 && code <= static_cast<int>(Units::Picas) ? static_cast<Units>(code) : Units::Inches;
}

// For "scan.tif" the pattern sought is "*.TIF". It must equal the first pattern of an entry,
// letter case included; later patterns of an entry are not looked at. Without a match the first
// entry is selected.
void CImportImageFileDialog::SelectFilterOf(const QString& path)
{
    const QString pattern = "*." + QFileInfo(path).suffix().toUpper();
    const std::vector<FileFilter> filters = SplitFilterString(m_filter);
    const auto found = std::ranges::find_if(filters, [&](const FileFilter& filter) {
        return !filter.patterns.isEmpty() && filter.patterns.front() == pattern;
    });
    SelectFilter(found == filters.end() ? 0 : static_cast<int>(found - filters.begin()));
}

// Converts at 196 pixels to the inch, with the same scale for width and height. 300 pixels are
// 1.53 inches, returned as 1 and 53, or 38.88 millimetres. The second number counts hundredths:
// 200 pixels give 1 and 2, meaning 1.02.
Measure CImportImageFileDialog::ConvertMeasure(int pixels, Units units)
{
    constexpr float PixelsPerInch = 196.0F;
    float value = static_cast<float>(pixels);
    switch (units) {
    case Units::Inches:
        value /= PixelsPerInch;
        break;
    case Units::Millimetres:
        value = value * 25.4F / PixelsPerInch;
        break;
    case Units::Centimetres:
        value = value * 2.54F / PixelsPerInch;
        break;
    case Units::Pixels:
        break;
    case Units::Picas:
        value = value * 6.0F / PixelsPerInch;
        break;
    }
    // Rounding comes before the split, so that it can carry into the whole part: 1.999 becomes 2
    // and 0, not 1 and 100.
    const auto inHundredths = static_cast<long>(std::lround(value * 100.0F));
    return {static_cast<int>(inHundredths / 100), static_cast<int>(inHundredths % 100)};
}

void CImportImageFileDialog::GreyTheIcon()
{
    // Same size as the thumbnail's image, and never below the label's minimum, even while its
    // contents are smaller.
    QPixmap grey(Picture()->contentsRect().size().expandedTo(Picture()->minimumSize()));
    grey.fill(LightGrey);
    Picture()->setPixmap(grey);
}

// Returns the size of the graphic itself, not of the thumbnail, for the caller to convert. When
// the file cannot be opened the picture is left as it was, so a caller that wants it blank must
// call GreyTheIcon() first.
std::optional<CSize> CImportImageFileDialog::DisplayGraphicThumbnail(const QString& path)
{
    CGrphImage graphic;
    if (!graphic.Open(path))
        return std::nullopt;
    const QSize room = Picture()->contentsRect().size().expandedTo(Picture()->minimumSize());
    QImage image(room, QImage::Format_RGB32);
    image.fill(LightGrey);
    {
        CDC dc(image, QRegion(image.rect()));
        graphic.DrawPreview(dc, CRect{0, 0, room.width(), room.height()});
    }
    Picture()->setPixmap(QPixmap::fromImage(image));
    return graphic.GetSize();
}

void CImportImageFileDialog::DrawFileIcon(const QString& path)
{
    Picture()->show();
    InfoLine()->show();
    GreyTheIcon();
    const std::optional<CSize> size = DisplayGraphicThumbnail(path);
    if (!size) {
        InfoLine()->clear();
        return;
    }
    const Measure width = ConvertMeasure(size->cx, m_units);
    const Measure height = ConvertMeasure(size->cy, m_units);
    InfoLine()->setText(Str::GraphicSize.Format(width.whole, width.hundredths, height.whole, height.hundredths) +
                        Str::GraphicUnitNames.at(static_cast<std::size_t>(m_units)).Text());
}

CNewStampFileDialog::CNewStampFileDialog(bool open, const QString& filter, QWidget* parent, const QString& title)
    : CImportImageFileDialog(open, filter, parent, title), m_descriptionEdit(new QLineEdit)
{
    m_descriptionEdit->setObjectName("description");
    m_descriptionEdit->setMaxLength(MaxDescription);
    m_descriptionEdit->setMinimumWidth(m_descriptionEdit->fontMetrics().averageCharWidth() * (MaxDescription + 2));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Description:"), m_descriptionEdit);
    // The base constructor has already filled the panel, so position 0 puts the description above
    // the preview check box.
    Panel().insertLayout(0, form);
}

void CNewStampFileDialog::SetDescription(const QString& description)
{
    // Cut here so that the member and the field hold the same text.
    m_description = description.left(MaxDescription);
    m_descriptionEdit->setText(m_description);
}

// Takes the description from the field and keeps the dialog open while it is empty. The length
// needs no check, since the field itself stops at MaxDescription.
bool CNewStampFileDialog::OnFileNameOK()
{
    m_description = m_descriptionEdit->text();
    if (!m_description.isEmpty())
        return true;
    MessageBeep();
    MessageBox(Str::DescriptionBlank, {.owner = this});
    m_descriptionEdit->setFocus();
    return false;
}

} // namespace kvx
