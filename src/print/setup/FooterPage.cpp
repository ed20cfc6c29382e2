#include "print/setup/FooterPage.h"

#include "print/setup/PageNumberPreviewWnd.h"

#include <QComboBox>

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
    if (!m_preview) {
        m_preview = new CPageNumberPreviewWnd(&ContentArea());
        m_preview->m_pictureId = BitmapId::PagePicture;
        m_preview->SetPage(SamplePage, m_nAlignment);
    }
    return m_preview;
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
