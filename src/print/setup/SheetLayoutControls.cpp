#include "print/setup/SheetLayoutControls.h"

#include "platform/print/PrinterDC.h"
#include "print/PrinterList.h"
#include "print/setup/PageLayoutPreviewWnd.h"
#include "print/setup/PagesPerSheetPicker.h"
#include "res/strings/Print.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvx {
namespace {

// The frame that the paper's outline is fitted into is this square in dialog units: a quarter of the font's
// average character across, an eighth of its height down.
constexpr int FrameDialogUnits = 65;
// The picker shows this many rows and columns of pages when it opens, more across on paper that lies across.
constexpr int PickerRows = 2;
constexpr int PickerColumnsUpright = 2;
constexpr int PickerColumnsAcross = 3;

/// `frame` made to the proportions of `paper`: upright paper keeps the frame's height and is centred across,
/// paper across keeps its width and is centred down.
QRect PaperOutline(const QRect& frame, QSize paper, bool portrait)
{
    QRect outline = frame;
    if (portrait) {
        const int width = frame.height() * paper.width() / paper.height();
        const int inset = (frame.width() - width) / 2;
        outline.adjust(inset, 0, -inset, 0);
    } else {
        const int height = frame.width() * paper.height() / paper.width();
        const int inset = (frame.height() - height) / 2;
        outline.adjust(0, inset, 0, -inset);
    }
    return outline;
}

/// What the picker offers: its usual rows or columns, or one more than the sheet has when it has more.
int Offered(int usual, int current)
{
    return current > usual ? current + 1 : usual;
}

} // namespace

CSheetLayoutControls::CSheetLayoutControls(QWidget* parent)
    : QWidget(parent), m_borders(new QCheckBox(tr("&Borders around images"))),
      m_annotations(new QCheckBox(tr("&Print annotations"))), m_modify(new QPushButton(tr("&Modify"))),
      m_orientation(new QLabel(tr("Portrait"))), m_paper(new QLabel), m_layout(new QLabel),
      m_belowPaper(new QVBoxLayout), m_frame(new QWidget)
{
    auto* paper = new QGroupBox(tr("Paper"));
    auto* paperLines = new QFormLayout(paper);
    paperLines->addRow(tr("Orientation:"), m_orientation);
    paperLines->addRow(tr("Size:"), m_paper);
    paperLines->addRow(tr("Layout:"), m_layout);

    auto* modifyLine = new QHBoxLayout;
    modifyLine->addStretch();
    modifyLine->addWidget(m_modify);

    auto* left = new QVBoxLayout;
    left->addWidget(m_borders);
    left->addWidget(m_annotations);
    left->addLayout(modifyLine);
    left->addWidget(paper);
    left->addLayout(m_belowPaper);
    left->addStretch();

    // The frame only marks where the preview may go; it shows nothing of its own.
    const QFontMetrics metrics = fontMetrics();
    m_frame->setFixedSize(FrameDialogUnits * metrics.averageCharWidth() / 4, FrameDialogUnits * metrics.height() / 8);
    auto* preview = new QGroupBox(tr("Preview"));
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->addWidget(m_frame, 0, Qt::AlignCenter);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(left);
    layout->addWidget(preview);

    connect(m_borders, &QCheckBox::toggled, this, &CSheetLayoutControls::OnBorders);
    connect(m_annotations, &QCheckBox::toggled, this, [this](bool checked) { m_bAnnotations = checked; });
    connect(m_modify, &QPushButton::clicked, this, &CSheetLayoutControls::OnModify);
    MapMessage(WM_PAGESPERSHEETCHOSEN, &CSheetLayoutControls::OnPagesPerSheetChosen);
}

CSheetLayoutControls::~CSheetLayoutControls() = default;

QSize CSheetLayoutControls::FrameSize() const
{
    return m_frame->size();
}

QRect CSheetLayoutControls::PreviewGeometry() const
{
    return m_previewWindow ? m_previewWindow->geometry() : QRect();
}

void CSheetLayoutControls::Initialise()
{
    m_borders->setChecked(m_bBorders);
    m_annotations->setChecked(m_bAnnotations);
    m_paperOutline = QRect({}, FrameSize());
    // The name is the one the printer gave even when it gave no size, and none without a printer.
    (void)QueryPaper(m_strPaperName);
    PlacePreview();
    ShowTexts();
}

void CSheetLayoutControls::UpdatePaper()
{
    // A printer that cannot be queried leaves the paper, the texts and the preview as they were.
    QString name;
    if (!QueryPaper(name))
        return;
    m_strPaperName = name;
    PlacePreview();
    ShowTexts();
}

bool CSheetLayoutControls::QueryPaper(QString& name)
{
    int id = 0;
    CSize size;
    int orientation = DevMode::Portrait;
    name.clear();
    if (!CPrinterList::GetDefaultPaper(id, size, name, orientation))
        return false;
    m_bPortrait = orientation == DevMode::Portrait;
    m_paperOutline = PaperOutline(QRect({}, FrameSize()), {size.cx, size.cy}, m_bPortrait);
    return true;
}

void CSheetLayoutControls::PlacePreview()
{
    if (!m_preview) {
        // The preview's border is a frame of its own around it, so that the cells fill what lies inside.
        m_previewWindow = new QFrame(m_frame);
        m_previewWindow->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_preview = new CPageLayoutPreviewWnd;
        auto* inside = new QVBoxLayout(m_previewWindow);
        inside->setContentsMargins({});
        inside->addWidget(m_preview);
        m_preview->SetGrid(m_nRows, m_nColumns);
        m_preview->m_borders = m_bBorders;
    }
    m_previewWindow->setGeometry(m_paperOutline);
    m_previewWindow->raise();
    m_previewWindow->show();
}

void CSheetLayoutControls::ShowTexts()
{
    m_orientation->setText(m_bPortrait ? tr("Portrait") : Str::Landscape.Text());
    m_paper->setText(m_strPaperName);
    m_layout->setText(QStringLiteral("%1x%2").arg(m_nRows).arg(m_nColumns));
}

void CSheetLayoutControls::OnModify()
{
    auto* picker = new CPagesPerSheetPicker;
    picker->m_owner = this;
    picker->SetSelection(m_nRows, m_nColumns);
    const int columns = Offered(m_bPortrait ? PickerColumnsUpright : PickerColumnsAcross, m_nColumns);
    const int rows = Offered(PickerRows, m_nRows);
    // A picker that did not open never closes, and so never deletes itself.
    if (!picker->Popup(m_modify->mapToGlobal(QPoint(0, m_modify->height())), rows, columns))
        delete picker;
}

void CSheetLayoutControls::OnPagesPerSheetChosen(int, std::uint32_t choice)
{
    const int columns = static_cast<int>(choice & 0xFFFF);
    const int rows = static_cast<int>(choice >> 16);
    // The picker was closed without a choice.
    if (columns == 0 && rows == 0)
        return;
    if (columns != m_nColumns || rows != m_nRows) {
        m_nColumns = columns;
        m_nRows = rows;
        if (m_preview) {
            m_preview->SetGrid(rows, columns);
            m_preview->Refresh();
        }
        ShowTexts();
        emit LayoutChosen();
    }
}

void CSheetLayoutControls::OnBorders(bool checked)
{
    m_bBorders = checked;
    if (m_preview) {
        m_preview->m_borders = checked;
        m_preview->Refresh();
    }
}

} // namespace kvx
