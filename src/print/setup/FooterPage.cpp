#include "print/setup/FooterPage.h"

#include "print/setup/PageNumberPreviewWnd.h"

#include <QComboBox>
#include <QFrame>
#include <QVBoxLayout>

namespace kvx {
namespace {

/// The token that the printed footer shows as the sheet's page number.
const QString PageNumberToken = QStringLiteral("@P");
constexpr int SamplePage = 1;

} // namespace

CPageSetupFooterPage::CPageSetupFooterPage()
    : CBandSetupPage(QStringLiteral("Footer"),
                     {QStringLiteral("No footer"), QStringLiteral("Page number"), QStringLiteral("Customize")})
{
    connect(&AlignmentList(), &QComboBox::currentIndexChanged, this, &CPageSetupFooterPage::OnAlignmentChanged);
}

CPageSetupFooterPage::~CPageSetupFooterPage() = default;

CPageNumberPreviewWnd* CPageSetupFooterPage::PageNumberPreview() const
{
    return m_preview;
}

QWidget* CPageSetupFooterPage::FieldsView()
{
    if (!m_previewWindow) {
        // The preview in a bordered window of its own, as the sheet's preview on the Layout page is.
        m_previewWindow = new QFrame(&ContentArea());
        m_previewWindow->setFrameStyle(QFrame::Box | QFrame::Plain);
        auto* layout = new QVBoxLayout(m_previewWindow);
        layout->setContentsMargins({});
        m_preview = new CPageNumberPreviewWnd;
        m_preview->m_pictureId = BitmapId::PagePicture;
        layout->addWidget(m_preview);
        // The alignment chosen in the list, which the page takes only when it is left.
        m_preview->SetPage(SamplePage, AlignmentList().currentIndex());
    }
    return m_previewWindow;
}

QString CPageSetupFooterPage::FieldsText() const
{
    return PageNumberToken;
}

void CPageSetupFooterPage::OnAlignmentChanged(int index)
{
    if (index >= 0 && m_preview)
        m_preview->SetPage(SamplePage, index);
}

} // namespace kvx
