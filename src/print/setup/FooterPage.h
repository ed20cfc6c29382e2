#pragma once

#include "print/setup/BandSetupPage.h"

#include <QPointer>

class QFrame;

namespace kvx {

class CPageNumberPreviewWnd;

/// The Footer page of the page setup sheet: no footer, the page number, shown on a small picture of a page, or a
/// custom text; with the footer's alignment.
class CPageSetupFooterPage : public CBandSetupPage {
    Q_OBJECT

public:
    CPageSetupFooterPage();
    ~CPageSetupFooterPage() override;

    /// The page-number preview; null until the page number is first shown.
    [[nodiscard]] CPageNumberPreviewWnd* PageNumberPreview() const;

protected:
    [[nodiscard]] QWidget* FieldsView() override;
    [[nodiscard]] QString FieldsText() const override;

private:
    void OnAlignmentChanged(int index);

    QPointer<QFrame> m_previewWindow;
    QPointer<CPageNumberPreviewWnd> m_preview;
};

} // namespace kvx
